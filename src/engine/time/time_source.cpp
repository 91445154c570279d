/*
 * Measures elapsed time on the steady clock, which changes to the system's date do not disturb.
 */
#include "engine/time/time_source.h"

namespace hemline::engine {

double SystemTimeSource::RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

WallClock SystemTimeSource::Now() { return std::chrono::system_clock::now(); }

WallClock ManualTimeSource::Now() {
  // Converting the total each time keeps rounding from adding up.
  return wall_start_ +
         std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds_));
}

}  // namespace hemline::engine
