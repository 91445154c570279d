/*
 * Makes a display name by drawing one word from each of two lists. With 24 words in each there are
 * 576 names, so two accounts can get the same one.
 */
#include "server/names.h"

#include <array>
#include <string_view>

#include "server/secrets.h"

namespace hemline::server {
namespace {

// The size is fixed at 24: a shorter list would still compile and leave empty words for Pick to
// draw. The longest pair, such as "Scarlet Feather", has 15 characters, under the limit of 32.
constexpr std::array<std::string_view, 24> kFirst = {
    "Velvet", "Satin",  "Silk",   "Linen",  "Coral",  "Amber", "Indigo",  "Ivory",
    "Rosy",   "Golden", "Misty",  "Sunny",  "Lilac",  "Pearl", "Scarlet", "Minty",
    "Cosy",   "Dapper", "Breezy", "Starry", "Peachy", "Jade",  "Cobalt",  "Honey"};
constexpr std::array<std::string_view, 24> kSecond = {
    "Heron",  "Fox",     "Swan",  "Finch",  "Otter",  "Robin",  "Lark",   "Wren",
    "Poppy",  "Tulip",   "Iris",  "Clover", "Maple",  "Willow", "Ribbon", "Button",
    "Sequin", "Feather", "Comet", "Meadow", "Breeze", "Dahlia", "Lily",   "Magpie"};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& words) {
  return words[RandomNumber() % N];
}

}  // namespace

std::string PleasantName() {
  std::string name(Pick(kFirst));
  name += ' ';
  name += Pick(kSecond);
  return name;
}

}  // namespace hemline::server
