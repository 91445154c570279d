#pragma once
// The texts and message boxes the studio, the album and the saved-role cell share.

#include <functional>
#include <string>
#include <string_view>

#include "game/app/prompt/prompt_box_view_data.h"

namespace hemline::game {

namespace photo_text {
inline constexpr std::string_view kConfirm = "10037";
inline constexpr std::string_view kCancel = "10038";
inline constexpr std::string_view kAlbumFull = "10073";      // all fifteen rows are full
inline constexpr std::string_view kAlbumRowsFull = "10074";  // the unlocked rows are full
inline constexpr std::string_view kLeaveStudio = "10089";
inline constexpr std::string_view kDeleteRole = "10085";
inline constexpr std::string_view kDeletePhoto = "10100";
}  // namespace photo_text

// The text of an id in the current language ("NA" when missing; the id itself without tables).
std::string PhotoText(std::string_view id);

// A two-button box: `message`, then the cancel button and the confirm button in the given
// colours; `on_confirm` runs only when the confirm button is pressed.
void AskToConfirm(std::string_view message, popBtnColorType cancel_colour,
                  popBtnColorType confirm_colour, std::function<void()> on_confirm);

}  // namespace hemline::game
