#pragma once
// Images: a sprite (by address) drawn simple, nine-sliced, tiled or filled. An image with no
// sprite is a plain rectangle of its colour (panels, dimmers).

#include <string>

#include "engine/render/sprite.h"
#include "engine/template/template_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/layout_element.h"

namespace hemline::engine {

class Image : public Graphic, public LayoutSource, public LoadCheck {
 public:
  // The sprite's address in the asset index; empty for none. False (and no sprite) when the
  // address is unknown.
  bool SetSprite(const std::string& address);
  // A sprite made while running (a screenshot), or none.
  void SetSprite(render::Sprite sprite);
  render::Sprite sprite() const;
  // The address the image was given (the sprite's name for sprites made while running).
  const std::string& spriteName() const { return sprite_; }

  ImageType type() const { return type_; }
  FillSettings fill() const { return {fill_method_, fill_origin_, fill_amount_, fill_clockwise_}; }
  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  void SetFill(const FillSettings& fill);

  // Makes the rectangle the sprite's own size.
  void SetNativeSize();

  // Layout: the sprite's size is the preferred size.
  float MinSize(int) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int) const override { return -1; }

  // An address the sprite library lacks.
  std::optional<std::string> CheckLoaded() const override;
  bool WaitsForPixels() const override { return !texture_.ready; }

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) override;
  void BeforeWalk() override;

 private:
  // The sprite for sprite_, looked up again when the address changed.
  render::Sprite Resolve() const;

  std::string sprite_;
  ImageType type_ = ImageType::kSimple;
  bool preserve_aspect_ = false;
  bool fill_centre_ = true;
  FillMethod fill_method_ = FillMethod::kHorizontal;
  int fill_origin_ = 0;
  float fill_amount_ = 1;
  bool fill_clockwise_ = true;

  mutable render::Sprite resolved_;
  mutable std::string resolved_address_;
  render::SpriteTexture texture_;

 public:
  BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (),
                       (sprite_, type_, preserve_aspect_, fill_centre_, fill_method_, fill_origin_,
                        fill_amount_, fill_clockwise_))
};

}  // namespace hemline::engine
