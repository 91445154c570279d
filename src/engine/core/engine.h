#pragma once
// One launch of the engine: its scenes, clock, chance, routines, timers, tweens and input. Making
// an Engine makes it the current one; destroying it ends every object with its hooks, so one
// process can launch the game many times (each launch a fresh Engine).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace hemline::engine {

class FrameClock;
class TimeSource;
class RandomGenerator;
class RoutineScheduler;
class SceneManager;
class TimerScheduler;
class TweenManager;
class InputDispatcher;

struct EngineOptions {
  std::uint64_t seed = 1;
  // The system clock when empty.
  std::unique_ptr<TimeSource> time_source;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; there must be one.
  static Engine& Current();
  static bool Exists();

  // Runs one frame: input, fixed steps, starts, updates, routines, timers, tweens, late updates,
  // then the destruction and scene loading asked for during the frame. Drawing is separate: it
  // reads the scene after Tick.
  void Tick();
  // Resumes the routines that wait for the end of the frame; the loop calls it once the frame
  // has been drawn (Tick does it first, for a frame that was not).
  void FinishFrame();
  bool ticking() const { return ticking_; }

  FrameClock& clock() { return *clock_; }
  TimeSource& time_source() { return *time_source_; }
  RandomGenerator& random() { return *random_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  TimerScheduler& timers() { return *timers_; }
  TweenManager& tweens() { return *tweens_; }
  InputDispatcher& input() { return *input_; }

  // A component became live and has not started: it starts before the next update.
  void QueueStart(ObjectId component) { start_queue_.push_back(component); }

  // Destruction asked for now takes effect at the end of the frame (at once outside a frame).
  void QueueDestroy(ObjectId id);
  // Carries out queued destruction now.
  void FlushDestroyed();

 private:
  void StartPending();

  std::unique_ptr<TimeSource> time_source_;
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TimerScheduler> timers_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputDispatcher> input_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<ObjectId> destroy_queue_;
  std::vector<ObjectId> start_queue_;
  bool ticking_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace hemline::engine
