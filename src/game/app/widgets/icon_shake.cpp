/*
 * Moves the object on each fixed step by a sine whose amplitude shrinks by 2 percent a step.
 */
#include "game/app/widgets/icon_shake.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace hemline::game {

void IconShake::OnStart() {
  originalPosition = transform().position();
  isNeedShake = false;
  shakeDistance = StartShakeDistance;
  shakeSpeed = kStartSpeed;
}

void IconShake::OnFixedStep() {
  if (!isNeedShake) return;
  shakeTimer += engine::Time::FixedDeltaTime();
  const float swing = shakeDistance;
  shakeDistance = swing * kDecay;
  if (++count >= kRenewSteps) {
    count = 0;
    shakeDistance = StartShakeDistance;
  }
  glm::vec3 at = originalPosition;
  // The offset is added to the stored start, not to the current position, so the steps never add
  // up to a drift.
  at.x += swing * std::sin(shakeTimer * shakeSpeed);
  transform().SetPosition(at);
}

}  // namespace hemline::game
