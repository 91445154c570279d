#pragma once
// The walk that turns the interface into a draw list. Each frame, after the scene has updated:
// layouts are rebuilt where needed, then every canvas of the loaded scenes is drawn in sort order,
// its subtree in tree order. Hidden objects, fully transparent graphics and graphics wholly
// outside their masks are left out; meshes are kept between frames and rebuilt only when they
// change. The walk also records, for hit testing, where each graphic ended up: its drawing order,
// the masks around it and whether a canvas group lets touches through it.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/draw_list.h"

namespace hemline::engine {

class GameObject;

struct UiWalkStats {
  int graphics_drawn = 0;
  int meshes_rebuilt = 0;  // built again because something changed
  int meshes_placed = 0;   // moved to the screen again because they moved or faded
};

// A control a tap would reach now, and a screen point that reaches it.
struct TapTarget {
  Handle<GameObject> control;
  glm::vec2 point{0};
};

class UiWalker {
 public:
  // Adds every canvas to the list, after the passes already in it.
  static void Draw(render::DrawList& list);
  // Does all of the walk but the drawing, for frames that need no pixels: layout and what hit
  // tests read. Draw does this by itself.
  static void Update();

  // Every interactable control (button, toggle, text field, slider) that a tap at some point of
  // it would reach now, in drawing order, each with such a point.
  static std::vector<TapTarget> ListTapTargets();

  // Counts walks; hit tests trust only what the latest walk found.
  static std::uint64_t LastWalk();
  static const UiWalkStats& LastStats();
};

}  // namespace hemline::engine
