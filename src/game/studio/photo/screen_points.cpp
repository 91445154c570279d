/*
 * Converts between world and screen points, going through the main camera for world-space canvases
 * and passing x and y straight through for the rest.
 */
#include "game/studio/photo/screen_points.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace hemline::game {
namespace {

// Null means that no camera conversion applies: there is no canvas above the object, the canvas is
// not in world space, or there is no main camera. Both callers then treat world units as pixels.
const engine::Camera* WorldCamera(const engine::Transform& object) {
  const auto* canvas = object.gameObject().GetComponentInParent<engine::Canvas>();
  if (!canvas || canvas->renderMode() != engine::CanvasRenderMode::kWorldSpace) return nullptr;
  return engine::Camera::Main();
}

}  // namespace

glm::vec2 ScreenPointOf(const engine::Transform& object) {
  const glm::vec3 world = object.position();
  if (const engine::Camera* camera = WorldCamera(object)) {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  return {world.x, world.y};
}

glm::vec3 WorldPointOf(const engine::Transform& near, glm::vec2 screen) {
  if (const engine::Camera* camera = WorldCamera(near)) {
    const float depth = camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  }
  return {screen.x, screen.y, near.position().z};
}

}  // namespace hemline::game
