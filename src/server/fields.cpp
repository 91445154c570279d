/*
 * Pulls typed values out of a request's JSON object. Each Read function fetches its member through
 * Member, which settles presence, then checks the type and then the bounds, so the first broken
 * rule decides the message. Failures all leave as a 400 RequestError. CountChars and
 * HasControlChars work on raw bytes and throw nothing.
 */
#include "server/fields.h"

#include <fmt/format.h>

#include "server/request_error.h"

namespace hemline::server {
namespace {

// The result points into `object`, which must outlive it. A member that is present but null counts
// as found.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
  auto found = object.find(name);
  if (found == object.end()) throw RequestError(kBadRequest, fmt::format("missing field {}", name));
  return *found;
}

}  // namespace

std::size_t CountChars(const std::string& utf8) {
  std::size_t count = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "é" is C3 A9 and counts as one.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

bool HasControlChars(const std::string& utf8) {
  // Unsigned matters: as a signed char, 0xC3 would be negative and pass for a control character.
  for (unsigned char c : utf8)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

std::string ReadText(const nlohmann::json& object, const char* name, std::size_t max_chars,
                     bool null_is_empty) {
  const auto& value = Member(object, name);
  if (value.is_null() && null_is_empty) return {};
  if (!value.is_string())
    throw RequestError(kBadRequest, fmt::format("field {} must be a string", name));
  auto text = value.get<std::string>();
  if (CountChars(text) > max_chars)
    throw RequestError(kBadRequest,
                       fmt::format("field {} is longer than {} characters", name, max_chars));
  return text;
}

int ReadInt(const nlohmann::json& object, const char* name, int min, int max) {
  const auto& value = Member(object, name);
  if (!value.is_number_integer())
    throw RequestError(kBadRequest, fmt::format("field {} must be an integer", name));
  // Compared while still wide, so 5000000000 is refused instead of wrapping in the cast. Both
  // bounds are allowed values.
  auto number = value.get<long long>();
  if (number < min || number > max)
    throw RequestError(kBadRequest, fmt::format("field {} must be from {} to {}", name, min, max));
  return static_cast<int>(number);
}

const nlohmann::json& ReadObject(const nlohmann::json& object, const char* name) {
  const auto& value = Member(object, name);
  if (!value.is_object())
    throw RequestError(kBadRequest, fmt::format("field {} must be an object", name));
  return value;
}

}  // namespace hemline::server
