#pragma once
// Typed reads of request fields. Each throws a RequestError naming the field when it is missing,
// of the wrong type or too long, so a handler reads its inputs in a line each.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace hemline::server {

// Limits shared by the handlers and the sample loader, in characters (code points).
inline constexpr std::size_t kMaxNameChars = 32;
inline constexpr std::size_t kMaxTextChars = 300;   // posts, comments, report descriptions
inline constexpr std::size_t kMaxReasonChars = 64;  // a report reason code
inline constexpr std::size_t kMaxAvatarChars = 32;
inline constexpr std::size_t kMaxSearchChars = 64;

std::size_t CountChars(const std::string& utf8);  // code points of valid UTF-8
bool HasControlChars(const std::string& utf8);    // any C0 control or DEL

// A string member; null reads as "" only when `null_is_empty`.
std::string ReadText(const nlohmann::json& object, const char* name, std::size_t max_chars,
                     bool null_is_empty = false);
int ReadInt(const nlohmann::json& object, const char* name, int min, int max);
const nlohmann::json& ReadObject(const nlohmann::json& object, const char* name);

}  // namespace hemline::server
