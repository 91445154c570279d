#pragma once
// Timed routines: coroutines that a component starts and the frame loop resumes. A timed show
// reads top to bottom:
//
//   Routine Roll() {
//     co_await Seconds(0.5);          // game seconds (follow the time scale)
//     co_await RealSeconds(1);        // real seconds
//     co_await NextFrame();
//     co_await EndOfFrame();          // after this frame has been drawn (for screenshots)
//     co_await WaitUntil([this] { return loaded; });
//     co_await Flash();               // another routine, to its end
//   }
//
// Start one with Component::StartRoutine. A routine never resumes in the frame it suspended in,
// except after EndOfFrame, which resumes once that frame has been drawn.

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace hemline::engine {

// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { kFrame, kScaledTime, kRealTime, kCondition, kRoutine, kEndOfFrame };
  Kind kind = Kind::kFrame;
  std::uint64_t suspended_frame = 0;
  double until = 0;
  std::function<bool()> condition;
  RoutineId routine = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    ObjectId owner;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to its runner.
  Handle Release() {
    Handle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

  // Awaiting a routine runs it, under the same owner, until it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits this many game seconds (scaled by the time scale).
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits this many real seconds, whatever the time scale.
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits until this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, else checks it once a frame.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
};

}  // namespace hemline::engine
