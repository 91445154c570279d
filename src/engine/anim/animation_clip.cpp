/*
 * Reads one curve at one time by finding the keys on either side of it, which must be sorted by
 * time.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace hemline::engine {

glm::vec4 Sample(const AnimationCurve& curve, float time) {
  const auto& keys = curve.keys;
  if (keys.empty()) return glm::vec4(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time; for sorted keys, the end checks above ensure that it
  // exists and has a key before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& after = *next;
  const Keyframe& before = *(next - 1);
  if (curve.property == AnimatedProperty::kActive) return before.value;
  float span = after.time - before.time;
  float share = span > 0 ? (time - before.time) / span : 1.0f;
  return before.value + (after.value - before.value) * share;
}

}  // namespace hemline::engine
