/*
 * Answers time queries from the current engine's frame clock. Those values change when a frame
 * begins, so code running within one frame sees the same time throughout.
 */
#include "engine/time/time.h"

#include "engine/core/engine.h"
#include "engine/time/frame_clock.h"

namespace hemline::engine {
namespace {
FrameClock& Clock() { return Engine::Current().clock(); }
}  // namespace

float Time::DeltaTime() { return static_cast<float>(Clock().delta()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Clock().unscaled_delta()); }
double Time::Now() { return Clock().now(); }
double Time::UnscaledNow() { return Clock().unscaled_now(); }
double Time::RealNow() { return Clock().real_now(); }
// Asks the time source directly, so two calls in one frame may differ.
WallClock Time::WallNow() { return Engine::Current().time_source().Now(); }
float Time::Scale() { return Clock().scale(); }
// A negative scale becomes 0; this frame's delta is already computed, so the change shows from the
// next frame.
void Time::SetScale(float scale) { Clock().set_scale(scale); }
std::uint64_t Time::FrameCount() { return Clock().frame(); }
float Time::FixedDeltaTime() { return static_cast<float>(FrameClock::kFixedStepSeconds); }

}  // namespace hemline::engine
