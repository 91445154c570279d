#pragma once
// Making tweens. Each maker starts a tween at once; it moves on in the tween step of every frame
// from the one it was made in (see tween.h for its settings). A tween of a transform or a graphic
// ends quietly when that is freed; a value tween or a delayed call names an owner and ends with it.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_body.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace hemline::engine {

class Transform;
class RectTransform;

enum class RotateMode {
  kFast,           // the short way round to the end angles
  kFastBeyond360,  // straight to the end angles, turning more than once if need be
};

enum class PathType {
  kLinear,      // straight segments between the points
  kCatmullRom,  // a smooth curve through the points
};

template <class T>
concept Fadable = requires(T& target, float alpha) {
  { target.GetAlpha() } -> std::convertible_to<float>;
  target.SetAlpha(alpha);
};

class Tweens {
 public:
  // World position.
  static Tween Move(Transform& target, glm::vec3 to, float duration);
  static Tween LocalMove(Transform& target, glm::vec3 to, float duration);
  static Tween LocalMoveX(Transform& target, float to, float duration);
  static Tween LocalMoveY(Transform& target, float to, float duration);
  static Tween AnchorMove(RectTransform& target, glm::vec2 to, float duration);
  static Tween AnchorMoveX(RectTransform& target, float to, float duration);
  static Tween AnchorMoveY(RectTransform& target, float to, float duration);
  static Tween Scale(Transform& target, glm::vec3 to, float duration);
  static Tween Scale(Transform& target, float to, float duration);
  static Tween ScaleX(Transform& target, float to, float duration);
  // Euler angles in degrees, world and local.
  static Tween Rotate(Transform& target, glm::vec3 to, float duration,
                      RotateMode mode = RotateMode::kFast);
  static Tween LocalRotate(Transform& target, glm::vec3 to, float duration,
                           RotateMode mode = RotateMode::kFast);
  // Along points in world space, starting from where the target is, at an even speed.
  // resolution is the number of samples per segment of a curved path.
  static Tween Path(Transform& target, std::vector<glm::vec3> points, float duration,
                    PathType type = PathType::kLinear, int resolution = 10);

  // The alpha of anything with GetAlpha and SetAlpha (images, texts, canvas groups).
  template <Fadable T>
  static Tween Fade(T& target, float to, float duration);

  // Any value, read and written through two functions, while owner lives. V is float, int,
  // glm::vec2, glm::vec3 or Color.
  template <class V>
  static Tween To(ObjectId owner, std::function<V()> get, std::function<void(const V&)> set, V to,
                  float duration);

  // Calls action after delay seconds, while owner lives.
  static Tween DelayedCall(ObjectId owner, float delay, std::function<void()> action,
                           bool ignore_time_scale = false);
  // An empty sequence; owner, when given, ends it (and its callbacks) when freed.
  static Sequence NewSequence(ObjectId owner = {});

  // Ends every tween of an object (its transform's and its components' alike).
  static void Kill(const GameObject& target, bool complete = false);
  static void Kill(const Component& target, bool complete = false) {
    Kill(target.gameObject(), complete);
  }
  static void KillOwnedBy(ObjectId owner, bool complete = false);
  // Ends every tween that is playing.
  static void KillAll(bool complete = false);

 private:
  static Tween Start(std::unique_ptr<TweenBody> body, float duration, ObjectId target_object);
};

template <Fadable T>
Tween Tweens::Fade(T& target, float to, float duration) {
  Handle<T> handle = target;
  auto body = std::make_unique<ValueBody<float>>(
      handle.id(), [handle] { return static_cast<float>(handle->GetAlpha()); },
      [handle](const float& alpha) { handle->SetAlpha(alpha); }, to);
  return Start(std::move(body), duration, target.gameObject().id());
}

template <class V>
Tween Tweens::To(ObjectId owner, std::function<V()> get, std::function<void(const V&)> set, V to,
                 float duration) {
  auto body = std::make_unique<ValueBody<V>>(owner, std::move(get), std::move(set), to);
  return Start(std::move(body), duration, owner).SetOwner(owner);
}

}  // namespace hemline::engine
