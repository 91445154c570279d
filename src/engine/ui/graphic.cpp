/*
 * Caches a mesh per graphic behind a dirty flag. Setters raise the flag on a real change, Mesh()
 * also compares the rectangle, and Rebuild() runs the subclass's PopulateMesh before the enabled
 * modifiers, so these rework finished vertices. Hit tests combine the state the last draw walk
 * left in walk_ with the rectangle as it stands now.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_walker.h"

namespace hemline::engine {

void Graphic::OnEnable() {
  dirty_ = true;
  UiRegistry::Enlist<Graphic>(*this, &UiParts::graphic);
}

void Graphic::OnDisable() { UiRegistry::Discharge<Graphic>(*this, &UiParts::graphic); }

void Graphic::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

void Graphic::SetTint(const Color& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  dirty_ = true;
}

void Graphic::SetAlpha(float alpha) {
  Color changed = color_;
  changed.a = alpha;
  SetColor(changed);
}

const UiMesh& Graphic::Mesh() {
  const RectTransform* rect_transform = rectTransform();
  const Rect rect = rect_transform ? rect_transform->rect() : Rect{};
  // Comparing rectangles catches a resize even though nobody called SetVerticesDirty.
  if (dirty_ || !(rect == built_rect_)) {
    built_rect_ = rect;
    Rebuild();
  }
  return mesh_;
}

void Graphic::Rebuild() {
  mesh_.Clear();
  mesh_.texture = {};
  PopulateMesh(mesh_, built_rect_,
               render::Premultiplied(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                                     color_.a * tint_.a));
  for (MeshModifier* modifier : gameObject().GetComponents<MeshModifier>()) {
    // MeshModifier is not itself a Component, so a cross-cast is needed to read enabled(); one
    // that is no component is skipped.
    auto* component = dynamic_cast<Component*>(modifier);
    if (component && component->enabled()) modifier->ModifyMesh(mesh_);
  }
  dirty_ = false;
  // The placed vertices came from the old mesh and must not be reused.
  placed_valid_ = false;
}

Rect Graphic::ScreenRect() const {
  const RectTransform* rect_transform = rectTransform();
  return rect_transform ? rect_transform->WorldRect() : Rect{};
}

bool Graphic::reachedLastWalk() const {
  // Zero means no walk has reached it, so it must not match a walk counter still at zero.
  return walk_.walk != 0 && walk_.walk == UiWalker::LastWalk() && isActiveAndEnabled();
}

bool Graphic::IsHitTarget() const { return raycast_target_ && walk_.blocks && reachedLastWalk(); }

glm::vec2 Graphic::DrawnPoint(glm::vec2 screen) const {
  if (!walk_.world_space) return screen;
  const Camera* camera = Camera::Main();
  return camera ? glm::vec2(camera->ScreenToWorldPoint(glm::vec3(screen, 0))) : screen;
}

bool Graphic::HitTest(glm::vec2 screen) const {
  const glm::vec2 point = DrawnPoint(screen);
  // The clip is tested against the converted point, so DrawnPoint has to come first.
  if (walk_.clip && !walk_.clip->Contains(point)) return false;
  const RectTransform* rect_transform = rectTransform();
  return rect_transform && rect_transform->ContainsScreenPoint(point);
}

}  // namespace hemline::engine
