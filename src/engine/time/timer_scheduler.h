#pragma once
// One-shot and repeating timers with owners. Timers go on while their owner is inactive and end
// with it when it is freed; a timer never calls into a dead owner.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace hemline::engine {

// Names a timer; 0 names none.
using TimerId = std::uint64_t;

// Which clock a timer follows.
enum class TimerClock {
  kScaled,    // game time: slows, speeds and pauses with the time scale
  kUnscaled,  // frame time before scaling
};

class TimerScheduler {
 public:
  // Calls action once, after this many seconds.
  TimerId After(ObjectId owner, double seconds, std::function<void()> action,
                TimerClock clock = TimerClock::kScaled);
  // Calls action every interval seconds, the first time one interval from now.
  TimerId Every(ObjectId owner, double interval, std::function<void()> action,
                TimerClock clock = TimerClock::kScaled);
  void Cancel(TimerId timer);
  void CancelOwnedBy(ObjectId owner);
  bool IsPending(TimerId timer) const;
  std::size_t count() const;

  // Calls every timer that is due; called once a frame.
  void Step();

 private:
  struct Timer {
    TimerId id = 0;
    ObjectId owner;
    double due = 0;
    double interval = 0;  // 0 for one-shot timers
    TimerClock clock = TimerClock::kScaled;
    std::function<void()> action;
    bool cancelled = false;
  };

  TimerId Add(ObjectId owner, double delay, double interval, std::function<void()> action,
              TimerClock clock);
  double NowOn(TimerClock clock) const;
  void Sweep();

  std::vector<Timer> timers_;
  // Shared by every launch, so an id kept from an earlier one never names a new timer.
  static inline TimerId next_id_ = 1;
  int stepping_ = 0;
};

// Timers as screens use them, on the running engine.
class Timers {
 public:
  static TimerId After(ObjectId owner, double seconds, std::function<void()> action,
                       TimerClock clock = TimerClock::kScaled);
  static TimerId Every(ObjectId owner, double interval, std::function<void()> action,
                       TimerClock clock = TimerClock::kScaled);
  static void Cancel(TimerId timer);
  static void CancelOwnedBy(ObjectId owner);
  static bool IsPending(TimerId timer);
};

}  // namespace hemline::engine
