/*
 * Decodes UTF-8 to code points, counts, cuts or filters those, and encodes the result again where
 * it changed.
 */
#include "game/app/widgets/text_chars.h"

#include <utf8proc.h>

#include "engine/text/utf8_decode.h"

namespace hemline::game {

namespace {

bool IsWordOrSpace(char32_t c) {
  if (c == U'_') return true;
  // Only decimal digits pass among the numbers: "½" and "Ⅳ" have other categories and are dropped.
  // Tab and line breaks are control characters in Unicode, not separators, hence the explicit list
  // under default.
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:  // marks belong to the letter before them (Hindi vowels)
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f';
  }
}

}  // namespace

std::size_t CharCount(std::string_view utf8) { return text::DecodeUtf8(utf8).size(); }

std::string CharPrefix(std::string_view utf8, std::size_t count) {
  const std::u32string chars = text::DecodeUtf8(utf8);
  // Returns the input bytes untouched here; only a real cut goes through decoding and encoding.
  if (count >= chars.size()) return std::string(utf8);
  return text::EncodeUtf8(std::u32string_view(chars).substr(0, count));
}

std::string PadRightChars(std::string_view utf8, std::size_t width) {
  std::string padded(utf8);
  const std::size_t length = CharCount(utf8);
  // Testing first keeps the unsigned subtraction from wrapping. "中文" is 6 bytes but 2 characters,
  // so width 4 adds 2 spaces.
  if (length < width) padded.append(width - length, ' ');
  return padded;
}

std::string KeepWordCharsAndSpaces(std::string_view utf8) {
  std::u32string kept;
  for (char32_t c : text::DecodeUtf8(utf8)) {
    if (IsWordOrSpace(c)) kept.push_back(c);
  }
  return text::EncodeUtf8(kept);
}

}  // namespace hemline::game
