#pragma once
// Placing a test's boxes by their lower-left corner and size, measured from the parent's
// lower-left, whatever fixture the test builds on.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace hemline::engine::testing {

inline GameObject& PlaceBox(std::string name, GameObject& parent, Rect placed) {
  GameObject& object = GameObject::CreateRect(std::move(name), &parent);
  RectTransform& rect = *object.rectTransform();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(placed.size());
  rect.SetAnchoredPosition(placed.min());
  return object;
}

}  // namespace hemline::engine::testing
