#pragma once
// The frame loop's way in to a component's hooks and lifecycle flags (engine-internal).

#include "engine/scene/component.h"

namespace hemline::engine {

struct ComponentLife {
  static bool live(const Component& c) { return c.live_; }
  static bool created(const Component& c) { return c.created_; }
  static bool started(const Component& c) { return c.started_; }
  static void Start(Component& c) {
    c.started_ = true;
    c.OnStart();
  }
  static void Update(Component& c) { c.OnUpdate(); }
  static void LateUpdate(Component& c) { c.OnLateUpdate(); }
  static void FixedStep(Component& c) { c.OnFixedStep(); }
  // OnDisable (when live) then OnDestroy (when created), once.
  static void TearDown(Component& c);
  static void SetOwner(Component& c, GameObject& owner, const ComponentType* type) {
    c.owner_ = &owner;
    c.type_ = type;
  }
  static bool destroying(const Component& c) { return c.destroying_; }
  static void MarkDestroying(Component& c) { c.destroying_ = true; }
};

}  // namespace hemline::engine
