#pragma once
// What a tween changes: reads its start value, then applies eased progress. Engine-internal; the
// makers in tweens.h build these.

#include <cmath>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <type_traits>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/handle.h"

namespace hemline::engine {

class TweenBody {
 public:
  virtual ~TweenBody() = default;
  // Reads the start value. With from, the given value becomes the start and the current value
  // the end, and the target jumps to the start.
  virtual void Capture(bool relative, bool from) = 0;
  // Applies eased progress; loop counts completed loops for incremental tweens.
  virtual void Apply(float eased, int loop) = 0;
  // False once what it changes is gone.
  virtual bool Alive() const = 0;
};

// Arithmetic on the values that tweens move.
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

template <class V>
V TweenLerp(const V& start, const V& change, float share) {
  if constexpr (std::is_integral_v<V>) {
    return static_cast<V>(
        std::lround(static_cast<double>(start) + static_cast<double>(change) * share));
  } else {
    return start + change * share;
  }
}

// A value read and written through two functions, while a target lives.
template <class V>
class ValueBody final : public TweenBody {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  // end_change turns the raw change into the change to play (for turning the short way round).
  ValueBody(ObjectId target, Getter get, Setter set, V end,
            std::function<V(V start, V change)> adjust = {})
      : target_(target),
        get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        adjust_(std::move(adjust)) {}

  void Capture(bool relative, bool from) override {
    V now = get_();
    V given = relative ? now + end_ : end_;
    if (from) {
      start_ = given;
      change_ = now - given;
      set_(start_);
    } else {
      start_ = now;
      change_ = given - now;
    }
    if (adjust_ && !relative) change_ = adjust_(start_, change_);
  }
  void Apply(float eased, int loop) override {
    set_(TweenLerp(start_, change_, eased + static_cast<float>(loop)));
  }
  bool Alive() const override { return !target_ || Object::Find(target_) != nullptr; }

 private:
  ObjectId target_;
  Getter get_;
  Setter set_;
  V end_;
  std::function<V(V, V)> adjust_;
  V start_{};
  V change_{};
};

}  // namespace hemline::engine
