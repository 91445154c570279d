#pragma once
// Image widgets of the screen templates.

#include <optional>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace hemline::game {

// An image painted one flat colour given as hue, saturation and value (each 0 to 1), whatever
// its tint; with a visible scanLineColor it also draws a thin line along its bottom edge.
class CustImage : public engine::Image {
 public:
  float hue = 0;
  float saturation = 1;
  float value = 1;
  engine::Color scanLineColor{1, 1, 1, 0};
  // Used in place of the image's own material when it runs the same shader.
  std::optional<render::Material> maskMaterial;

  static constexpr float kScanLineThickness = 2;

  void SetHsv(float h, float s, float v);
  void SetMaskMaterial(std::optional<render::Material> material);

  // The 8-bit opaque colour of a hue, saturation and value; channels round half to even.
  static render::Rgba8 HsvColour(float h, float s, float v);

 protected:
  void PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) override;

 public:
  BOOST_DESCRIBE_CLASS(CustImage, (engine::Image), (hue, saturation, value, scanLineColor), (), ())
};

// An image that touches pass through: the layers of a drawn model.
class CustomImage : public engine::Image {
 protected:
  void OnCreate() override { SetRaycastTarget(false); }

 public:
  BOOST_DESCRIBE_CLASS(CustomImage, (engine::Image), (), (), ())
};

}  // namespace hemline::game
