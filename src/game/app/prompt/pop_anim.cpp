/*
 * Both pops drive the target's scale through one tween, killed first so that two do not pull at
 * the same box.
 */
#include "game/app/prompt/pop_anim.h"

#include "engine/anim/tweens.h"

namespace hemline::game {

void PopAnim::Play_Open(engine::Transform& target) {
  current_.Kill();
  target.SetLocalScale(glm::vec3(kSmallScale, kSmallScale, 1));
  current_ = engine::Tweens::Scale(target, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack);
}

void PopAnim::Play_Close(engine::Transform& target, std::function<void()> done) {
  // No starting scale is set, so a box shut while still opening shrinks from where it stands.
  current_.Kill();
  current_ = engine::Tweens::Scale(target, kSmallScale, kCloseSeconds)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete(std::move(done));
}

}  // namespace hemline::game
