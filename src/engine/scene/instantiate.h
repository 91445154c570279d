#pragma once
// Copying object trees (templates, pooled cells). The copy gets every component with its listed
// fields (see component_type.h), and handles that pointed into the original point into the copy.

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"

namespace hemline::engine {

// Copies original and its subtree under parent (a root of the active scene when null), keeping
// the original's local placement. The copy is named after the original plus "(Clone)" and takes
// the original's activity; its hooks run as for any new object.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

// The same, then placed at a world position.
GameObject& Instantiate(const GameObject& original, glm::vec3 position, GameObject* parent);

// The copy of a component: the same component on the copied object.
template <class T>
T& Instantiate(const T& original, GameObject* parent = nullptr) {
  GameObject& copy = Instantiate(original.gameObject(), parent);
  return *copy.GetComponent<T>();
}

}  // namespace hemline::engine
