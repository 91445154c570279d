/*
 * Works out an interface rectangle from anchors, pivot and size on each call. size() needs the
 * parent's rectangle, which needs its own parent's, so a query climbs the chain of rect
 * transforms. The setters work backwards from a wanted size or position to the stored offsets.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>

namespace hemline::engine {

Rect RectTransform::ParentRect() const {
  const Transform* up = parent();
  const auto* rect_parent = dynamic_cast<const RectTransform*>(up);
  return rect_parent ? rect_parent->rect() : Rect{};
}

glm::vec2 RectTransform::size() const {
  // With a parent 800 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 800 * 0.5 +
  // 20 = 420.
  return ParentRect().size() * (anchor_max_ - anchor_min_) + size_delta_;
}

Rect RectTransform::rect() const {
  glm::vec2 extent = size();
  glm::vec2 corner = -pivot_ * extent;
  return {corner.x, corner.y, extent.x, extent.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::kHorizontal ? 0 : 1;
  float stretch = ParentRect().size()[i] * (anchor_max_[i] - anchor_min_[i]);
  // May well be negative: a width of 300 where the anchors give 400 stores -100.
  size_delta_[i] = size - stretch;
  MarkMoved();
}

glm::vec3 RectTransform::localPosition() const {
  Rect parent_rect = ParentRect();
  glm::vec2 anchor = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_;
  glm::vec2 reference = parent_rect.min() + parent_rect.size() * anchor;
  glm::vec2 placed = reference + anchored_position_;
  return {placed.x, placed.y, local_z_};
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
  glm::vec3 now = localPosition();
  // The anchored position shifts the result one to one, so adding the difference is enough,
  // whatever the anchors.
  anchored_position_ += glm::vec2(position) - glm::vec2(now);
  local_z_ = position.z;
  MarkMoved();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Rect own = rect();
  glm::mat4 world = WorldMatrix();
  auto corner = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {corner(own.x, own.y), corner(own.x, own.y + own.height),
          corner(own.x + own.width, own.y + own.height), corner(own.x + own.width, own.y)};
}

Rect RectTransform::WorldRect() const {
  auto corners = GetWorldCorners();
  // Rotation or negative scale can put any corner lowest, so all four are compared.
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const auto& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
  return glm::vec2(InverseTransformPoint(glm::vec3(screen, 0.0f)));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  // Testing in local space keeps the answer exact for a rotated element, where WorldRect would
  // also take in the space around it.
  return rect().Contains(ScreenToLocalPoint(screen));
}

}  // namespace hemline::engine
