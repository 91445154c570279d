#pragma once
// Where interface objects and the pointer are on the screen. Screen-space canvases lay their
// objects out in screen pixels, so their world position is their screen point; a world-space
// canvas is seen through the main camera.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/transform.h"

namespace hemline::game {

// The screen point of the object's pivot.
glm::vec2 ScreenPointOf(const engine::Transform& object);
// The world point under a screen point, in the world of `near`'s canvas, at the camera's depth.
glm::vec3 WorldPointOf(const engine::Transform& near, glm::vec2 screen);

}  // namespace hemline::game
