/*
 * Looks up language texts and fills in their numbered placeholders.
 */
#include "game/rewards/reward_texts.h"

#include <vector>

#include "game/app/global.h"
#include "game/data/config_tables.h"

namespace hemline::game {

std::string RewardText(std::string_view id) {
  const auto* texts = Global::GetData<LanguageConfig>();
  return texts ? texts->Get_Text(id) : std::string("NA");
}

// Works in one pass: "{0}/{1}" with "3" and "5" gives "3/5". Inserted text is not scanned again,
// so an argument containing "{1}" stays literal.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i);
      // An empty "{}" fails the second test and is copied through, as is a brace that is not
      // closed.
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (numeric) {
          const std::size_t index = std::stoul(std::string(digits));
          if (index < values.size()) {
            out += values[index];
            // Moves to the closing brace; the loop's own step then passes it.
            i = close;
            continue;
          }
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace hemline::game
