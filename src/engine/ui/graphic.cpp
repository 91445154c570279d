#include "engine/ui/graphic.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_walker.h"

namespace hemline::engine {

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
    auto* component = dynamic_cast<Component*>(modifier);
    if (component && component->enabled()) modifier->ModifyMesh(mesh_);
  }
  dirty_ = false;
  placed_valid_ = false;
}

Rect Graphic::ScreenRect() const {
  const RectTransform* rect_transform = rectTransform();
  return rect_transform ? rect_transform->WorldRect() : Rect{};
}

bool Graphic::reachedLastWalk() const {
  return walk_.walk != 0 && walk_.walk == UiWalker::LastWalk() && isActiveAndEnabled();
}

bool Graphic::IsHitTarget() const { return raycast_target_ && walk_.blocks && reachedLastWalk(); }

bool Graphic::HitTest(glm::vec2 screen) const {
  if (walk_.clip && !walk_.clip->Contains(screen)) return false;
  const RectTransform* rect_transform = rectTransform();
  return rect_transform && rect_transform->ContainsScreenPoint(screen);
}

}  // namespace hemline::engine
