#pragma once
// Small helpers the dress-up screen, its bars and its cells share: texts by id, sounds, tutorial
// hooks, showing and hiding bound objects, and the current contest context.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "game/app/audio/audio.h"

namespace hemline::game {

struct CustomThemeData;

namespace dressup {

// Text ids the screens show.
namespace text {
inline constexpr std::string_view kConfirm = "10037";
inline constexpr std::string_view kCancel = "10038";
inline constexpr std::string_view kMakeUp = "10046";
inline constexpr std::string_view kCompete = "10052";
inline constexpr std::string_view kIncomplete = "10053";
inline constexpr std::string_view kAddMakeUp = "10054";
inline constexpr std::string_view kGotIt = "10058";
inline constexpr std::string_view kResetQuestion = "10086";
inline constexpr std::string_view kSaveQuestion = "10087";
inline constexpr std::string_view kLeaveQuestion = "10089";
inline constexpr std::string_view kSave = "10091";
inline constexpr std::string_view kDontSave = "10092";
inline constexpr std::string_view kRandomQuestion = "10099";
inline constexpr std::string_view kTrialTip = "10124";
inline constexpr std::string_view kColourTip = "10125";
inline constexpr std::string_view kUnlockFor = "10126";
inline constexpr std::string_view kDiamondTitle = "10172";
inline constexpr std::string_view kCashTitle = "10173";
inline constexpr std::string_view kUnlocksLeft = "10175";
}  // namespace text

// Tutorial guide names.
inline constexpr const char* kGuideDressUp = "DressUpView";
inline constexpr const char* kGuideMakeUp = "MakeUpView";
inline constexpr const char* kGuideMakeUpIni = "MakeUpViewIni";

// The text of an id in the current language ("NA" without the table).
std::string Text(std::string_view id);
// The text with "{0}" replaced by `value`.
std::string TextWith(std::string_view id, const std::string& value);
// True when `pressed` is the text of `id`: how message-box answers are told apart.
bool Pressed(const std::string& pressed, std::string_view id);

void PlaySound(Audio sound);
// Registers a tutorial target; nothing without a tutorial.
void AddGuide(const char* guide, int step, engine::GameObject* target);
// Tells the tutorial that a step is done, when it listens.
void RaiseGuide(const char* guide, int step);

template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
  if (T* target = handle.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      target->SetActive(shown);
    } else {
      target->gameObject().SetActive(shown);
    }
  }
}
template <class T>
bool IsShown(const engine::Handle<T>& handle) {
  T* target = handle.Get();
  if (!target) return false;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return target->activeSelf();
  } else {
    return target->gameObject().activeSelf();
  }
}

// The contest context; null when none was built.
const CustomThemeData* Context();
// Builds the context as the home screen's start does: level 1, theme 1, a random brief of it and
// its own shop list.
void BuildHomeContext();
// Asks for the pictures of an item's pieces ahead, so the item draws at once when put on.
void PreloadPieces(int dressid);
// Asks for the pictures the dress-up screen shows as it opens for the current contest (the
// default look, the contest's body and background), so that opening reads none of them. A
// screen that leads to it calls this while the player is still there.
void PrefetchOpening();
// The same, for a contest about to be played whose context is not yet the current one.
void PrefetchOpening(const CustomThemeData* context);
// Asks for an icon's picture ahead, so the tile or swatch that shows it next draws at once.
void PrefetchIcon(const std::string& address);

}  // namespace dressup
}  // namespace hemline::game
