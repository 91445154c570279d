#pragma once
// Where the engine's clock reads real time and the wall clock. The game runs on the system's; a
// replayed run or a test hands in a manual one and moves it on by hand, which also lets a run go
// faster than real time.

#include <chrono>

namespace hemline::engine {

using WallClock = std::chrono::system_clock::time_point;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Real seconds since some fixed start; never goes back.
  virtual double RealSeconds() = 0;
  virtual WallClock Now() = 0;
};

class SystemTimeSource final : public TimeSource {
 public:
  double RealSeconds() override;
  WallClock Now() override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to; the wall clock moves along with it.
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(WallClock start = WallClock{}) : wall_start_(start) {}
  double RealSeconds() override { return seconds_; }
  WallClock Now() override;

  void Advance(double seconds) { seconds_ += seconds; }
  // Moves the wall clock by this much without real time passing (a player changing the date).
  void ShiftWallClock(std::chrono::seconds shift) { wall_start_ += shift; }

 private:
  double seconds_ = 0;
  WallClock wall_start_;
};

}  // namespace hemline::engine
