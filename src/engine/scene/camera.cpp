/*
 * Picks the camera to show the world with and converts points between world, screen and viewport.
 * The two world conversions put the camera's position at the screen centre and undo each other
 * while it stays still; its rotation plays no part.
 */
#include "engine/scene/camera.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace hemline::engine {
namespace {
constexpr glm::vec2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};
constexpr glm::vec2 kScreenSize{kScreenWidth, kScreenHeight};
}  // namespace

Camera* Camera::Main() {
  Camera* first = nullptr;
  Camera* main = nullptr;
  Scenes::ForEachObject(false, [&](GameObject& object) {
    // Returning ends only this object's turn, so the walk goes on and later objects must be
    // skipped here.
    if (main) return;
    for (Camera* camera : object.GetComponents<Camera>()) {
      if (!camera->enabled()) continue;
      if (!first) first = camera;
      if (object.tag() == kMainTag) {
        main = camera;
        return;
      }
    }
  });
  return main ? main : first;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 eye = transform().position();
  // With the eye at x 10 and 0.5 units per pixel, world x 14 lands 8 pixels right of the centre.
  glm::vec2 screen = kScreenCentre + (glm::vec2(world) - glm::vec2(eye)) / unitsPerPixel();
  return {screen, world.z - eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec3 eye = transform().position();
  glm::vec2 world = glm::vec2(eye) + (glm::vec2(screen) - kScreenCentre) * unitsPerPixel();
  return {world, eye.z + screen.z};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) {
  return {glm::vec2(screen) / kScreenSize, screen.z};
}

}  // namespace hemline::engine
