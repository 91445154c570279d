#pragma once
// Easing curves: how a tween's progress (0 to 1) turns into the share of the change applied.
// The default of every tween is OutQuad.

namespace hemline::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,  // overshoot a little past the ends
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share at progress t; 0 at t = 0 and 1 at t = 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace hemline::engine
