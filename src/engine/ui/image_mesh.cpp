/*
 * Builds the quads and triangles that show a sprite over a rectangle. Simple, sliced and tiled
 * images describe each axis as a list of segments pairing sprite pixels with rectangle positions;
 * AddGrid crosses the two lists and Clip cuts each segment to the part of the sprite that is
 * stored. Filled images build the simple quad first, then either cut it along one axis or replace
 * it with a fan of triangles. Sprite positions count the untrimmed size throughout, so trimmed
 * margins still take up their space.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace hemline::engine {
namespace {

// A stretch of the sprite (full-rectangle pixels) drawn over a stretch of the rectangle.
struct Segment {
  float sprite_from, sprite_to;
  float rect_from, rect_to;
};

// Tiles beyond this many per axis are dropped: a tiny sprite over a huge rectangle is a mistake
// that should not stall a frame.
constexpr int kMaxTilesPerAxis = 256;

// Returns low border, centre and high border, in that order. A sprite of 100 with borders of 20,
// drawn from 10 over 200, gives 0-20 on 10-30, 20-80 on 30-190 and 80-100 on 190-210.
std::vector<Segment> SlicedAxis(float sprite_size, float low_border, float high_border,
                                float rect_from, float rect_size) {
  float low = low_border;
  float high = high_border;
  // Borders that do not fit share the space in proportion: 20 and 20 in a size of 30 become 15
  // each, and the centre has no length, so Clip drops it.
  if (low + high > rect_size && low + high > 0) {
    const float shrink = rect_size / (low + high);
    low *= shrink;
    high *= shrink;
  }
  // The sprite side keeps the unshrunk borders, so a narrow rectangle squeezes the whole corner
  // picture instead of cropping it.
  return {{0, low_border, rect_from, rect_from + low},
          {low_border, sprite_size - high_border, rect_from + low, rect_from + rect_size - high},
          {sprite_size - high_border, sprite_size, rect_from + rect_size - high,
           rect_from + rect_size}};
}

// Keeps the two border slices and repeats the centre at its own size. A centre of 60 sprite pixels
// over 30-190 starts tiles at 30, 90 and 150, the last only 40 wide.
std::vector<Segment> TiledAxis(float sprite_size, float low_border, float high_border,
                               float rect_from, float rect_size) {
  std::vector<Segment> slices =
      SlicedAxis(sprite_size, low_border, high_border, rect_from, rect_size);
  const Segment centre = slices[1];
  const float tile = centre.sprite_to - centre.sprite_from;
  std::vector<Segment> out{slices[0]};
  // Borders that use up the whole sprite leave no tile, and a step of zero would never advance.
  if (tile > 0) {
    int count = 0;
    // The small tolerance stops rounding in the running sum from adding a sliver at the end.
    for (float at = centre.rect_from; at < centre.rect_to - 1e-3f && count < kMaxTilesPerAxis;
         at += tile, ++count) {
      // The last tile is cut by the same amount in the sprite, so it is cropped and not squashed.
      const float used = std::min(tile, centre.rect_to - at);
      out.push_back({centre.sprite_from, centre.sprite_from + used, at, at + used});
    }
  }
  out.push_back(slices[2]);
  return out;
}

// Where a segment meets the stored (trimmed) part of the sprite, mapped onto the rectangle and
// the texture; false when it misses it.
bool Clip(const Segment& segment, float trim_from, float trim_to, float uv_from, float uv_to,
          float& rect_a, float& rect_b, float& uv_a, float& uv_b) {
  // Sprite pixels 0-100 over 0-200 with a trim of 10-90 are drawn on 20-180, with the texture
  // range running its full length across that.
  const float from = std::max(segment.sprite_from, trim_from);
  const float to = std::min(segment.sprite_to, trim_to);
  // Past this test both the segment and the trim have a positive length, so neither division below
  // can be by zero.
  if (to <= from || segment.rect_to <= segment.rect_from) return false;
  const float span = segment.sprite_to - segment.sprite_from;
  const auto to_rect = [&](float s) {
    return segment.rect_from +
           (segment.rect_to - segment.rect_from) * (s - segment.sprite_from) / span;
  };
  const auto to_uv = [&](float s) {
    return uv_from + (uv_to - uv_from) * (s - trim_from) / (trim_to - trim_from);
  };
  rect_a = to_rect(from);
  rect_b = to_rect(to);
  uv_a = to_uv(from);
  uv_b = to_uv(to);
  return true;
}

void AddGrid(UiMesh& mesh, const render::SpriteGeometry& sprite,
             const render::SpriteTexture& texture, const std::vector<Segment>& xs,
             const std::vector<Segment>& ys, render::Rgba8 colour, bool skip_centre) {
  mesh.texture = texture.texture;
  for (std::size_t j = 0; j < ys.size(); ++j) {
    float y0, y1, v0, v1;
    if (!Clip(ys[j], sprite.trim_min.y, sprite.trim_max.y, texture.uv_min.y, texture.uv_max.y, y0,
              y1, v0, v1)) {
      continue;
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
      // A cell is centre only if it touches no outer row or column. In a three by three grid that
      // is the middle cell; a single-segment axis has none.
      const bool centre = i > 0 && i + 1 < xs.size() && j > 0 && j + 1 < ys.size();
      if (skip_centre && centre) continue;
      float x0, x1, u0, u1;
      if (!Clip(xs[i], sprite.trim_min.x, sprite.trim_max.x, texture.uv_min.x, texture.uv_max.x, x0,
                x1, u0, u1)) {
        continue;
      }
      mesh.AddQuad({x0, y0}, {x1, y1}, {u0, v0}, {u1, v1}, colour);
    }
  }
}

// Each builder asks this first and adds nothing to the mesh when it fails.
bool Drawable(const render::SpriteGeometry& sprite, const Rect& rect) {
  return !sprite.blank && rect.width > 0 && rect.height > 0 && sprite.size.x > 0 &&
         sprite.size.y > 0;
}

// The point where a ray from `centre` at `angle` leaves the rectangle.
glm::vec2 RayExit(const Rect& box, glm::vec2 centre, float angle) {
  const glm::vec2 direction(std::cos(angle), std::sin(angle));
  // Takes the nearest side lying ahead of the ray. Components close to zero are skipped, since
  // that side is never reached and the division would blow up. From the middle of the unit square
  // at 45 degrees the reach is about 0.707, which ends on the corner (1, 1).
  float reach = std::numeric_limits<float>::max();
  if (direction.x > 1e-6f) reach = std::min(reach, (box.x + box.width - centre.x) / direction.x);
  if (direction.x < -1e-6f) reach = std::min(reach, (box.x - centre.x) / direction.x);
  if (direction.y > 1e-6f) reach = std::min(reach, (box.y + box.height - centre.y) / direction.y);
  if (direction.y < -1e-6f) reach = std::min(reach, (box.y - centre.y) / direction.y);
  return centre + direction * reach;
}

void AddRadial(UiMesh& mesh, const Rect& box, glm::vec2 uv_min, glm::vec2 uv_max,
               render::Rgba8 colour, const FillSettings& fill) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float start = -kPi / 2 + (fill.origin % 4) * (kPi / 2);  // bottom, right, top, left
  // Angles grow anticlockwise with y up, so a clockwise fill sweeps negative. A quarter clockwise
  // from the bottom runs from -90 to -180 degrees and passes the corner (0, 0), giving two
  // triangles.
  const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * 2 * kPi * (fill.clockwise ? -1 : 1);
  // Angles are taken on the unit square and stretched onto the box, so that the share of the
  // area shown is the share of the turn whatever the box's shape.
  const Rect unit{0, 0, 1, 1};
  const glm::vec2 centre = unit.center();
  // Rays at the start, the end, and every corner swept past, so the fan follows the edges.
  std::vector<float> angles{start};
  const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<float> corner_offsets;
  for (glm::vec2 corner : corners) {
    float offset = std::atan2(corner.y - centre.y, corner.x - centre.x) - start;
    if (fill.clockwise) offset = -offset;
    // fmod keeps the sign of its input, so whole turns are added first to bring the offset into
    // the range from zero to one turn.
    offset = std::fmod(offset + 4 * kPi, 2 * kPi);
    if (offset > 0 && offset < std::abs(sweep)) corner_offsets.push_back(offset);
  }
  // The corners are listed in a fixed order, but the fan needs them in the order the sweep meets
  // them.
  std::sort(corner_offsets.begin(), corner_offsets.end());
  for (float offset : corner_offsets) angles.push_back(start + (fill.clockwise ? -offset : offset));
  // For a full turn this ray falls on the first one again and closes the fan.
  angles.push_back(start + sweep);
  const auto add = [&](glm::vec2 p) {
    return mesh.AddVertex(box.min() + p * box.size(), uv_min + (uv_max - uv_min) * p, colour);
  };
  const std::uint32_t hub = add(centre);
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const std::uint32_t index = add(RayExit(unit, centre, angles[i]));
    if (i > 0) mesh.AddTriangle(hub, previous, index);
    previous = index;
  }
}

}  // namespace

// A 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5 to 100 by 50 and centred, leaving
// 25 above and below. With an empty size on either side the rectangle comes back unchanged.
Rect PreserveAspect(const Rect& rect, glm::vec2 sprite_size) {
  if (sprite_size.x <= 0 || sprite_size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / sprite_size.x, rect.height / sprite_size.y);
  const glm::vec2 size = sprite_size * scale;
  const glm::vec2 corner = rect.center() - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void BuildSimpleImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect,
                      render::Rgba8 colour) {
  if (!Drawable(sprite, rect)) return;
  const std::vector<Segment> xs{{0, sprite.size.x, rect.x, rect.x + rect.width}};
  const std::vector<Segment> ys{{0, sprite.size.y, rect.y, rect.y + rect.height}};
  AddGrid(mesh, sprite, texture, xs, ys, colour, false);
}

void BuildSlicedImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour,
                      bool fill_centre) {
  if (!Drawable(sprite, rect)) return;
  const glm::vec4 b = sprite.border;  // left, bottom, right, top
  AddGrid(mesh, sprite, texture, SlicedAxis(sprite.size.x, b.x, b.z, rect.x, rect.width),
          SlicedAxis(sprite.size.y, b.y, b.w, rect.y, rect.height), colour, !fill_centre);
}

void BuildTiledImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                     const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour) {
  if (!Drawable(sprite, rect)) return;
  const glm::vec4 b = sprite.border;
  AddGrid(mesh, sprite, texture, TiledAxis(sprite.size.x, b.x, b.z, rect.x, rect.width),
          TiledAxis(sprite.size.y, b.y, b.w, rect.y, rect.height), colour, false);
}

void BuildFilledImage(UiMesh& mesh, const render::SpriteGeometry& sprite,
                      const render::SpriteTexture& texture, const Rect& rect, render::Rgba8 colour,
                      const FillSettings& fill) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (!Drawable(sprite, rect) || amount <= 0) return;
  UiMesh whole;
  BuildSimpleImage(whole, sprite, texture, rect, colour);
  // No vertices means the trim left nothing to draw.
  if (whole.vertices.size() != 4) return;
  // Vertices 0 and 2 are read as the low and high corners, which relies on the order in which
  // AddQuad adds them.
  const glm::vec2 low = whole.vertices[0].position;
  const glm::vec2 high = whole.vertices[2].position;
  const glm::vec2 uv_low = whole.vertices[0].uv;
  const glm::vec2 uv_high = whole.vertices[2].uv;
  mesh.texture = texture.texture;
  if (fill.method == FillMethod::kRadial360) {
    // The fan turns about the middle of the drawn part, while the straight fills below measure the
    // full rectangle.
    AddRadial(mesh, {low.x, low.y, high.x - low.x, high.y - low.y}, uv_low, uv_high, colour, fill);
    return;
  }
  // The filled share of the full rectangle, met with the drawn part.
  const int axis = fill.method == FillMethod::kHorizontal ? 0 : 1;
  const float rect_low = axis == 0 ? rect.x : rect.y;
  const float rect_size = axis == 0 ? rect.width : rect.height;
  float cut_low = rect_low;
  float cut_high = rect_low + rect_size;
  // Origin 0 fills from the left or bottom, any other value from the right or top. A quarter of
  // 0-200 keeps 0-50 or 150-200.
  if (fill.origin == 0) {
    cut_high = rect_low + rect_size * amount;
  } else {
    cut_low = rect_low + rect_size * (1 - amount);
  }
  glm::vec2 a = low, b = high, uv_a = uv_low, uv_b = uv_high;
  const auto uv_at = [&](float p) {
    return uv_low[axis] +
           (uv_high[axis] - uv_low[axis]) * (p - low[axis]) / (high[axis] - low[axis]);
  };
  // With a drawn part of 20-180 and a cut at 50, the quad covers 20-50. A cut at 10 has not
  // reached the picture yet, so nothing is added.
  a[axis] = std::max(low[axis], cut_low);
  b[axis] = std::min(high[axis], cut_high);
  if (b[axis] <= a[axis]) return;
  // Texture coordinates move with the cut, so the picture is uncovered rather than squeezed; 50 in
  // 20-180 lies 0.1875 of the way along.
  uv_a[axis] = uv_at(a[axis]);
  uv_b[axis] = uv_at(b[axis]);
  mesh.AddQuad(a, b, uv_a, uv_b, colour);
}

}  // namespace hemline::engine
