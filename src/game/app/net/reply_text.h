#pragma once
// What the client does with a reply's text before any record is read from it.

#include <optional>
#include <string>
#include <string_view>

namespace hemline::game {

// Stands in the log for the value of every "session_token" member.
inline constexpr std::string_view kTokenMask = "******";

// The payload: the reply's third top-level member by position, whatever its name, as JSON text.
// None when the text is not JSON or not an object of at least three members.
std::optional<std::string> ReplyPayload(std::string_view reply);

// The text with the value of every "session_token" member, at any depth, replaced by kTokenMask;
// for the log.
std::string MaskToken(std::string_view text);

}  // namespace hemline::game
