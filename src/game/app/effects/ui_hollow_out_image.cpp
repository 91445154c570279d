/*
 * Builds a flat-coloured mesh that fills the graphic's own rectangle around a rounded hole.
 * RefreshBounds measures both rectangles in local space and keeps the corners in fields, and
 * PopulateMesh reads the hole and the outline from those fields rather than from its rect
 * argument. A hole that moves therefore needs a new measurement and then a dirty mark, which
 * OnUpdate gives each frame while realtimeRefresh is set.
 */
#include "game/app/effects/ui_hollow_out_image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace hemline::game {

// A width of 200 over a divisor of 10 gives 20. Divisors below 2 are capped at half the width, and
// zero or less gives that half without dividing.
float UIHollowOutImage::CornerRadius(float width, float radius_divisor) {
  const float divisor = std::max(radius_divisor, 0.0f);
  const float half = width / 2;
  return divisor > 0 ? std::min(width / divisor, half) : half;
}

void UIHollowOutImage::OnCreate() {
  if (engine::RectTransform* own = rectTransform()) outer_trans = *own;
  RefreshBounds();
}

void UIHollowOutImage::RefreshBounds() {
  engine::RectTransform* own = rectTransform();
  if (!own) return;
  // With no hole set, the inner corners keep their last values.
  if (inner_trans) {
    const auto corners = inner_trans->GetWorldCorners();
    // Starting from the infinities lets the first corner set both bounds. Taking the minimum and
    // maximum of all four keeps the box upright even when the hole is rotated against this
    // graphic.
    glm::vec2 low{INFINITY, INFINITY};
    glm::vec2 high{-INFINITY, -INFINITY};
    for (const glm::vec3& corner : corners) {
      const glm::vec2 local(own->InverseTransformPoint(corner));
      low = glm::min(low, local);
      high = glm::max(high, local);
    }
    inner_lb = low;
    inner_rt = high;
  }
  const engine::Rect rect = own->rect();
  outer_lb = rect.min();
  outer_rt = rect.max();
}

void UIHollowOutImage::OnUpdate() {
  if (!realtimeRefresh) return;
  RefreshBounds();
  SetVerticesDirty();
}

void UIHollowOutImage::PopulateMesh(engine::UiMesh& mesh, const engine::Rect&,
                                    render::Rgba8 colour) {
  mesh.Clear();
  if (!ShowHollowOut) return;
  const float r = CornerRadius(inner_rt.x - inner_lb.x, Radius);
  const int steps = std::max(TriangleNum, 1);
  const auto add = [&](glm::vec2 at) { return mesh.AddVertex(at, {0, 0}, colour); };
  // The order matters: vertices 0 to 3 are the outer corners and 4 to 7 the hole's, both from
  // lower left by way of upper left, and the tables below refer to them by number.
  add(outer_lb);
  add({outer_lb.x, outer_rt.y});
  add(outer_rt);
  add({outer_rt.x, outer_lb.y});
  add(inner_lb);
  add({inner_lb.x, inner_rt.y});
  add(inner_rt);
  add({inner_rt.x, inner_lb.y});
  constexpr std::uint32_t kCover[][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6},
                                         {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
  for (const auto& t : kCover) mesh.AddTriangle(t[0], t[1], t[2]);

  struct Corner {
    std::uint32_t vertex;
    glm::vec2 centre;
    float start;
  };
  const float pi = glm::pi<float>();
  const Corner corners[] = {
      {4, inner_lb + glm::vec2(r, r), pi},
      {5, {inner_lb.x + r, inner_rt.y - r}, pi / 2},
      {6, inner_rt - glm::vec2(r, r), 0},
      {7, {inner_rt.x - r, inner_lb.y + r}, 3 * pi / 2},
  };
  const float turn = (pi / 2) / static_cast<float>(steps);
  // Each fan joins the hole's square corner to an arc of radius r, filling the sliver between
  // them. With 6 steps a triangle spans 15 degrees.
  for (const Corner& corner : corners) {
    for (int i = 0; i < steps; ++i) {
      const float a0 = corner.start + turn * static_cast<float>(i);
      const float a1 = a0 + turn;
      const std::uint32_t p0 = add(corner.centre + r * glm::vec2(std::cos(a0), std::sin(a0)));
      const std::uint32_t p1 = add(corner.centre + r * glm::vec2(std::cos(a1), std::sin(a1)));
      mesh.AddTriangle(corner.vertex, p0, p1);
    }
  }
}

}  // namespace hemline::game
