#pragma once
// Canvases, the roots of interface drawing. A canvas draws its subtree in tree order (later
// siblings on top). Canvases are drawn by sort order, lowest first, ties in tree order; a canvas
// inside another draws as part of it unless it overrides sorting, in which case it takes its own
// place among all canvases (a pop-up above the screen that holds it).

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace hemline::engine {

enum class CanvasRenderMode {
  kScreenSpace,  // interface pixels on the logical screen
  kWorldSpace,   // placed in the world and seen through the main camera (the city map's labels)
};
BOOST_DESCRIBE_ENUM(CanvasRenderMode, kScreenSpace, kWorldSpace)

class Canvas : public Component {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool overrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool on) { override_sorting_ = on; }
  CanvasRenderMode renderMode() const { return render_mode_; }
  void SetRenderMode(CanvasRenderMode mode) { render_mode_ = mode; }

  // A root canvas, or one that overrides sorting: it is drawn in its own place.
  bool isSortingRoot() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  CanvasRenderMode render_mode_ = CanvasRenderMode::kScreenSpace;

 public:
  BOOST_DESCRIBE_CLASS(Canvas, (Component), (), (),
                       (sorting_order_, override_sorting_, render_mode_))
};

// Fades, disables or lets touches through a whole subtree at once. Groups multiply down the tree
// unless one ignores the groups above it.
class CanvasGroup : public Component, public AlphaTarget {
 public:
  CanvasGroup() { ++made_or_freed_; }
  ~CanvasGroup() override { ++made_or_freed_; }
  float GetAlpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool on) { blocks_raycasts_ = on; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }

  // Whether the groups from `object` up allow its controls to respond.
  static bool AllowsInteraction(const GameObject& object);
  // The same answer from the groups on `object` and its ancestors, nearest first, as GroupsAbove
  // gives them; their flags are read as they are now.
  static bool AllowsInteraction(std::span<CanvasGroup* const> groups);
  static std::vector<CanvasGroup*> GroupsAbove(const GameObject& object);
  // Changes whenever a group is added or removed anywhere or an object changes parent: a list
  // from GroupsAbove holds for as long as this stays the same.
  static std::uint64_t placementVersion() { return made_or_freed_ + GameObject::reparentCount(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
  inline static std::uint64_t made_or_freed_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (), (),
                       (alpha_, interactable_, blocks_raycasts_, ignore_parent_groups_))
};

// Fits a screen canvas (one not inside another interface element) to the logical screen. The
// reference screen is the logical screen, so one canvas unit is one screen pixel whatever the
// window; the window's letterbox does the rest.
class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(glm::vec2 size) { reference_resolution_ = size; }
  // Canvas units per logical screen pixel (1 at the reference screen).
  float scaleFactor() const;
  // Sizes and places the canvas's rectangle over the whole screen; the draw walk calls it.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }

 private:
  glm::vec2 reference_resolution_{kScreenWidth, kScreenHeight};

 public:
  BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (), (), (reference_resolution_))
};

}  // namespace hemline::engine
