/*
 * Converts between UTF-8 and code points, and counts, cuts and composes text on top of that.
 * Reading goes through one helper that steps over a character at a time, so decoding, counting and
 * cutting agree on where characters begin, even in broken input.
 */
#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "engine/text/text_layout.h"
#include "engine/text/utf8_decode.h"

namespace hemline::text {
namespace {

// The length of the next character's bytes; an invalid byte counts as one character.
std::size_t NextLength(std::string_view utf8, std::size_t at, char32_t* code_point) {
  // Advancing by one byte on failure keeps the callers' loops moving and picks up again at the
  // next byte: a lone C3 followed by "a" gives U+FFFD, then "a".
  utf8proc_int32_t value = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + at),
                                       static_cast<utf8proc_ssize_t>(utf8.size() - at), &value);
  if (length <= 0) {
    *code_point = kReplacementCharacter;
    return 1;
  }
  *code_point = static_cast<char32_t>(value);
  return static_cast<std::size_t>(length);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound here.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t code_point = 0;
    at += NextLength(utf8, at, &code_point);
    out.push_back(code_point);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t code_point : text) {
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  }
  return out;
}

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size(); ++count) {
    char32_t code_point = 0;
    at += NextLength(utf8, at, &code_point);
  }
  return count;
}

// Cuts only between characters, so two characters of "éab" are three bytes; a count past the end
// returns the whole text.
std::string FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; taken < count && at < utf8.size(); ++taken) {
    char32_t code_point = 0;
    at += NextLength(utf8, at, &code_point);
  }
  return std::string(utf8.substr(0, at));
}

std::string Normalise(std::string_view utf8) {
  // utf8proc_map fails on invalid UTF-8, so the round trip first turns bad bytes into U+FFFD.
  // Composing then joins "e" and U+0301 (65 CC 81) into "é" (C3 A9).
  const std::string valid = EncodeUtf8(DecodeUtf8(utf8));
  utf8proc_uint8_t* mapped = nullptr;
  const auto length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                   static_cast<utf8proc_ssize_t>(valid.size()), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc allocates the result with malloc, so it must be released with free, not delete.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> composed(mapped, &std::free);
  if (length < 0 || !composed) return valid;
  return std::string(reinterpret_cast<const char*>(composed.get()),
                     static_cast<std::size_t>(length));
}

}  // namespace hemline::text
