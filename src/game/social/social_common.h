#pragma once
// What the social screens share: their texts, the rules that need no scene (time since posting,
// counts in brackets, the fallback avatar, reading look-data vectors), a follow button's look,
// binding a button, telling the player a request failed, and opening a profile through the host.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Button;
class Image;
class Text;
class GameObject;
}  // namespace hemline::engine

namespace hemline::game {

namespace social_text {
inline constexpr std::string_view kLike = "10164";
inline constexpr std::string_view kNewPost = "10180";
inline constexpr std::string_view kFollow = "10181";
inline constexpr std::string_view kLikes = "10184";
inline constexpr std::string_view kFollowers = "10185";
inline constexpr std::string_view kFollowing = "10186";
inline constexpr std::string_view kComments = "10189";
inline constexpr std::string_view kJustNow = "10210";
inline constexpr std::string_view kMinutesAgo = "10211";
inline constexpr std::string_view kHoursAgo = "10212";
inline constexpr std::string_view kDaysAgo = "10213";
inline constexpr std::string_view kReply = "10215";
inline constexpr std::string_view kWriteComment = "10216";
inline constexpr std::string_view kPosts = "10245";
inline constexpr std::string_view kLevel = "10119";
// The social area's own.
inline constexpr std::string_view kServerProblem = "25000";
// "Following" over a count: how many players someone follows (10181 is the button's "Follow").
inline constexpr std::string_view kFollowingCount = "23700";
}  // namespace social_text

// Sprite names the social screens switch between.
namespace social_sprite {
inline constexpr const char* kSendOn = "ui_btn_rose";    // an enabled small button
inline constexpr const char* kSendOff = "ui_btn_grey";   // a disabled small button
inline constexpr const char* kFollowed = "ui_btn_rose";  // following already
inline constexpr const char* kNotFollowed = "ui_btn_gold";
inline constexpr const char* kLike = "social_heart";
inline constexpr const char* kLiked = "social_heart_liked";
inline constexpr const char* kSettings = "social_settings";
inline constexpr const char* kMore = "social_more";
inline constexpr const char* kDefaultAvatar = "head_1000";
}  // namespace social_sprite

// The text of an id in the current language ("NA" when it has none).
std::string SocialText(std::string_view id);
// The text of an id with "{0}" replaced by `number`.
std::string SocialText(std::string_view id, long long number);

// A text id and the number that fills its "{0}", if it has one.
struct NumberedText {
  std::string_view id;
  std::optional<long long> number;
  bool operator==(const NumberedText&) const = default;
};
// How long ago, from whole minutes: just now, minutes, hours or days (truncated).
NumberedText TimeSince(int minutes);
std::string TimeSinceText(int minutes);
// "(n)" for a count above 0, else the text of `zero_id`.
std::string CountInBrackets(int count, std::string_view zero_id);
// The number between "(" and ")", or none.
std::optional<int> NumberInBrackets(std::string_view label);
// "0" or nothing means the player chose no avatar.
std::string AvatarOrDefault(const std::string& avatar);
// Shows the avatar on the image; an unknown name shows the default avatar.
void ShowAvatar(engine::Image& image, const std::string& avatar);

// Text from another player, made safe to show: control characters become spaces (line breaks
// stay when `lines`), and it stops after `max_chars` characters.
std::string ShownText(std::string_view text, std::size_t max_chars, bool lines = true);
// Characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);
inline constexpr std::size_t kMaxNameChars = 40;
inline constexpr std::size_t kMaxPostChars = 300;

// The own player's login id.
const std::string& OwnUserId();
bool IsOwnUser(const std::string& user_id);

// A follow button's look: the big one of the find panel and profiles, the small one of the lists.
void ShowFollowLook(engine::Image* image, engine::Text* label, bool followed);

// Replaces the button's click actions with `action`, played with the common click sound. The
// action ends with `owner`.
void BindClick(engine::Button& button, const engine::Component& owner,
               std::function<void()> action);
void ClearClick(engine::Button& button);

// Tells the player that the server did not answer, in a message box.
void ShowServerProblem();

// The main menu around the social screens.
void CloseMenu();
// Opens the menu and points it at `view` (its top bar and bottom tab follow that screen).
void OpenMenuFor(ViewBase* view);
// Points the open menu at `view`.
void FreshMenuFor(ViewBase* view);

// Opens a player's profile through the host. `up` is hidden and becomes where the profile returns
// to; the menu is closed afterwards.
ViewBase* OpenProfile(const std::string& user_id, ViewBase* up);

// Whether a screen's object is one of the given kind ("UserDataView" or its copy).
bool IsViewNamed(const ViewBase* view, std::string_view name);

}  // namespace hemline::game
