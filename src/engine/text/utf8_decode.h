#pragma once
// Inside the text engine: UTF-8 to code points and back, invalid bytes read as U+FFFD.

#include <string>
#include <string_view>

namespace hemline::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace hemline::text
