#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace hemline::engine {

bool Canvas::isSortingRoot() const {
  if (override_sorting_) return true;
  for (GameObject* up = gameObject().parent(); up; up = up->parent()) {
    const UiParts* parts = UiRegistry::Find(*up);
    if (parts && parts->canvas) return false;
  }
  return true;
}

void Canvas::OnEnable() {
  UiRegistry::Enlist<Canvas>(*this, &UiParts::canvas);
  UiRegistry::NoteCanvas(*this);
}
void Canvas::OnDisable() { UiRegistry::Discharge<Canvas>(*this, &UiParts::canvas); }
void CanvasGroup::OnEnable() { UiRegistry::Enlist<CanvasGroup>(*this, &UiParts::group); }
void CanvasGroup::OnDisable() { UiRegistry::Discharge<CanvasGroup>(*this, &UiParts::group); }

std::vector<CanvasGroup*> CanvasGroup::GroupsAbove(const GameObject& object) {
  std::vector<CanvasGroup*> groups;
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) groups.push_back(group);
  }
  return groups;
}

bool CanvasGroup::AllowsInteraction(std::span<CanvasGroup* const> groups) {
  for (const CanvasGroup* group : groups) {
    if (!group->enabled()) continue;
    if (!group->interactable_) return false;
    if (group->ignore_parent_groups_) return true;
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return AllowsInteraction(GroupsAbove(object));
}

float CanvasScaler::scaleFactor() const {
  // Width and height are matched alike; the letterbox keeps the screen's shape.
  return kScreenHeight / reference_resolution_.y;
}

void CanvasScaler::Apply() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  // Only a canvas on the screen, and not one inside another element: that one takes its
  // parent's rectangle like any element.
  const GameObject* parent = gameObject().parent();
  if (parent && parent->rectTransform()) return;
  const Canvas* canvas = GetComponent<Canvas>();
  if (canvas && canvas->renderMode() == CanvasRenderMode::kWorldSpace) return;
  const float scale = scaleFactor();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(reference_resolution_);
  rect->SetLocalScale({scale, scale, 1});
  // Screen-space canvases sit on the screen whatever plain objects (view layers) hold them.
  rect->SetPosition({kScreenWidth / 2, kScreenHeight / 2, 0});
}

}  // namespace hemline::engine
