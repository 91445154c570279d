/*
 * Moves the current state's clock on at each update, samples that state's curves and writes the
 * values to the objects their paths name. The current state is kept by name and looked up again in
 * each update, so playing stops if that name leaves the list. Play resets the clock and the
 * finished flag together, and OnUpdate does nothing while that flag is set.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/time.h"

namespace hemline::engine {
namespace {

GameObject* Target(GameObject& self, const std::string& path) {
  return path.empty() ? &self : self.Find(path);
}

// A property whose rect transform or component the object lacks is skipped without a log entry.
void SetProperty(GameObject& object, AnimatedProperty property, glm::vec4 value) {
  Transform& placed = object.transform();
  switch (property) {
    case AnimatedProperty::kLocalPosition:
      placed.SetLocalPosition(glm::vec3(value));
      break;
    case AnimatedProperty::kAnchoredPosition:
      if (RectTransform* rect = object.rectTransform()) {
        rect->SetAnchoredPosition(glm::vec2(value));
      }
      break;
    case AnimatedProperty::kLocalScale:
      placed.SetLocalScale(glm::vec3(value));
      break;
    case AnimatedProperty::kLocalRotation:
      placed.SetLocalEulerAngles(glm::vec3(value));
      break;
    case AnimatedProperty::kAlpha:
      if (auto* target = object.GetComponent<AlphaTarget>()) target->SetAlpha(value.x);
      break;
    case AnimatedProperty::kColor:
      if (auto* target = object.GetComponent<ColorTarget>()) {
        target->SetColor({value.r, value.g, value.b, value.a});
      }
      break;
    case AnimatedProperty::kActive:
      object.SetActive(value.x >= 0.5f);
      break;
  }
}

}  // namespace

const AnimatorState* Animator::Find(std::string_view state) const {
  for (const AnimatorState& each : states) {
    if (each.name == state) return &each;
  }
  return nullptr;
}

bool Animator::HasState(std::string_view state) const { return Find(state) != nullptr; }

float Animator::GetClipLength(std::string_view state) const {
  const AnimatorState* found = Find(state);
  return found ? found->clip.length : 0.0f;
}

float Animator::FirstClipLength() const {
  return states.empty() ? 0.0f : states.front().clip.length;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* found = Find(state);
  if (!found) {
    log::Error("animator on '{}' has no state '{}'", name(), state);
    return;
  }
  current_ = found->name;
  time_ = 0;
  finished_ = false;
  // Shows the first frame at once instead of waiting for the next update.
  Apply(*found, 0);
}

void Animator::OnEnable() {
  if (states.empty()) return;
  Play(default_state.empty() ? states.front().name : default_state);
}

void Animator::OnUpdate() {
  const AnimatorState* state = Find(current_);
  if (!state || finished_) return;
  float delta = ignore_time_scale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  time_ += delta * state->speed;
  const AnimationClip& clip = state->clip;
  bool ended = !clip.loop && time_ >= clip.length;
  // Wraps the time into the clip: 5 seconds into a 2 second loop gives 1. A zero length would make
  // fmod return NaN, hence the test.
  float at = clip.loop && clip.length > 0 ? std::fmod(time_, clip.length) : time_;
  // Keep a copy: applying may switch state or change the list.
  std::string name = state->name;
  // An ended clip is sampled at its length, however far the clock has run past it.
  Apply(*state, ended ? clip.length : at);
  if (ended && current_ == name && !finished_) {
    // Set before the event is raised, so that a handler calling Play leaves the flag cleared for
    // the new state.
    finished_ = true;
    finished(name);
  }
}

void Animator::Apply(const AnimatorState& state, float time) {
  for (const AnimationCurve& curve : state.clip.curves) {
    if (GameObject* target = Target(gameObject(), curve.path)) {
      SetProperty(*target, curve.property, Sample(curve, time));
    }
  }
}

}  // namespace hemline::engine
