#pragma once
// Two-finger control of a picture: twisting turns it, pinching scales it, within minScale and
// maxScale. Shows its child "seleK" (the selection frame) while it runs.

#include <string>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/component.h"

namespace hemline::game {

class TouchController : public engine::Component {
 public:
  float minScale = 0.8f;
  float maxScale = 5;
  engine::Touch oldTouch1;
  engine::Touch oldTouch2;
  bool isCanRotateAndScale = false;  // carried for the templates
  std::string TheTouchId;            // carried for the templates

  // Pixels of change in the fingers' distance per unit of scale.
  static constexpr float kPixelsPerScale = 100;

  // One frame of the two fingers (the update hook passes the real touches).
  void Step(const engine::Touch& first, const engine::Touch& second);

 protected:
  void OnUpdate() override;

 public:
  BOOST_DESCRIBE_CLASS(TouchController, (engine::Component),
                       (minScale, maxScale, isCanRotateAndScale, TheTouchId), (), ())
};

}  // namespace hemline::game
