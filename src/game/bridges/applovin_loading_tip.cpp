/*
 * Restarts a dot-cycling routine each time the tip opens, whether through Open or by being
 * enabled.
 */
#include "game/bridges/applovin_loading_tip.h"

#include "engine/scene/game_object.h"

namespace hemline::game::Model {
namespace {
constexpr const char* kFirstText = "Loading.";
constexpr char kDot = '.';
}  // namespace

void ApplovinLoadingTip::Open() {
  opening_ = true;
  // Activating may call OnEnable at once; the flag keeps that from opening the tip a second time.
  gameObject().SetActive(true);
  opening_ = false;
  gameObject().SetAsLastSibling();
  // Ends any earlier cycle, since two would write to the same Str_Content.
  StopAllRoutines();
  StartRoutine(ILoadingShow());
}

void ApplovinLoadingTip::OnEnable() {
  if (!opening_) Open();
}

void ApplovinLoadingTip::Close() {
  gameObject().SetActive(false);
  gameObject().SetAsFirstSibling();
}

engine::Routine ApplovinLoadingTip::ILoadingShow() {
  while (true) {
    Str_Content = kFirstText;
    Show();
    co_await engine::Seconds(kDotSeconds);
    for (int dot = 0; dot < kExtraDots; ++dot) {
      Str_Content += kDot;
      Show();
      co_await engine::Seconds(kDotSeconds);
    }
  }
}

void ApplovinLoadingTip::Show() {
  if (Text_loading) Text_loading->SetText(Str_Content);
}

}  // namespace hemline::game::Model
