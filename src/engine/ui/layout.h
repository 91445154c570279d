#pragma once
// Layout groups place and size their children; fitters size their own object. Each walk first
// rebuilds every layout: sizes are gathered from the leaves up (min, preferred, flexible, see
// layout_element.h), then set from the roots down, widths before heights so that wrapped texts
// know their width before they report their height. A screen that needs the result within the
// same frame (to scroll to a new card, to measure a label) calls ForceRebuildLayoutImmediate.

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

namespace hemline::engine {

class RectTransform;

// Where children sit inside a group that does not fill it.
enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};
BOOST_DESCRIBE_ENUM(TextAnchor, kUpperLeft, kUpperCenter, kUpperRight, kMiddleLeft, kMiddleCenter,
                    kMiddleRight, kLowerLeft, kLowerCenter, kLowerRight)

// The three sizes of an element on one axis, as a layout sees them.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};
// What the sources on an object ask for on an axis: the highest priority source that sets a
// value wins, ties take the largest.
LayoutSizes GetLayoutSizes(const RectTransform& element, int axis);

class LayoutGroup : public Component, public LayoutSource {
 public:
  float MinSize(int axis) const override { return totals_[axis].min; }
  float PreferredSize(int axis) const override { return totals_[axis].preferred; }
  float FlexibleSize(int axis) const override { return totals_[axis].flexible; }

  // Gathers the children's sizes on an axis into this group's totals.
  virtual void CalculateLayout(int axis) = 0;
  // Places and sizes the children on an axis.
  virtual void SetLayout(int axis) = 0;

  // Left, right, top, bottom.
  glm::vec4 padding() const { return padding_; }
  void SetPadding(glm::vec4 padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return child_alignment_; }
  void SetChildAlignment(TextAnchor anchor) { child_alignment_ = anchor; }

 protected:
  // Active children that take part (not ignoring layout), in order, as gathered at the start of
  // the rebuild under way.
  const std::vector<RectTransform*>& LayoutChildren() const { return children_; }
  void OnEnable() override;
  void OnDisable() override;
  float PaddingOn(int axis) const;
  float PaddingStart(int axis) const;
  // 0 for left or top, 0.5 centred, 1 for right or bottom.
  float AlignmentOn(int axis) const;
  // The offset from the start edge that places content of this size by the alignment.
  float StartOffset(int axis, float content_size) const;
  float OwnSize(int axis) const;
  // Places a child `position` from the parent's left (axis 0) or top (axis 1) edge.
  static void PlaceChild(RectTransform& child, int axis, float position, float size);
  static void PlaceChild(RectTransform& child, int axis, float position);

  LayoutSizes totals_[2];

 private:
  friend class LayoutRebuilder;
  void GatherChildren();
  std::vector<RectTransform*> children_;

  glm::vec4 padding_{0};
  TextAnchor child_alignment_ = TextAnchor::kUpperLeft;

 public:
  BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (), (), (padding_, child_alignment_))
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Whether the group sets its children's size on an axis (otherwise it only places them).
  void SetChildControlSize(bool width, bool height) {
    control_width_ = width, control_height_ = height;
  }
  // Whether children take the room left over on an axis.
  void SetChildForceExpand(bool width, bool height) {
    expand_width_ = width, expand_height_ = height;
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int along) : along_(along) {}

 private:
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;

  int along_;
  float spacing_ = 0;
  bool control_width_ = true;
  bool control_height_ = true;
  bool expand_width_ = true;
  bool expand_height_ = true;

 public:
  BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup), (), (),
                       (spacing_, control_width_, control_height_, expand_width_, expand_height_))
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
  BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
  BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

enum class GridConstraint {
  kFlexible,          // as many columns as fit the width
  kFixedColumnCount,  // constraintCount columns
  kFixedRowCount,     // constraintCount rows
};
BOOST_DESCRIBE_ENUM(GridConstraint, kFlexible, kFixedColumnCount, kFixedRowCount)

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

  glm::vec2 cellSize() const { return cell_size_; }
  void SetCellSize(glm::vec2 size) { cell_size_ = size; }
  glm::vec2 spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
  void SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint, constraint_count_ = count;
  }

 private:
  // Columns and rows for `children` cells in the group's present size.
  glm::ivec2 CellCounts(int children) const;

  glm::vec2 cell_size_{100};
  glm::vec2 spacing_{0};
  GridConstraint constraint_ = GridConstraint::kFlexible;
  int constraint_count_ = 2;

 public:
  BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (), (),
                       (cell_size_, spacing_, constraint_, constraint_count_))
};

enum class FitMode { kUnconstrained, kMinSize, kPreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, kUnconstrained, kMinSize, kPreferredSize)

// Sizes its own rectangle to what its content asks for (a list that grows with its cards, a
// bubble around its text).
class ContentSizeFitter final : public Component {
 public:
  void SetFit(FitMode horizontal, FitMode vertical) {
    horizontal_ = horizontal, vertical_ = vertical;
  }
  void Apply(int axis);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode horizontal_ = FitMode::kUnconstrained;
  FitMode vertical_ = FitMode::kUnconstrained;

 public:
  BOOST_DESCRIBE_CLASS(ContentSizeFitter, (Component), (), (), (horizontal_, vertical_))
};

enum class AspectMode {
  kNone,
  kWidthControlsHeight,
  kHeightControlsWidth,
  kFitInParent,     // as large as fits inside the parent
  kEnvelopeParent,  // as small as covers the parent
};
BOOST_DESCRIBE_ENUM(AspectMode, kNone, kWidthControlsHeight, kHeightControlsWidth, kFitInParent,
                    kEnvelopeParent)

// Keeps its rectangle at a width-to-height ratio (photo frames of 1:1, 4:3, 3:4).
class AspectRatioFitter final : public Component {
 public:
  void SetAspect(AspectMode mode, float ratio) { mode_ = mode, ratio_ = ratio; }
  float aspectRatio() const { return ratio_; }
  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AspectMode mode_ = AspectMode::kNone;
  float ratio_ = 1;

 public:
  BOOST_DESCRIBE_CLASS(AspectRatioFitter, (Component), (), (), (mode_, ratio_))
};

class LayoutRebuilder {
 public:
  // Layout components say when they start and stop taking part, so a rebuild visits them alone
  // and not the whole scene.
  static void Enlist(Component& layout);
  static void Discharge(Component& layout);

  // Rebuilds every layout of the loaded scenes; the draw walk calls it first.
  static void RebuildAll();
  // Rebuilds the layouts at and below `root` now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);

 private:
  static void Rebuild(const GameObject* within);
};

}  // namespace hemline::engine
