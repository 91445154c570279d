#pragma once
// What both logins of a launch share: which id to send, and the avatar a new player starts with.

#include <string>
#include <string_view>

namespace hemline::game {

// The id a first run logs in with; the server answers with a new account.
inline constexpr std::string_view kNewPlayerId = "0";
// New players get one of the first avatars, "head_1000" to "head_1018".
inline constexpr int kFirstAvatar = 1000;
inline constexpr int kStartAvatarChoices = 19;

// The saved user id when there is one, else kNewPlayerId.
std::string LoginUserId();
// "head_" followed by a number from 1000 to 1018, drawn from the launch's generator.
std::string RandomStartAvatar();

}  // namespace hemline::game
