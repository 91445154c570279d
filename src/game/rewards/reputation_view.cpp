/*
 * Runs the star rating box and the screen that can host it. A press on a star lights the row,
 * saves the press and, after a short delay, opens the store page for the last star or swaps to the
 * feedback board for the others. The delayed answer is a tween owned by the box, so a reset,
 * another press or hiding the box cancels it. Hosts reset the box on each showing, because hiding
 * it leaves both boards off.
 */
#include "game/rewards/reputation_view.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/storage.h"
#include "game/rewards/web_pages.h"

namespace hemline::game {
namespace {

constexpr int kStars = 5;
// How long the lit stars stay before the box answers.
constexpr float kAnswerDelay = 0.5f;

}  // namespace

void repuBox::OnEnable() {
  // Hiding switches the object off and a later showing enables it again; without this guard each
  // press would then run its listeners twice.
  if (bound_) return;
  bound_ = true;
  Bind();
  ResetCurrView();
}

void repuBox::Bind() {
  if (starsBox) {
    for (int k = 0; k < kStars; ++k) {
      engine::GameObject* star = starsBox->Find(std::to_string(k));
      auto* button = star ? star->GetComponent<engine::Button>() : nullptr;
      if (button) ButtonExtension::AddListener(*button, [this, k] { OnClickStar(k); });
    }
  }
  // The feedback is not sent anywhere: every way out only hides the box.
  for (engine::Handle<engine::Button> button : {btnClose, btnNothx, btnEnter})
    if (button) ButtonExtension::AddListener(*button, [this] { HideBox(); });
}

void repuBox::ResetCurrView() {
  engine::Tweens::KillOwnedBy(id());
  if (board1) board1->SetActive(true);
  if (board2) board2->SetActive(false);
  if (input) input->SetText("");
  currClickindex = -1;
  LightStars(-1);
}

void repuBox::LightStars(int k) {
  if (!starsBox) return;
  for (int i = 0; i < kStars; ++i)
    if (engine::GameObject* on = starsBox->Find(std::to_string(i) + "/on")) on->SetActive(i <= k);
}

void repuBox::OnClickStar(int k) {
  currClickindex = k;
  LightStars(k);
  // Counts presses, not visits: star index 4 and then 2 within the delay adds two, leaves 3 as the
  // last rating and shows just the feedback board.
  Storage::SetRepuSeleCount(Storage::RepuSeleCount() + 1);
  Storage::SetLastRepuSeleStar(k + 1);
  engine::Tweens::KillOwnedBy(id());
  engine::Tweens::DelayedCall(
      id(), kAnswerDelay,
      [this, k] {
        if (k == kStars - 1) {
          engine::log::Info("星星回调回调");
          WebPages::OpenStorePage();
          HideBox();
        } else {
          engine::log::Info("星星回调回调22");
          if (board1) board1->SetActive(false);
          if (board2) board2->SetActive(true);
        }
      },
      true);
}

void repuBox::HideBox() {
  engine::Tweens::KillOwnedBy(id());
  if (board1) board1->SetActive(false);
  if (board2) board2->SetActive(false);
  gameObject().SetActive(false);
  engine::GameObject* host = currView.Get();
  if (!host) return;
  // A rating screen has to close as a view; the settings' embedded object has no such component
  // and is merely switched off.
  if (auto* screen = host->GetComponent<ReputationView>()) {
    screen->Close();
  } else {
    host->SetActive(false);
  }
}

void ReputationView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  Storage::SetRepuOpenCount(Storage::RepuOpenCount() + 1);
  // A fresh star board every time: the box hid itself when it was last answered.
  if (box) {
    box->gameObject().SetActive(true);
    box->ResetCurrView();
  }
}

}  // namespace hemline::game
