#include "game/app/net/reply_text.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace hemline::game {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTokenMember = "session_token";
constexpr std::size_t kPayloadPosition = 2;  // the third member

void MaskTree(Json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      if (key == kTokenMember)
        value = std::string(kTokenMask);
      else
        MaskTree(value);
    }
  } else if (json.is_array()) {
    for (auto& item : json) MaskTree(item);
  }
}

}  // namespace

std::optional<std::string> ReplyPayload(std::string_view reply) {
  Json json = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || json.size() <= kPayloadPosition) return std::nullopt;
  auto member = json.begin();
  std::advance(member, kPayloadPosition);
  return member.value().dump();
}

std::string MaskToken(std::string_view text) {
  // A text that cannot name the member, plainly or escaped, has nothing to mask: a page of posts
  // is not read a second time only for its log line.
  if (text.find(kTokenMember) == std::string_view::npos &&
      text.find("\\u") == std::string_view::npos)
    return std::string(text);
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_discarded()) {
    MaskTree(json);
    return json.dump();
  }
  // Not JSON: mask whatever looks like the member all the same.
  static const std::regex token(R"("session_token"\s*:\s*"(?:[^"\\]|\\.)*")");
  return std::regex_replace(std::string(text), token,
                            "\"session_token\":\"" + std::string(kTokenMask) + "\"");
}

}  // namespace hemline::game
