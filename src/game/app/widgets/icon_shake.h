#pragma once
// Shakes its object sideways about where it started, the swing dying away and starting afresh
// every 200 fixed steps, while isNeedShake is on (a template or a tutorial turns it on).

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace hemline::game {

class IconShake : public engine::Component {
 public:
  float shakeDistance = 0;  // the swing now, in world units
  float shakeSpeed = 0;     // radians per second
  glm::vec3 originalPosition{0};
  float shakeTimer = 0;
  int count = 0;  // steps since the swing was last renewed
  static inline float StartShakeDistance = 0.005f;
  bool isNeedShake = false;

  static constexpr float kDecay = 0.98f;
  static constexpr int kRenewSteps = 200;
  static constexpr float kStartSpeed = 50;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 public:
  BOOST_DESCRIBE_CLASS(IconShake, (engine::Component), (isNeedShake), (), ())
};

}  // namespace hemline::game
