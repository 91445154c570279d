/*
 * Maps progress to an eased share, with each family written once as its In curve and then
 * reshaped. Evaluate answers for both ends first, then picks a curve and uses it as it is, turned
 * round by Out, or joined to its own mirror image by InOut. Bounce is the exception, being written
 * from its Out form.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace hemline::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

// Four arcs of one parabola, each shifted so that it meets the next at 1. The second has its low
// point at t = 1.5 / 2.75, where it gives 0.75, and is 0.25 higher at both edges.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kStep = 2.75f;
  if (t < 1 / kStep) return kScale * t * t;
  if (t < 2 / kStep) {
    t -= 1.5f / kStep;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kStep) {
    t -= 2.25f / kStep;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kStep;
  return kScale * t * t + 0.984375f;
}

// In and InOut from an In curve, so each family is written once.
template <class In>
float InOut(float t, In in) {
  // For quad, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
template <class In>
float Out(float t, In in) {
  return 1 - in(1 - t);
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Some formulas only come near 0 at the start (elastic does), so the exact ends are fixed here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto quad = [](float x) { return Power(x, 2); };
  auto cubic = [](float x) { return Power(x, 3); };
  auto quart = [](float x) { return Power(x, 4); };
  auto quint = [](float x) { return Power(x, 5); };
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  // Out and InOut keep x within 0 to 1, so the root never gets a negative number.
  auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  // Dips below 0 before rising: x = 0.5 gives about -0.088, which Out turns into an overshoot of
  // 1.088.
  auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto back_io = [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; };
  auto elastic = [](float x) {
    // The offset 10.75 puts the sine at -1 when x = 1, so the curve ends at 1; offset and period
    // must change together.
    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * kElasticPeriod);
  };
  auto elastic_io = [](float x) {
    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 11.125f) * kElasticPeriodInOut);
  };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(t, sine);
    case Ease::InOutSine:
      return InOut(t, sine);
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return Out(t, quad);
    case Ease::InOutQuad:
      return InOut(t, quad);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return Out(t, cubic);
    case Ease::InOutCubic:
      return InOut(t, cubic);
    case Ease::InQuart:
      return quart(t);
    case Ease::OutQuart:
      return Out(t, quart);
    case Ease::InOutQuart:
      return InOut(t, quart);
    case Ease::InQuint:
      return quint(t);
    case Ease::OutQuint:
      return Out(t, quint);
    case Ease::InOutQuint:
      return InOut(t, quint);
    case Ease::InExpo:
      return expo(t);
    case Ease::OutExpo:
      return Out(t, expo);
    case Ease::InOutExpo:
      return InOut(t, expo);
    case Ease::InCirc:
      return circ(t);
    case Ease::OutCirc:
      return Out(t, circ);
    case Ease::InOutCirc:
      return InOut(t, circ);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(t, back);
    case Ease::InOutBack:
      return InOut(t, back_io);
    case Ease::InElastic:
      return elastic(t);
    case Ease::OutElastic:
      return Out(t, elastic);
    case Ease::InOutElastic:
      return InOut(t, elastic_io);
    case Ease::InBounce:
      return bounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, bounce);
  }
  return t;
}

}  // namespace hemline::engine
