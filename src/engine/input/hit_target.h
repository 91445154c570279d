#pragma once
// What a drawable interface element tells the input system: where it is on screen, whether it
// takes hits, and when it is drawn. A component that implements this can be hit; the top-most hit
// (the greatest drawing order) gets the event.

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/rect.h"

namespace hemline::engine {

class HitTarget {
 public:
  virtual ~HitTarget() = default;

  // Its box on screen, in logical pixels.
  virtual Rect ScreenRect() const = 0;
  // Whether it takes hits now (an image can be shown without catching touches).
  virtual bool IsHitTarget() const = 0;
  // Its place in drawing order; greater is drawn later, on top.
  virtual std::int64_t DrawOrder() const = 0;
  // Whether this screen point hits it. Elements that are turned, or clipped by a mask, say so
  // here; the default is the screen box.
  virtual bool HitTest(glm::vec2 screen) const { return ScreenRect().Contains(screen); }
};

}  // namespace hemline::engine
