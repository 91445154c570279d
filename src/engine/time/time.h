#pragma once
// The running engine's clock, as screens read it. All of it comes from one replaceable time
// source (see time_source.h), so a run replays exactly.

#include <cstdint>

#include "engine/time/time_source.h"

namespace hemline::engine {

class Time {
 public:
  // Game seconds of this frame (scaled, and at most a third of a second).
  static float DeltaTime();
  // The same before scaling.
  static float UnscaledDeltaTime();
  // Game seconds since launch, scaled.
  static double Now();
  static double UnscaledNow();
  // Real seconds since launch as the time source reads them.
  static double RealNow();
  static WallClock WallNow();
  static float Scale();
  // 0 pauses everything that follows the time scale; 2 runs it twice as fast.
  static void SetScale(float scale);
  static std::uint64_t FrameCount();
  static float FixedDeltaTime();
};

}  // namespace hemline::engine
