/*
 * Answers a press with a short ripple and can cover the screen with a touch mask. The overlay
 * publishes itself in a static handle, through which the per-frame update finds the layer for its
 * ripples. Each ripple comes from a pool, restarts its own animation when enabled, and goes back
 * to the pool through a delayed call.
 */
#include "game/app/effects/click_eff_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/screen.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

namespace hemline::game {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr const char* kRootName = "root";

bool PressedThisFrame() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    // Only the touch with id 0 counts, so further fingers put down beside it add no ripple.
    if (touch.id == 0 && touch.phase == engine::Touch::Phase::kBegan) return true;
  }
  return false;
}

}  // namespace

ClickEffView* ClickEffView::Current() { return current_.Get(); }

void ClickEffView::Init(ViewDataPtr data) {
  current_ = *this;
  ViewBase::Init(std::move(data));
}

void ClickEffView::Open(ViewDataPtr data) {
  current_ = *this;
  ViewBase::Open(std::move(data));
  // A mask left on by an earlier showing would go on blocking touches, so opening switches it off.
  ShowDisableClickZhezhao(false);
}

void ClickEffView::ShowDisableClickZhezhao(bool on) {
  if (zhezhao) zhezhao->SetActive(on);
}

glm::vec3 ScreenClickEffect::PlaceFor(glm::vec2 pointer, glm::vec2 screen, float height) {
  // Maps pixels to a centred 1080-wide layout: on a 720-pixel-wide screen, x = 180 gives 180 / 720
  // * 1080 - 540 = -270. Vertically, y = 1440 on 1920 pixels with an overlay 2400 tall gives 2400
  // * (1440 - 960) / 1920 = 600.
  const float x = pointer.x / screen.x * kReferenceWidth - kReferenceWidth / 2;
  const float y = height * (pointer.y - std::floor(screen.y / 2)) / screen.y;
  return {x, y, 0};
}

void ScreenClickEffect::OnCreate() {
  if (clickEffTemplate) clickEffPool.m_Prefab = clickEffTemplate;
}

void ScreenClickEffect::OnUpdate() {
  if (!IsStart || !PressedThisFrame()) return;
  ClickEffView* overlay = ClickEffView::Current();
  engine::GameObject* root = overlay ? overlay->gameObject().Find(kRootName) : nullptr;
  if (!root) return;
  engine::GameObject* ripple = clickEffPool.Get(root);
  if (!ripple) return;
  ripple->SetParent(root, false);
  ripple->transform().SetLocalScale({1, 1, 1});
  // Off while it is placed and on again afterwards, so ClickRipple::OnEnable runs for a reused
  // ripple too and its animation starts at the new spot.
  ripple->SetActive(false);
  const engine::RectTransform* area = overlay->rectTransform();
  const float height = area ? area->rect().height : engine::kScreenHeight;
  ripple->transform().SetLocalPosition(PlaceFor(
      engine::Input::PointerPosition(), {engine::kScreenWidth, engine::kScreenHeight}, height));
  ripple->SetActive(true);
  engine::Handle<engine::GameObject> shown = *ripple;
  engine::Tweens::DelayedCall(
      id(), kLifetime,
      [this, shown] {
        // A ripple already taken back by ClearAllClickEffObj is left alone.
        const auto& active = clickEffPool.Active();
        if (shown && std::find(active.begin(), active.end(), shown) != active.end()) {
          clickEffPool.Collect(*shown);
        }
      },
      true);
}

void ScreenClickEffect::ClearAllClickEffObj() { clickEffPool.Clear(); }

void ClickRipple::OnEnable() {
  engine::Tweens::Kill(gameObject());
  transform().SetLocalScale(glm::vec3(kStartScale));
  engine::Tweens::Scale(transform(), kEndScale, ScreenClickEffect::kLifetime)
      .SetEase(engine::Ease::OutCubic)
      .SetIgnoreTimeScale(true);
  for (auto* graphic : GetComponentsInChildren<engine::Graphic>()) {
    // The last use faded the graphics to 0; without this reset a reused ripple would stay
    // invisible.
    graphic->SetAlpha(1);
    engine::Tweens::Fade(*graphic, 0, ScreenClickEffect::kLifetime)
        .SetEase(engine::Ease::InQuad)
        .SetIgnoreTimeScale(true);
  }
}

}  // namespace hemline::game
