/*
 * Keeps timers in a list with absolute due times and, once a frame, calls the actions whose time
 * has come. Cancelling only marks a timer; marked ones are erased when no step is running, so
 * actions may freely add or cancel timers. The static functions pass on to the current engine's
 * scheduler.
 */
#include "engine/time/timer_scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/time/time.h"

namespace hemline::engine {
namespace {
// A repeating timer that fell far behind (a long stall) catches up at most this many times.
constexpr int kMaxCatchUp = 8;
}  // namespace

TimerId TimerScheduler::After(ObjectId owner, double seconds, std::function<void()> action,
                              TimerClock clock) {
  return Add(owner, seconds, 0, std::move(action), clock);
}

TimerId TimerScheduler::Every(ObjectId owner, double interval, std::function<void()> action,
                              TimerClock clock) {
  // Step takes an interval of 0 for a one-shot timer, so an interval of zero or less is stored as
  // a tiny positive one to keep repeating.
  return Add(owner, interval, interval > 0 ? interval : 1e-6, std::move(action), clock);
}

TimerId TimerScheduler::Add(ObjectId owner, double delay, double interval,
                            std::function<void()> action, TimerClock clock) {
  Timer timer;
  timer.id = next_id_++;
  timer.owner = owner;
  timer.due = NowOn(clock) + delay;
  timer.interval = interval;
  timer.clock = clock;
  timer.action = std::move(action);
  timers_.push_back(std::move(timer));
  return timers_.back().id;
}

double TimerScheduler::NowOn(TimerClock clock) const {
  return clock == TimerClock::kScaled ? Time::Now() : Time::UnscaledNow();
}

void TimerScheduler::Cancel(TimerId timer) {
  for (Timer& each : timers_) {
    if (each.id == timer) each.cancelled = true;
  }
  Sweep();
}

void TimerScheduler::CancelOwnedBy(ObjectId owner) {
  for (Timer& each : timers_) {
    if (each.owner == owner) each.cancelled = true;
  }
  Sweep();
}

bool TimerScheduler::IsPending(TimerId timer) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [timer](const Timer& each) { return each.id == timer && !each.cancelled; });
}

std::size_t TimerScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                [](const Timer& each) { return !each.cancelled; }));
}

void TimerScheduler::Step() {
  // Holds Sweep off while actions run, so that index i keeps naming the same timer.
  ++stepping_;
  // Timers added by an action lie beyond this count and wait for the next Step.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With an interval of 0.1, due at 0.1 and the clock at 0.33, this fires three times and leaves
    // the timer due at 0.4. Calls beyond the limit stay owed to the next Step.
    for (int fired = 0; fired < kMaxCatchUp; ++fired) {
      // Fetched anew each turn, since the last action may have grown the list and moved the
      // timers.
      Timer& timer = timers_[i];
      if (timer.cancelled || NowOn(timer.clock) + 1e-9 < timer.due) break;
      // A timer with no owner skips this check and runs until it is cancelled or done.
      if (timer.owner && !Object::Find(timer.owner)) {
        timer.cancelled = true;
        break;
      }
      if (timer.interval > 0) {
        // Counting from the old due time instead of now keeps late frames from making the timer
        // drift. It happens before the action, so a one-shot timer is no longer pending while its
        // own action runs.
        timer.due += timer.interval;
      } else {
        timer.cancelled = true;
      }
      // The action may add timers, so copy it out of the list first.
      std::function<void()> action = timer.action;
      action();
    }
  }
  --stepping_;
  Sweep();
}

void TimerScheduler::Sweep() {
  if (stepping_ > 0) return;
  std::erase_if(timers_, [](const Timer& each) { return each.cancelled; });
}

TimerId Timers::After(ObjectId owner, double seconds, std::function<void()> action,
                      TimerClock clock) {
  return Engine::Current().timers().After(owner, seconds, std::move(action), clock);
}
TimerId Timers::Every(ObjectId owner, double interval, std::function<void()> action,
                      TimerClock clock) {
  return Engine::Current().timers().Every(owner, interval, std::move(action), clock);
}
void Timers::Cancel(TimerId timer) { Engine::Current().timers().Cancel(timer); }
void Timers::CancelOwnedBy(ObjectId owner) { Engine::Current().timers().CancelOwnedBy(owner); }
bool Timers::IsPending(TimerId timer) { return Engine::Current().timers().IsPending(timer); }

}  // namespace hemline::engine
