#pragma once
// The transform of an interface element: a rectangle placed against its parent's rectangle.
// Anchors are fractions of the parent's rectangle; when they meet at one point the element keeps
// its size, when they spread the element stretches with its parent. The pivot (fractions of the
// element's own rectangle) is the point that the anchored position places and that rotation and
// scale turn about. Interface coordinates are logical screen pixels, y up.

#include <array>
#include <glm/vec2.hpp>

#include "engine/core/rect.h"
#include "engine/scene/transform.h"

namespace hemline::engine {

class RectTransform final : public Transform {
 public:
  enum class Axis { kHorizontal, kVertical };

  glm::vec2 anchorMin() const { return anchor_min_; }
  void SetAnchorMin(glm::vec2 anchor) {
    anchor_min_ = anchor;
    MarkMoved();
  }
  glm::vec2 anchorMax() const { return anchor_max_; }
  void SetAnchorMax(glm::vec2 anchor) {
    anchor_max_ = anchor;
    MarkMoved();
  }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
    MarkMoved();
  }
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    MarkMoved();
  }
  // The size beyond what the anchors give (the whole size when the anchors meet).
  glm::vec2 sizeDelta() const { return size_delta_; }
  void SetSizeDelta(glm::vec2 size) {
    size_delta_ = size;
    MarkMoved();
  }
  // The pivot's offset from the point the anchors give it.
  glm::vec2 anchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(glm::vec2 position) {
    anchored_position_ = position;
    MarkMoved();
  }

  // Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The element's rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  glm::vec2 size() const;

  glm::vec3 localPosition() const override;
  void SetLocalPosition(glm::vec3 position) override;

  // Corners in world space (interface world space is screen pixels): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The world-space box around the corners.
  Rect WorldRect() const;
  // A screen point in the element's own space (the space of rect()).
  glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

 private:
  Rect ParentRect() const;

  glm::vec2 anchor_min_{0.5f};
  glm::vec2 anchor_max_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 size_delta_{100.0f};
  glm::vec2 anchored_position_{0.0f};
  float local_z_ = 0.0f;

 public:
  BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (), (),
                       (anchor_min_, anchor_max_, pivot_, size_delta_, anchored_position_,
                        local_z_))
};

}  // namespace hemline::engine
