/*
 * Builds the bodies that read and write one property of a transform, wraps each in a tween of a
 * given duration, and hands it to the TweenManager of the running engine, which keeps and steps
 * it. Single values go through Body, which pairs a getter and a setter around a handle to the
 * target; paths have a body of their own that measures its line when captured. Delayed calls are
 * built as sequences instead. Nothing is stored here between calls, so the kill functions just
 * pass ids on to the manager.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/tween_manager.h"
#include "engine/core/engine.h"
#include "engine/scene/rect_transform.h"

namespace hemline::engine {
namespace {

// Looked up on each call rather than cached, because a newer engine takes over as the current one
// and hands back to the previous one when it ends. An engine must exist: Current asserts it.
TweenManager& Manager() { return Engine::Current().tweens(); }

// Turns each angle's change the short way round.
glm::vec3 ShortestTurn(glm::vec3, glm::vec3 change) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough to
  // land within -180 to 180. A change of 270 becomes -90, and -450 becomes -90 too. Exactly 180 or
  // -180 is left as it is, so a half turn keeps its direction.
  for (int axis = 0; axis < 3; ++axis) {
    float turn = std::fmod(change[axis], 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    change[axis] = turn;
  }
  return change;
}

// Makes a value body for one property. The lambdas capture a handle and not the reference, since
// the tween may outlast the target. An empty adjust leaves the change from start to end as it is.
template <class V, class Target, class Get, class Set>
std::unique_ptr<TweenBody> Body(Target& target, Get get, Set set, V to,
                                std::function<V(V, V)> adjust = {}) {
  Handle<Target> handle = target;
  return std::make_unique<ValueBody<V>>(
      handle.id(), [handle, get] { return get(*handle); },
      [handle, set](const V& value) { set(*handle, value); }, to, std::move(adjust));
}

// Moves along a polyline at an even speed; the first point is where the target starts.
class PathBody final : public TweenBody {
 public:
  // At least one sample per segment, as Curve divides by the resolution. With 1 the curve passes
  // through the given points only, which makes it straight segments.
  PathBody(Transform& target, std::vector<glm::vec3> points, PathType type, int resolution)
      : target_(target),
        points_(std::move(points)),
        type_(type),
        resolution_(std::max(1, resolution)) {}

  // Rebuilds the line from where the target stands now, so moves made between creating the tween
  // and capturing it are taken into account. Neither flag matters to a path. The target is
  // dereferenced here and in Apply without a check, so Alive must hold first.
  void Capture(bool, bool) override {
    std::vector<glm::vec3> through{target_->position()};
    through.insert(through.end(), points_.begin(), points_.end());
    line_ = type_ == PathType::kLinear ? through : Curve(through);
    // lengths_[i] is the distance along the line from its start to line_[i]. Segments of 3 and 4
    // units give 0, 3, 7.
    lengths_.assign(1, 0.0f);
    for (std::size_t i = 1; i < line_.size(); ++i) {
      lengths_.push_back(lengths_.back() + glm::distance(line_[i - 1], line_[i]));
    }
  }

  void Apply(float eased, int) override {
    // With no points given, or all of them where the target already is, there is no length to
    // share out, so the target goes straight to the last point.
    if (line_.size() < 2 || lengths_.back() <= 0) {
      if (!line_.empty()) target_->SetPosition(line_.back());
      return;
    }
    // Progress is clamped, so an ease that overshoots 1 rests at the end of the path instead of
    // running past it. With lengths 0, 3, 7 and a progress of 0.5, along is 3.5, the segment found
    // ends at 7, and share is 0.5 / 4 = 0.125.
    float along = std::clamp(eased, 0.0f, 1.0f) * lengths_.back();
    // The search starts at the second entry so that i - 1 is a valid index even at progress 0.
    auto next = std::lower_bound(lengths_.begin() + 1, lengths_.end(), along);
    if (next == lengths_.end()) next = lengths_.end() - 1;
    auto i = static_cast<std::size_t>(next - lengths_.begin());
    float span = lengths_[i] - lengths_[i - 1];
    // Repeated points make segments of no length; taking their end avoids dividing by zero.
    float share = span > 0 ? (along - lengths_[i - 1]) / span : 1.0f;
    target_->SetPosition(line_[i - 1] + (line_[i] - line_[i - 1]) * share);
  }

  bool Alive() const override { return static_cast<bool>(target_); }

 private:
  // Samples a Catmull-Rom curve through the points, resolution samples per segment.
  std::vector<glm::vec3> Curve(const std::vector<glm::vec3>& through) const {
    // The start goes in once and each segment then adds its samples from step 1, so joints are not
    // doubled. Three points at resolution 10 give 1 + 2 * 10 = 21 entries.
    std::vector<glm::vec3> line{through.front()};
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
      // A segment runs from p1 to p2, with p0 and p3 shaping its bends. The first and last
      // segments lack a neighbour and repeat their own end point for it.
      glm::vec3 p0 = through[i == 0 ? 0 : i - 1];
      glm::vec3 p1 = through[i];
      glm::vec3 p2 = through[i + 1];
      glm::vec3 p3 = through[std::min(i + 2, through.size() - 1)];
      for (int step = 1; step <= resolution_; ++step) {
        float t = static_cast<float>(step) / static_cast<float>(resolution_);
        float t2 = t * t, t3 = t2 * t;
        // At t = 1 the terms cancel to p2, so the curve meets every given point. Equal steps of t
        // are not equal distances, which is why Capture measures the samples.
        line.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t +
                               (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                               (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
      }
    }
    return line;
  }

  Handle<Transform> target_;
  std::vector<glm::vec3> points_;
  PathType type_;
  int resolution_;
  // Filled together by Capture and equal in size; Apply uses one index for both.
  std::vector<glm::vec3> line_;
  std::vector<float> lengths_;
};

}  // namespace

// The makers for transforms pass the id of the game object, not of the transform, so that Kill on
// an object finds them all.
Tween Tweens::Start(std::unique_ptr<TweenBody> body, float duration, ObjectId target_object) {
  return Manager().Add(std::move(body), duration, target_object);
}

Tween Tweens::Move(Transform& target, glm::vec3 to, float duration) {
  auto body = Body<glm::vec3>(
      target, [](Transform& t) { return t.position(); },
      [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::LocalMove(Transform& target, glm::vec3 to, float duration) {
  auto body = Body<glm::vec3>(
      target, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration) {
  auto body = Body<float>(
      target, [](Transform& t) { return t.localPosition().x; },
      [](Transform& t, float x) {
        // The other two axes are read afresh at each write, so tweens of x and y can run on one
        // target without undoing each other.
        glm::vec3 at = t.localPosition();
        t.SetLocalPosition({x, at.y, at.z});
      },
      to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::LocalMoveY(Transform& target, float to, float duration) {
  auto body = Body<float>(
      target, [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float y) {
        glm::vec3 at = t.localPosition();
        t.SetLocalPosition({at.x, y, at.z});
      },
      to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::AnchorMove(RectTransform& target, glm::vec2 to, float duration) {
  auto body = Body<glm::vec2>(
      target, [](RectTransform& t) { return t.anchoredPosition(); },
      [](RectTransform& t, glm::vec2 v) { t.SetAnchoredPosition(v); }, to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::AnchorMoveX(RectTransform& target, float to, float duration) {
  auto body = Body<float>(
      target, [](RectTransform& t) { return t.anchoredPosition().x; },
      [](RectTransform& t, float x) {
        // Reads the current y at each write, leaving it free for another tween.
        t.SetAnchoredPosition({x, t.anchoredPosition().y});
      },
      to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::AnchorMoveY(RectTransform& target, float to, float duration) {
  auto body = Body<float>(
      target, [](RectTransform& t) { return t.anchoredPosition().y; },
      [](RectTransform& t, float y) {
        t.SetAnchoredPosition({t.anchoredPosition().x, y});
      },
      to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::Scale(Transform& target, glm::vec3 to, float duration) {
  auto body = Body<glm::vec3>(
      target, [](Transform& t) { return t.localScale(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::Scale(Transform& target, float to, float duration) {
  return Scale(target, glm::vec3(to), duration);
}

Tween Tweens::ScaleX(Transform& target, float to, float duration) {
  auto body = Body<float>(
      target, [](Transform& t) { return t.localScale().x; },
      [](Transform& t, float x) {
        glm::vec3 scale = t.localScale();
        t.SetLocalScale({x, scale.y, scale.z});
      },
      to);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::Rotate(Transform& target, glm::vec3 to, float duration, RotateMode mode) {
  std::function<glm::vec3(glm::vec3, glm::vec3)> adjust;
  // Only kFast shortens the turn: from 350 to 10 the change of -340 becomes 20. Otherwise adjust
  // stays empty and the full change is turned.
  if (mode == RotateMode::kFast) adjust = ShortestTurn;
  auto body = Body<glm::vec3>(
      target, [](Transform& t) { return t.eulerAngles(); },
      [](Transform& t, glm::vec3 v) { t.SetEulerAngles(v); }, to, adjust);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::LocalRotate(Transform& target, glm::vec3 to, float duration, RotateMode mode) {
  std::function<glm::vec3(glm::vec3, glm::vec3)> adjust;
  if (mode == RotateMode::kFast) adjust = ShortestTurn;
  auto body = Body<glm::vec3>(
      target, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); }, to, adjust);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::Path(Transform& target, std::vector<glm::vec3> points, float duration, PathType type,
                   int resolution) {
  // The points need not include the starting position, as Capture puts it in front.
  auto body = std::make_unique<PathBody>(target, std::move(points), type, resolution);
  return Start(std::move(body), duration, target.gameObject().id());
}

Tween Tweens::DelayedCall(ObjectId owner, float delay, std::function<void()> action,
                          bool ignore_time_scale) {
  // The wait and the callback are two steps of one sequence, so killing the returned tween before
  // the delay is over cancels the call.
  Sequence call = NewSequence(owner);
  call.AppendInterval(delay).AppendCallback(std::move(action));
  call.SetIgnoreTimeScale(ignore_time_scale);
  return call;
}

Sequence Tweens::NewSequence(ObjectId owner) { return Manager().AddSequence(owner); }

void Tweens::Kill(const GameObject& target, bool complete) {
  Manager().KillTarget(target.id(), complete);
}

void Tweens::KillOwnedBy(ObjectId owner, bool complete) { Manager().KillOwner(owner, complete); }

void Tweens::KillAll(bool complete) { Manager().KillAll(complete); }

}  // namespace hemline::engine
