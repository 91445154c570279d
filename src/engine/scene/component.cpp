/*
 * Switches components on and off, ties routines to them and takes them down. The created, started
 * and live flags, shared with ComponentLife, decide which hooks run, so OnEnable and OnDisable
 * stay paired. Routines and timers are filed under the component's id, which lets them be stopped
 * together.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_life.h"
#include "engine/scene/transform.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/timer_scheduler.h"

namespace hemline::engine {

Component::~Component() {
  if (Engine::Exists()) {
    Engine::Current().routines().StopOwnedBy(id());
    Engine::Current().timers().CancelOwnedBy(id());
  }
}

Transform& Component::transform() const { return owner_->transform(); }
RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object, or before OnCreate, only the flag changes and no hook runs here.
  if (!owner_->activeInHierarchy() || !created_) return;
  if (enabled && !live_) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable finds the component live
    // and runs OnDisable.
    live_ = true;
    if (!started_) Engine::Current().QueueStart(id());
    OnEnable();
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_->activeInHierarchy()) {
    log::Error("routine not started: '{}' is inactive", owner_->name());
    return 0;
  }
  return Engine::Current().routines().Start(id(), std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { Engine::Current().routines().Stop(routine); }

void Component::StopAllRoutines() { Engine::Current().routines().StopOwnedBy(id()); }

void ComponentLife::TearDown(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  // Coming after OnDisable, this also ends routines started in that hook.
  Engine::Current().routines().StopOwnedBy(c.id());
  if (c.created_) {
    c.created_ = false;
    c.OnDestroy();
  }
}

}  // namespace hemline::engine
