#pragma once
// Paints every character of a text with a colour gradient, top to bottom or left to right, by
// cutting each character's quad into one band per pair of neighbouring gradient keys.

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace hemline::game {

// Colour keys and alpha keys along 0..1, blended linearly between neighbours.
struct Gradient {
  struct ColorKey {
    engine::Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };
  std::vector<ColorKey> colorKeys{{engine::Color::White(), 0}, {engine::Color::White(), 1}};
  std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

  engine::Color Evaluate(float t) const;
};

class TextGradientColor : public engine::Component, public engine::MeshModifier {
 public:
  Gradient gradientColor;
  bool isVertical = true;  // false paints left to right
  bool isMultiplyTextColor = false;

  // Call after changing the gradient or the flags.
  void Refresh();
  void ModifyMesh(engine::UiMesh& mesh) override;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 public:
  BOOST_DESCRIBE_CLASS(TextGradientColor, (engine::Component), (isVertical, isMultiplyTextColor),
                       (), ())
};

}  // namespace hemline::game
