#include "engine/time/frame_clock.h"

#include <algorithm>

namespace hemline::engine {

void FrameClock::Reset(double real_seconds) {
  last_real_ = real_seconds;
  real_now_ = real_seconds;
}

int FrameClock::BeginFrame(double real_seconds) {
  double passed = std::clamp(real_seconds - last_real_, 0.0, kMaxFrameSeconds);
  last_real_ = real_seconds;
  real_now_ = real_seconds;
  ++frame_;
  unscaled_delta_ = passed;
  delta_ = passed * scale_;
  unscaled_now_ += unscaled_delta_;
  now_ += delta_;
  fixed_owed_ += delta_;
  int steps = 0;
  // The small slack keeps 60 frames a second from owing a step one frame late to rounding.
  while (fixed_owed_ + 1e-9 >= kFixedStepSeconds) {
    fixed_owed_ -= kFixedStepSeconds;
    ++steps;
  }
  return steps;
}

}  // namespace hemline::engine
