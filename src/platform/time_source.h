#pragma once
// The clock a platform service measures its delays and time-outs by: seconds from any fixed start,
// never going back. The game hands in its own real-time source so that a replayed run, driven on
// virtual time, sees the same delays.

#include <chrono>
#include <functional>

namespace hemline::platform {

using TimeSource = std::function<double()>;

// The machine's steady clock, for the real game and for tests that need no virtual time.
inline TimeSource SteadyClock() {
  return [] {
    using Seconds = std::chrono::duration<double>;
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

}  // namespace hemline::platform
