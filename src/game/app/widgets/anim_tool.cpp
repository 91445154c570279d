/*
 * Plays ready-made tweens on the object it sits on: scale pops, slides, swings, fades, flips,
 * shakes and moves. Each play method builds a tween or a sequence of steps and, where it takes a
 * callback, hooks it to the completion. Some sequences are kept in the shared `seq` member, which
 * StopAnim ends first; the others are reached only through the general kill by object and owner
 * id.
 */
#include "game/app/widgets/anim_tool.h"

#include <glm/vec3.hpp>
#include <optional>

#include "engine/anim/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/global.h"

namespace hemline::game {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

namespace {

// Steps and delays are in seconds, swing angles in degrees, and shake widths in local position
// units.
constexpr float kOvershootScale = 1.1f;
constexpr float kOpenStep = 0.3f;
constexpr float kCloseStep = 0.2f;
constexpr float kScaleSettleDelay = 0.2f;
constexpr float kTurnSeconds = 5;
constexpr float kSlideDrop = 0.5f;
constexpr float kSlideSide = 0.2f;
constexpr float kYoyoScale = 0.8f;
constexpr float kYoyoSeconds = 0.5f;
constexpr float kSwingAngle = 15;
constexpr float kSwingStep = 0.2f;
constexpr int kSwingRepeats = 3;
constexpr float kSwingDelay = 0.5f;
constexpr float kSqueezeScale = 0.6f;
constexpr float kSqueezeStep = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFlipStep = 0.2f;
constexpr float kShakeStep = 0.05f;
constexpr float kShakeWide = 10;
constexpr float kShakeNarrow = 5;
constexpr float kMoveSeconds = 0.2f;

// An empty callback is not attached, so callers can pass theirs on unchecked.
void Then(Tween& tween, AnimTool::Callback cb) {
  if (cb) tween.OnComplete(std::move(cb));
}

void AppendSwing(Sequence& seq, engine::Transform& tf) {
  seq.Append(Tweens::LocalRotate(tf, {0, 0, -kSwingAngle}, kSwingStep));
  seq.Append(Tweens::LocalRotate(tf, {0, 0, kSwingAngle}, kSwingStep));
  seq.Append(Tweens::LocalRotate(tf, {0, 0, 0}, kSwingStep));
}

}  // namespace

float AnimTool::Width() const {
  const engine::RectTransform* rect = rectTransform();
  return rect ? rect->rect().width : 0;
}

// Grows from 0 to 1.1 in 0.3 s, then settles at 1 in another 0.3 s, so the callback comes after
// about 0.6 s.
void AnimTool::Play_Open(Callback cb) {
  transform().SetLocalScale(glm::vec3(0));
  seq = Tweens::NewSequence(id());
  seq.Append(Tweens::Scale(transform(), kOvershootScale, kOpenStep));
  seq.Append(Tweens::Scale(transform(), 1, kOpenStep));
  Then(seq, std::move(cb));
}

// Starts from full size whatever an earlier animation left. The object ends at scale 0 but still
// active; hiding it is up to the callback.
void AnimTool::Play_Close(Callback cb) {
  transform().SetLocalScale(glm::vec3(1));
  seq = Tweens::NewSequence(id());
  seq.Append(Tweens::Scale(transform(), kOvershootScale, kCloseStep));
  seq.Append(Tweens::Scale(transform(), 0, kCloseStep));
  Then(seq, std::move(cb));
}

void AnimTool::Play_Scale(Callback cb) {
  transform().SetLocalScale(glm::vec3(0));
  seq = Tweens::NewSequence(id());
  seq.Append(Tweens::Scale(transform(), kOvershootScale, kCloseStep));
  // The delay sits on the second step alone, holding the overshoot for a moment before it settles.
  seq.Append(Tweens::Scale(transform(), 1, kCloseStep).SetDelay(kScaleSettleDelay));
  Then(seq, std::move(cb));
}

// Each loop adds a whole turn to the current angle, so the restart lands where the turn ended and
// shows no jump. Linear easing keeps the speed even across that seam. With -1 loops it never
// completes, so it ends only when killed.
engine::Tween SpinForever(engine::Transform& target, float seconds_per_turn) {
  return Tweens::LocalRotate(target, {0, 0, -360}, seconds_per_turn,
                             engine::RotateMode::kFastBeyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::kRestart);
}

void AnimTool::Play_Rotation() { SpinForever(transform(), kTurnSeconds); }

// Starts one screen height above its resting place at local y 0 and overshoots slightly on
// arrival.
void AnimTool::Play_Up_To_Down(Callback cb) {
  transform().SetLocalPosition({0, Global::ScreenSize.y, 0});
  Tween tween = Tweens::LocalMoveY(transform(), 0, kSlideDrop).SetEase(Ease::OutBack);
  Then(tween, std::move(cb));
}

void AnimTool::Play_Down_To_Up(Callback cb) {
  transform().SetLocalPosition({0, 0, 0});
  Tween tween =
      Tweens::LocalMoveY(transform(), Global::ScreenSize.y, kSlideDrop).SetEase(Ease::InBack);
  Then(tween, std::move(cb));
}

// Positions assume a centred pivot and a parent centred on the screen. With a screen 1000 wide and
// a panel 200 wide, it moves from x -600, just outside the left edge, to -400, flush with that
// edge.
void AnimTool::Play_Left_To_Right(Callback cb) {
  const float w = Width();
  const float half_screen = Global::ScreenSize.x / 2;
  transform().SetLocalPosition({-half_screen - w / 2, 0, 0});
  Tween tween = Tweens::LocalMoveX(transform(), w / 2 - half_screen, kSlideSide);
  Then(tween, std::move(cb));
}

void AnimTool::Play_Right_To_Left(Callback cb) {
  const float w = Width();
  const float half_screen = Global::ScreenSize.x / 2;
  transform().SetLocalPosition({w / 2 - half_screen, 0, 0});
  Tween tween = Tweens::LocalMoveX(transform(), -half_screen - w / 2, kSlideSide);
  Then(tween, std::move(cb));
}

void AnimTool::Play_Yoyo(int loops, Callback cb) {
  Tween tween = Tweens::Scale(transform(), kYoyoScale, kYoyoSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(loops, LoopType::kYoyo);
  Then(tween, std::move(cb));
}

// One pass takes three steps of 0.2 s and ends upright, so repeats join without a jump.
void AnimTool::Play_Swing() {
  seq = Tweens::NewSequence(id());
  AppendSwing(seq, transform());
  seq.SetLoops(kSwingRepeats).SetDelay(kSwingDelay);
}

void AnimTool::Play_Yoyo_Swing(int loops, Callback cb) {
  // Read before any tween runs, so the squeeze returns to the object's own scale rather than to 1.
  const glm::vec3 rest = transform().localScale();
  seq = Tweens::NewSequence(id());
  seq.Append(Tweens::Scale(transform(), kSqueezeScale, kSqueezeStep).SetEase(Ease::Linear));
  seq.Append(Tweens::Scale(transform(), rest, kSqueezeStep).SetEase(Ease::Linear));
  AppendSwing(seq, transform());
  seq.SetLoops(loops).SetDelay(kSwingDelay);
  // An endless run has no completion, so its callback is dropped.
  if (loops != -1) Then(seq, std::move(cb));
}

// The callback rides on the last image's fade. A panel of texts alone calls back from its last
// text, and an empty one at once, so a caller waiting on the fade is never left hanging.
void AnimTool::Fade(float from, float to, Callback cb) {
  const auto texts = GetComponentsInChildren<engine::Text>(true);
  const auto images = GetComponentsInChildren<engine::Image>(true);
  std::optional<Tween> last_text;
  std::optional<Tween> last_image;
  for (engine::Text* text : texts) {
    // Setting the alpha first makes the fade start at `from` whatever the text showed before.
    text->SetAlpha(from);
    last_text = Tweens::Fade(*text, to, kFadeSeconds);
  }
  for (engine::Image* image : images) {
    image->SetAlpha(from);
    last_image = Tweens::Fade(*image, to, kFadeSeconds);
  }
  if (!cb) return;
  // All fades start together and last equally long, so the last one stands for the whole panel.
  if (last_image) {
    last_image->OnComplete(std::move(cb));
  } else if (last_text) {
    last_text->OnComplete(std::move(cb));
  } else {
    cb();
  }
}

void AnimTool::Play_FadeIn(Callback cb) { Fade(0, 1, std::move(cb)); }

void AnimTool::Play_FadeOut(Callback cb) { Fade(1, 0, std::move(cb)); }

void AnimTool::PlayFlip(Callback cb) {
  // A local sequence leaves `seq` untouched, so a flip can run beside an animation held there.
  Sequence flip = Tweens::NewSequence(id());
  flip.Append(Tweens::ScaleX(transform(), 0, kFlipStep));
  flip.Append(Tweens::ScaleX(transform(), 1, kFlipStep));
  Then(flip, std::move(cb));
}

void AnimTool::PlayShake(Callback cb) {
  // Targets are measured from this starting x, not from the previous step, so offsets don't add
  // up. From x 100 it visits 90, 110, 95, 105 and ends back at 100.
  const float x0 = transform().localPosition().x;
  Sequence shake = Tweens::NewSequence(id());
  for (float offset : {-kShakeWide, kShakeWide, -kShakeNarrow, kShakeNarrow, 0.0f}) {
    shake.Append(Tweens::LocalMoveX(transform(), x0 + offset, kShakeStep));
  }
  Then(shake, std::move(cb));
}

void AnimTool::PlayMove(float x, float y, float z, Callback cb) {
  Tween tween = Tweens::Move(transform(), {x, y, z}, kMoveSeconds);
  Then(tween, std::move(cb));
}

void AnimTool::PlayMoveAndFlip(float x, float y, float z, Callback cb) {
  PlayMove(x, y, z);
  // The flip takes 0.4 s and the move 0.2 s, so the callback goes on the flip, the later to
  // finish. One changes scale and the other position, so they can overlap.
  PlayFlip(std::move(cb));
}

void AnimTool::StopAnim() {
  // Must come before the general kill, which would otherwise end the sequence without this
  // Kill(true).
  if (seq.IsActive()) seq.Kill(true);
  Kill_Anim();
}

void AnimTool::Kill_Anim() {
  Tweens::Kill(gameObject());
  // Sequences are created under this id, so they are also removed by owner and not just by object.
  Tweens::KillOwnedBy(id());
}

}  // namespace hemline::game
