#pragma once
// The shapes an image can take, as plain functions of a sprite and a rectangle (no scene), so each
// is tested by itself. Trimmed sprites draw only their stored part, where it sits in the full
// sprite; nothing is drawn for a blank sprite or an empty rectangle.

#include <boost/describe/enum.hpp>

#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_mesh.h"

namespace hemline::engine {

enum class ImageType {
  kSimple,  // the sprite stretched over the rectangle
  kSliced,  // nine-sliced: corners kept, edges and centre stretched
  kTiled,   // the sprite (the centre, for a sprite with borders) repeated at its own size
  kFilled,  // a share of the sprite shown, for progress bars and countdowns
};
BOOST_DESCRIBE_ENUM(ImageType, kSimple, kSliced, kTiled, kFilled)

enum class FillMethod {
  kHorizontal,  // origin 0 fills from the left, 1 from the right
  kVertical,    // origin 0 fills from the bottom, 1 from the top
  kRadial360,   // origin 0 bottom, 1 right, 2 top, 3 left; turns clockwise or not
};
BOOST_DESCRIBE_ENUM(FillMethod, kHorizontal, kVertical, kRadial360)

struct FillSettings {
  FillMethod method = FillMethod::kHorizontal;
  int origin = 0;
  float amount = 1;  // 0 shows nothing, 1 the whole sprite
  bool clockwise = true;
};

// The largest rectangle of the sprite's shape inside `rect`, centred on it.
Rect PreserveAspect(const Rect& rect, glm::vec2 sprite_size);

void BuildSimpleImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour);
// Borders wider than the rectangle shrink in proportion so the corners meet.
void BuildSlicedImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour,
                      bool fill_centre = true);
void BuildTiledImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                     const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour);
void BuildFilledImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour,
                      const FillSettings& fill);

}  // namespace hemline::engine
