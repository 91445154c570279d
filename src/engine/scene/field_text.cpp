/*
 * Turns template text into typed values, one ParseFieldText overload for each kind of field, with
 * the result telling whether the text fitted. Single numbers go straight to ParseNumber. Vectors
 * and numeric colours go through ParseNumbers, which splits the text and hands the pieces to
 * ParseNumber; the caller then checks how many numbers came back. No state is kept between calls.
 */
#include "engine/scene/field_text.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace hemline::engine {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so both come off first.
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12px" stops at "p" and fails.
  return error == std::errc{} && last == end && !text.empty();
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t stop = text.find_first_of(", ", start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view piece = text.substr(start, stop - start);
    // Every comma and every space separates, so "0.5, 1" splits into "0.5", "" and "1". The blank
    // piece is skipped rather than read as zero.
    if (!Trim(piece).empty()) {
      float number = 0;
      // One bad piece drops the whole list, and the empty result then fails the callers' count
      // checks.
      if (!ParseNumber(piece, number)) return {};
      numbers.push_back(number);
    }
    start = stop + 1;
  }
  return numbers;
}

template <class Vector, int kSize>
bool ParseVector(std::string_view text, Vector& value) {
  std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() != kSize) return false;
  for (int i = 0; i < kSize; ++i) value[i] = numbers[static_cast<std::size_t>(i)];
  return true;
}

bool ParseHexColor(std::string_view hex, Color& value) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  std::uint32_t bits = 0;
  auto [last, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
  if (error != std::errc{} || last != hex.data() + hex.size()) return false;
  // Six digits get a full alpha byte: "FF8000" becomes 0xFF8000FF, giving red 1, green 128/255,
  // blue 0 and alpha 1.
  if (hex.size() == 6) bits = (bits << 8) | 0xFFu;
  auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; };
  value = {channel(24), channel(16), channel(8), channel(0)};
  return true;
}

}  // namespace

bool ParseFieldText(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseFieldText(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseFieldText(std::string_view text, double& value) { return ParseNumber(text, value); }

bool ParseFieldText(std::string_view text, bool& value) {
  text = Trim(text);
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

bool ParseFieldText(std::string_view text, std::string& value) {
  // Text is taken whole, with any blanks around it.
  value = std::string(text);
  return true;
}

bool ParseFieldText(std::string_view text, std::vector<std::string>& value) {
  value.clear();
  if (Trim(text).empty()) return true;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // After the last comma the count is huge, and substr cuts it off at the end of the text.
    const std::string_view name = Trim(text.substr(start, comma - start));
    // A missing name, as in "a,,b" or "a,", fails the list; names read before it stay in value.
    if (name.empty()) return false;
    value.emplace_back(name);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

bool ParseFieldText(std::string_view text, glm::vec2& value) {
  return ParseVector<glm::vec2, 2>(text, value);
}
bool ParseFieldText(std::string_view text, glm::vec3& value) {
  return ParseVector<glm::vec3, 3>(text, value);
}
bool ParseFieldText(std::string_view text, glm::vec4& value) {
  return ParseVector<glm::vec4, 4>(text, value);
}

bool ParseFieldText(std::string_view text, Color& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '#') return ParseHexColor(text.substr(1), value);
  std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() != 3 && numbers.size() != 4) return false;
  value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1.0f};
  return true;
}

}  // namespace hemline::engine
