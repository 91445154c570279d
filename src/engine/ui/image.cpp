/*
 * Turns a sprite address and drawing settings into a mesh. Resolve() looks the address up and
 * keeps the result for as long as the address stays the same. Before drawing, BeforeWalk()
 * compares the library's current texture with the one last used and marks the mesh dirty if they
 * differ. PopulateMesh() then picks a builder by image type, and afterwards records how much of
 * the result is opaque.
 */
#include "engine/ui/image.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {
namespace {

// Drawn smaller than this share of its size, a sprite on an atlas page reads mipmap levels where
// its transparent neighbours bleed into its edges, so it no longer counts as opaque.
constexpr float kSmallestOpaqueScale = 0.25f;

render::SpriteLibrary* Sprites() { return UiServices::Get().sprites; }

// Both axes must pass: a 200 by 100 sprite drawn at 60 by 20 has scales 0.3 and 0.2, so it fails
// on height. A sprite without size fails before the division.
bool LargeEnoughForOpaque(glm::vec2 sprite_size, const Rect& rect) {
  if (sprite_size.x <= 0 || sprite_size.y <= 0) return false;
  const glm::vec2 scale = rect.size() / sprite_size;
  return scale.x >= kSmallestOpaqueScale && scale.y >= kSmallestOpaqueScale;
}

// Where a nine-sliced image draws its centre: inside the borders, shrunk as the mesh shrinks
// them when they are wider than the rectangle.
std::optional<Rect> SlicedCentre(glm::vec4 border, const Rect& rect) {
  // Gives the start and end of the centre along one axis. Borders of 30 and 30 in a width of 40
  // shrink to 20 each, so both ends land on 20 and there is no centre. The arithmetic has to agree
  // with SlicedAxis in the mesh builder, or the opaque area would not match what is drawn.
  const auto axis = [](float low, float high, float size) {
    if (low + high > size && low + high > 0) {
      const float shrink = size / (low + high);
      low *= shrink;
      high *= shrink;
    }
    return glm::vec2(low, size - high);
  };
  const glm::vec2 x = axis(border.x, border.z, rect.width);
  const glm::vec2 y = axis(border.y, border.w, rect.height);
  if (x.y <= x.x || y.y <= y.x) return std::nullopt;
  return Rect{rect.x + x.x, rect.y + y.x, x.y - x.x, y.y - y.x};
}

}  // namespace

// An unknown address is still kept in sprite_, which lets CheckLoaded name it later.
bool Image::SetSprite(const std::string& address) {
  sprite_ = address;
  SetVerticesDirty();
  return address.empty() || static_cast<bool>(Resolve());
}

void Image::SetSprite(render::Sprite sprite) {
  render::SpriteLibrary* sprites = Sprites();
  sprite_ = sprite && sprites ? sprites->Geometry(sprite).name : std::string();
  // Filling the cache along with the name makes Resolve return this very handle without searching
  // the library for it.
  resolved_ = sprite;
  resolved_address_ = sprite_;
  SetVerticesDirty();
}

std::optional<std::string> Image::CheckLoaded() const {
  // An empty address is a plain rectangle, and without a library nothing can be checked, so
  // neither counts as an error.
  if (sprite_.empty() || !Sprites() || Resolve()) return std::nullopt;
  return "no sprite '" + sprite_ + "'";
}

render::Sprite Image::sprite() const { return Resolve(); }

render::Sprite Image::Resolve() const {
  if (resolved_address_ == sprite_) return resolved_;
  // Recorded before the search, so a miss is remembered too and is not searched for again on each
  // call.
  resolved_address_ = sprite_;
  resolved_ = {};
  render::SpriteLibrary* sprites = Sprites();
  if (!sprite_.empty() && sprites) {
    if (auto found = sprites->Find(sprite_)) resolved_ = *found;
  }
  return resolved_;
}

void Image::SetFillAmount(float amount) {
  if (amount == fill_amount_) return;
  fill_amount_ = amount;
  SetVerticesDirty();
}
void Image::SetFill(const FillSettings& fill) {
  fill_method_ = fill.method;
  fill_origin_ = fill.origin;
  fill_amount_ = fill.amount;
  fill_clockwise_ = fill.clockwise;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  render::SpriteLibrary* sprites = Sprites();
  const render::Sprite sprite = Resolve();
  if (!rect || !sprite || !sprites) return;
  const glm::vec2 size = sprites->Geometry(sprite).size;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::kVertical, size.y);
}

float Image::PreferredSize(int axis) const {
  render::SpriteLibrary* sprites = Sprites();
  const render::Sprite sprite = Resolve();
  if (!sprite || !sprites) return 0;
  // Axis 0 is the width and axis 1 the height.
  return sprites->Geometry(sprite).size[axis];
}

void Image::BeforeWalk() {
  render::SpriteLibrary* sprites = Sprites();
  const render::Sprite sprite = Resolve();
  if (!sprite || !sprites) return;
  // Marks the sprite used, and notices pixels that were dropped and loaded again elsewhere.
  const render::SpriteTexture now = sprites->Texture(sprite);
  // texture_ is left alone here; PopulateMesh updates it, so the difference lasts until the mesh
  // is rebuilt. A change of ready alone is enough, which is how a sprite first appears once its
  // pixels are read.
  if (!(now.texture == texture_.texture) || now.uv_min != texture_.uv_min ||
      now.uv_max != texture_.uv_max || now.ready != texture_.ready) {
    SetVerticesDirty();
  }
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) {
  render::SpriteLibrary* sprites = Sprites();
  const render::Sprite sprite = Resolve();
  if (!sprite || !sprites) {
    // Only an image with no address becomes a plain rectangle; one whose address was not found
    // draws nothing.
    if (sprite_.empty()) {
      mesh.AddQuad(rect.min(), rect.max(), {0, 1}, {1, 0}, colour);
      mesh.opaque_texture = true;  // the white texture
    }
    return;
  }
  const render::SpriteGeometry& geometry = sprites->Geometry(sprite);
  texture_ = sprites->Texture(sprite);
  if (!texture_.ready) return;  // drawn from the frame its picture has been read
  // Sliced and tiled images adapt to the rectangle through their borders and repeats, so they
  // ignore the aspect setting.
  const bool keep_shape =
      preserve_aspect_ && (type_ == ImageType::kSimple || type_ == ImageType::kFilled);
  const Rect area = keep_shape ? PreserveAspect(rect, geometry.size) : rect;
  switch (type_) {
    case ImageType::kSimple:
      BuildSimpleImage(mesh, geometry, texture_, area, colour);
      break;
    case ImageType::kSliced:
      BuildSlicedImage(mesh, geometry, texture_, area, colour, fill_centre_);
      break;
    case ImageType::kTiled:
      BuildTiledImage(mesh, geometry, texture_, area, colour);
      break;
    case ImageType::kFilled:
      BuildFilledImage(mesh, geometry, texture_, area, colour, fill());
      break;
  }
  mesh.texture = texture_.texture;
  if (!LargeEnoughForOpaque(geometry.size, area)) return;
  mesh.opaque_texture = texture_.opaque;
  // The stored pixels must reach every border line, or part of the centre would be trimmed away
  // and show what lies behind. With a width of 100 and a right border of 20, trim_max.x must be at
  // least 80.
  const bool centre_inside_trim = geometry.trim_min.x <= geometry.border.x &&
                                  geometry.trim_min.y <= geometry.border.y &&
                                  geometry.trim_max.x >= geometry.size.x - geometry.border.z &&
                                  geometry.trim_max.y >= geometry.size.y - geometry.border.w;
  if (type_ == ImageType::kSliced && fill_centre_ && texture_.centre_opaque && centre_inside_trim)
    mesh.opaque_area = SlicedCentre(geometry.border, area);
}

}  // namespace hemline::engine
