/*
 * Computes the sizes and positions of UI rectangles from what their contents ask for. Layout
 * components enlist by id while enabled, and Rebuild walks them sorted by depth. On each axis,
 * groups total their children's sizes from the deepest up, fitters resize their own objects, and
 * groups then place children from the top down. A group's totals are themselves a layout source,
 * which is how a nested group's needs reach its parent through GetLayoutSizes. SetLayout relies on
 * the child list and totals left by the earlier passes, so the order of passes matters.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace hemline::engine {
namespace {

// Negative sizes mean "not set", so a source can ask for 0 and still be heard.
constexpr float kUnset = -1;

// Picks a value from the sources: the highest priority that sets one, ties taking the largest.
template <class Read>
float Combine(const std::vector<LayoutSource*>& sources, Read read, float fallback) {
  int best_priority = std::numeric_limits<int>::min();
  float best = kUnset;
  for (const LayoutSource* source : sources) {
    const float value = read(*source);
    if (value < 0) continue;
    const int priority = source->LayoutPriority();
    if (priority > best_priority) {
      best_priority = priority;
      best = value;
    } else if (priority == best_priority) {
      best = std::max(best, value);
    }
  }
  return best < 0 ? fallback : best;
}

std::vector<LayoutSource*> SourcesOf(const GameObject& object) {
  std::vector<LayoutSource*> sources;
  for (LayoutSource* source : object.GetComponents<LayoutSource>()) {
    // LayoutSource is an interface apart from Component, so a cross-cast is needed to ask whether
    // the source is enabled; disabled ones have no say.
    auto* component = dynamic_cast<Component*>(source);
    if (component && component->enabled()) sources.push_back(source);
  }
  return sources;
}

bool IgnoresLayout(const GameObject& object) {
  const UiParts* parts = UiRegistry::Find(object);
  return parts && parts->element && parts->element->ignoreLayout();
}

template <class T>
T* EnabledOn(const GameObject& object) {
  for (T* found : object.GetComponents<T>()) {
    if (found->enabled()) return found;
  }
  return nullptr;
}

// Shared by all layouts, and built on first use. It holds ids, so Rebuild can drop entries whose
// objects are gone.
std::vector<ObjectId>& Enlisted() {
  static std::vector<ObjectId> enlisted;
  return enlisted;
}

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* up = object.parent(); up; up = up->parent()) ++depth;
  return depth;
}

}  // namespace

// Gathers sizes from the deepest layouts up, then sets them from the top down, one axis at a time.
void LayoutRebuilder::Rebuild(const GameObject* within) {
  struct Entry {
    Component* layout;
    int depth;
  };
  std::vector<Entry> entries;
  // Purged before the walk, so each Find below yields a live object.
  std::erase_if(Enlisted(), [](ObjectId id) { return !Object::Find(id); });
  for (ObjectId id : Enlisted()) {
    auto* layout = static_cast<Component*>(Object::Find(id));
    if (!layout->isActiveAndEnabled()) continue;
    if (within && &layout->gameObject() != within && !layout->gameObject().IsChildOf(*within)) {
      continue;
    }
    entries.push_back({layout, Depth(layout->gameObject())});
  }
  // Puts parents before their children; walking the same list backwards gives children before
  // parents. Layouts of equal depth keep the order in which they were enlisted.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
  for (const Entry& entry : entries) {
    if (auto* group = dynamic_cast<LayoutGroup*>(entry.layout)) group->GatherChildren();
  }
  // The horizontal axis is finished before the vertical one starts, since heights may depend on
  // widths, as with a grid's row count.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
      if (auto* group = dynamic_cast<LayoutGroup*>(at->layout)) group->CalculateLayout(axis);
    }
    // Fitters run between the two group passes: the totals they read are ready, and a group on the
    // same object then shares out the fitted size. An aspect fitter takes no axis and runs in both
    // rounds, so the second one sees widths that parents set in the first.
    for (const Entry& entry : entries) {
      if (auto* fitter = dynamic_cast<ContentSizeFitter*>(entry.layout)) fitter->Apply(axis);
      if (auto* fitter = dynamic_cast<AspectRatioFitter*>(entry.layout)) fitter->Apply();
    }
    for (const Entry& entry : entries) {
      if (auto* group = dynamic_cast<LayoutGroup*>(entry.layout)) group->SetLayout(axis);
    }
  }
}

// Preferred is raised to at least min, so shrinking from preferred towards min never turns into
// growing.
LayoutSizes GetLayoutSizes(const RectTransform& element, int axis) {
  const std::vector<LayoutSource*> sources = SourcesOf(element.gameObject());
  LayoutSizes sizes;
  sizes.min = Combine(
      sources, [axis](const LayoutSource& s) { return s.MinSize(axis); }, 0);
  sizes.preferred = std::max(
      sizes.min, Combine(
                     sources, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }, 0));
  sizes.flexible = Combine(
      sources, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); }, 0);
  return sizes;
}

// ---- LayoutGroup ----

void LayoutGroup::GatherChildren() {
  children_.clear();
  const GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i);
    if (!child.activeInHierarchy() || IgnoresLayout(child)) continue;
    if (RectTransform* rect = child.rectTransform()) children_.push_back(rect);
  }
}

float LayoutGroup::PaddingOn(int axis) const {
  return axis == 0 ? padding_.x + padding_.y : padding_.z + padding_.w;
}

float LayoutGroup::PaddingStart(int axis) const { return axis == 0 ? padding_.x : padding_.z; }

// The nine anchors run row by row, three to a row, so the remainder gives the column and the
// quotient the row: kMiddleRight is 5, giving 1.0 across and 0.5 down.
float LayoutGroup::AlignmentOn(int axis) const {
  const int anchor = static_cast<int>(child_alignment_);
  return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::OwnSize(int axis) const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->rect().size()[axis] : 0;
}

// In a group 200 wide with padding 10 and 10, content of 120 leaves a surplus of 60; centred, it
// starts at 10 + 30 = 40. Content that is too large makes the surplus negative, and centred
// content then spills over both sides.
float LayoutGroup::StartOffset(int axis, float content_size) const {
  const float surplus = OwnSize(axis) - (content_size + PaddingOn(axis));
  return PaddingStart(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
  glm::vec2 size_delta = child.sizeDelta();
  size_delta[axis] = size;
  child.SetSizeDelta(size_delta);
  glm::vec2 anchor_min = child.anchorMin();
  glm::vec2 anchor_max = child.anchorMax();
  // Both anchors go to the start edge, left or top, where the size delta is the child's whole size
  // and positions count from that edge.
  anchor_min[axis] = anchor_max[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchors(anchor_min, anchor_max);
  PlaceChild(child, axis, position);
}

// Moves the child and keeps its size. The size is read before the anchors change, because a
// stretched child's size delta is not its size; it is written back once the anchors coincide.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position) {
  glm::vec2 anchor_min = child.anchorMin();
  glm::vec2 anchor_max = child.anchorMax();
  if (anchor_min[axis] != anchor_max[axis] || anchor_min[axis] != (axis == 0 ? 0.0f : 1.0f)) {
    const float size = child.rect().size()[axis];
    anchor_min[axis] = anchor_max[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchor_min, anchor_max);
    glm::vec2 size_delta = child.sizeDelta();
    size_delta[axis] = size;
    child.SetSizeDelta(size_delta);
  }
  const float size = child.sizeDelta()[axis];
  // The anchored position refers to the pivot, and y points up while layouts count down from the
  // top. At position 10 with height 40 and pivot 0.5, y becomes -(10 + 20) = -30.
  glm::vec2 placed = child.anchoredPosition();
  placed[axis] =
      axis == 0 ? position + size * child.pivot().x : -(position + size * (1 - child.pivot().y));
  child.SetAnchoredPosition(placed);
}

// ---- horizontal and vertical ----

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                        int axis) const {
  const bool control = axis == 0 ? control_width_ : control_height_;
  const bool expand = axis == 0 ? expand_width_ : expand_height_;
  LayoutSizes sizes;
  if (control) {
    sizes = GetLayoutSizes(child, axis);
  } else {
    // A child whose size the group does not control counts with its present size, as both min and
    // preferred, so it cannot be squeezed.
    sizes.min = sizes.preferred = child.sizeDelta()[axis];
  }
  // Forced expansion gives each child a share of at least 1; a larger share of its own is kept.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// Along the group's direction sizes add up; across it the largest child decides. Totals include
// the padding.
void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
  const float padding = PaddingOn(axis);
  LayoutSizes total{padding, padding, 0};
  const std::vector<RectTransform*>& children = LayoutChildren();
  const bool along = axis == along_;
  for (const RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    if (along) {
      total.min += sizes.min + spacing_;
      total.preferred += sizes.preferred + spacing_;
      total.flexible += sizes.flexible;
    } else {
      total.min = std::max(total.min, sizes.min + padding);
      total.preferred = std::max(total.preferred, sizes.preferred + padding);
      total.flexible = std::max(total.flexible, sizes.flexible);
    }
  }
  // The loop adds a spacing after every child, so the last one is taken off: three children of 50
  // with spacing 10 need 170, not 180.
  if (along && !children.empty()) {
    total.min -= spacing_;
    total.preferred -= spacing_;
  }
  total.preferred = std::max(total.preferred, total.min);
  totals_[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = OwnSize(axis);
  const bool control = axis == 0 ? control_width_ : control_height_;
  const std::vector<RectTransform*>& children = LayoutChildren();
  if (axis != along_) {
    const float inner = size - PaddingOn(axis);
    for (RectTransform* child : children) {
      const LayoutSizes sizes = ChildSizes(*child, axis);
      // Across the direction, a child takes the inner room if it is flexible and otherwise stops
      // at its preferred size: with 180 inside and a preferred size of 60, it gets 180 or 60.
      const float room = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
      const float start = StartOffset(axis, room);
      if (control) {
        PlaceChild(*child, axis, start, room);
      } else {
        // A child that keeps its own size is aligned inside the room worked out for it.
        const float offset = (room - child->sizeDelta()[axis]) * AlignmentOn(axis);
        PlaceChild(*child, axis, start + offset);
      }
    }
    return;
  }
  const LayoutSizes& total = totals_[axis];
  float position = PaddingStart(axis);
  float per_flexible = 0;
  const float surplus = size - total.preferred;
  // Room beyond the preferred total goes to flexible children by share: 60 left over for shares 1
  // and 2 gives 20 and 40. With no shares, the whole row or column is moved by the alignment
  // instead. StartOffset adds the padding itself, so it is taken out of the total here.
  if (surplus > 0) {
    if (total.flexible == 0) {
      position = StartOffset(axis, total.preferred - PaddingOn(axis));
    } else {
      per_flexible = surplus / total.flexible;
    }
  }
  // How far between min and preferred the children land when room is short: totals of 100 and 200
  // in a size of 150 give 0.5, so a child of 50 to 100 gets 75. Equal totals would divide by zero;
  // 0 then leaves children at min, which equals their preferred size.
  const float squeeze =
      total.min != total.preferred
          ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
          : 0.0f;
  for (RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float child_size =
        sizes.min + (sizes.preferred - sizes.min) * squeeze + sizes.flexible * per_flexible;
    if (control) {
      PlaceChild(*child, axis, position, child_size);
    } else {
      const float offset = (child_size - child->sizeDelta()[axis]) * AlignmentOn(axis);
      PlaceChild(*child, axis, position + offset);
    }
    position += child_size + spacing_;
  }
}

// ---- grid ----

glm::ivec2 GridLayoutGroup::CellCounts(int children) const {
  const int count = std::max(1, constraint_count_);
  if (constraint_ == GridConstraint::kFixedColumnCount) {
    // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return {count, (children + count - 1) / count};
  }
  if (constraint_ == GridConstraint::kFixedRowCount) {
    return {(children + count - 1) / count, count};
  }
  const float width = OwnSize(0) - PaddingOn(0);
  // One spacing is added to the width because n columns have only n - 1 gaps: 320 wide with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact fit from rounding
  // down to one column fewer. At least one column remains, however narrow the group.
  const int columns = std::max(
      1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cell_size_.x + spacing_.x))));
  return {std::min(columns, std::max(children, 1)), (children + columns - 1) / columns};
}

void GridLayoutGroup::CalculateLayout(int axis) {
  const int children = static_cast<int>(LayoutChildren().size());
  int min_cells = 1;
  int preferred_cells = 1;
  if (axis == 0) {
    if (constraint_ == GridConstraint::kFlexible) {
      // A flexible grid asks for a roughly square shape, 4 columns for 10 children, and accepts a
      // single column as its minimum.
      preferred_cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
    } else {
      min_cells = preferred_cells = CellCounts(children).x;
    }
  } else {
    // The row count of a flexible grid depends on its present width, so the horizontal axis must
    // be set before this one is calculated.
    min_cells = preferred_cells = CellCounts(children).y;
  }
  const auto span = [&](int cells) {
    return PaddingOn(axis) + cell_size_[axis] * cells + spacing_[axis] * std::max(0, cells - 1);
  };
  totals_[axis] = {span(min_cells), span(std::max(min_cells, preferred_cells)), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
  const std::vector<RectTransform*>& children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  const glm::ivec2 cells = CellCounts(count);
  const int columns = std::max(1, cells.x);
  // Alignment works on the cells in use, not the configured count: 2 children in a grid of 5 fixed
  // columns are centred as two columns.
  const int used_columns = std::min(columns, count);
  const int used_rows = (count + columns - 1) / columns;
  const float used = axis == 0 ? used_columns : used_rows;
  const float content = cell_size_[axis] * used + spacing_[axis] * std::max(0.0f, used - 1);
  const float start = StartOffset(axis, content);
  for (int i = 0; i < count; ++i) {
    // Children fill row by row: with 3 columns, child 4 goes to column 1 of row 1, counting from
    // 0.
    const int cell = axis == 0 ? i % columns : i / columns;
    PlaceChild(*children[i], axis, start + (cell_size_[axis] + spacing_[axis]) * cell,
               cell_size_[axis]);
  }
}

// ---- fitters ----

void ContentSizeFitter::Apply(int axis) {
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  RectTransform* rect = rectTransform();
  if (mode == FitMode::kUnconstrained || !rect) return;
  // GetLayoutSizes reads the group's stored totals, so they are refreshed first, from the children
  // gathered last.
  if (auto* group = EnabledOn<LayoutGroup>(gameObject())) group->CalculateLayout(axis);
  const LayoutSizes sizes = GetLayoutSizes(*rect, axis);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::kHorizontal : RectTransform::Axis::kVertical,
      mode == FitMode::kMinSize ? sizes.min : sizes.preferred);
}

void AspectRatioFitter::Apply() {
  RectTransform* rect = rectTransform();
  // A ratio of zero or less is ignored, which also keeps the divisions below sound.
  if (mode_ == AspectMode::kNone || !rect || ratio_ <= 0) return;
  const glm::vec2 size = rect->rect().size();
  switch (mode_) {
    case AspectMode::kWidthControlsHeight:
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::kVertical, size.x / ratio_);
      return;
    case AspectMode::kHeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, size.y * ratio_);
      return;
    default:
      break;
  }
  const auto* parent = gameObject().parent() ? gameObject().parent()->rectTransform() : nullptr;
  if (!parent) return;
  const glm::vec2 room = parent->rect().size();
  // Tries the parent's full width first and switches to its full height when that misses the
  // mode's aim. With ratio 1 in a 400 by 200 parent, the first try is 400 by 400: too tall to fit,
  // so fitting gives 200 by 200, while enveloping keeps 400 by 400.
  glm::vec2 fitted{room.x, room.x / ratio_};
  const bool too_tall = fitted.y > room.y;
  if ((mode_ == AspectMode::kFitInParent) == too_tall) fitted = {room.y * ratio_, room.y};
  // Centred in the parent, whatever the anchors were.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(fitted);
  // Moves the pivot off the centre by its own offset, so the rectangle is centred for any pivot:
  // one at the lower left corner sits half the size left and down.
  rect->SetAnchoredPosition(fitted * (rect->pivot() - 0.5f));
}

// ---- rebuilding ----

void LayoutRebuilder::Enlist(Component& layout) {
  // Enlisting twice must not add a second entry, or a rebuild would process the layout twice.
  if (std::find(Enlisted().begin(), Enlisted().end(), layout.id()) == Enlisted().end()) {
    Enlisted().push_back(layout.id());
  }
}

void LayoutRebuilder::Discharge(Component& layout) { std::erase(Enlisted(), layout.id()); }

void LayoutRebuilder::RebuildAll() { Rebuild(nullptr); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Rebuild(&root.gameObject());
}

// An element only supplies sizes and the opt-out flag, so it registers where IgnoresLayout looks
// it up and not with the rebuilder, which visits groups and fitters.
void LayoutElement::OnEnable() { UiRegistry::Enlist<LayoutElement>(*this, &UiParts::element); }
void LayoutElement::OnDisable() { UiRegistry::Discharge<LayoutElement>(*this, &UiParts::element); }
void LayoutGroup::OnEnable() { LayoutRebuilder::Enlist(*this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Discharge(*this); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Enlist(*this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Discharge(*this); }
void AspectRatioFitter::OnEnable() { LayoutRebuilder::Enlist(*this); }
void AspectRatioFitter::OnDisable() { LayoutRebuilder::Discharge(*this); }

}  // namespace hemline::engine
