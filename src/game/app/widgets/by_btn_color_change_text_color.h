#pragma once
// Colours a button's label to suit the button's sprite: dark red on red, dark green on green,
// dark blue on blue. Screens that swap a button's sprite call ChangeTextColor afterwards.

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace hemline::game {

class ByBtnColorChangeTextColor : public engine::Component {
 public:
  engine::Color textColor;

  // Picks the colour for the sprite of the image on the parent object and paints the label.
  void ChangeTextColor();

 protected:
  void OnStart() override;

 public:
  BOOST_DESCRIBE_CLASS(ByBtnColorChangeTextColor, (engine::Component), (textColor), (), ())
};

}  // namespace hemline::game
