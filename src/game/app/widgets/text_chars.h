#pragma once
// Text measured in characters (code points), never in bytes, so a Chinese name and an English
// one of the same length count the same. Invalid UTF-8 counts a replacement character per bad
// byte sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace hemline::game {

// The number of characters of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);
// The first `count` characters (all of them when there are fewer).
std::string CharPrefix(std::string_view utf8, std::size_t count);
// The text followed by spaces up to `width` characters; unchanged when it is that long already.
std::string PadRightChars(std::string_view utf8, std::size_t width);
// The text with every character removed that is neither a letter of any script, a digit, an
// underscore nor white space.
std::string KeepWordCharsAndSpaces(std::string_view utf8);

}  // namespace hemline::game
