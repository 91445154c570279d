/*
 * Runs coroutines as entries in a list, each with an id and an owner. An awaiter records in the
 * promise what its routine waits for, and the stepping passes later compare that record with the
 * clock, a condition or another routine's id, and resume the routine when it is met. Ending a
 * routine only marks its entry; Sweep frees the coroutine frames once no routine is in the middle
 * of a step.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace hemline::engine {
namespace {
// Sums of frame times carry rounding: half a second of 60 frames must count as half a second.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// Returning from here takes the coroutine to its final suspend point, so it counts as finished and
// a routine awaiting it goes on.
void Routine::promise_type::unhandled_exception() {
  log::Error("a routine ended with an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle awaiting) {
  RoutineScheduler& scheduler = Engine::Current().routines();
  // The child's first step runs inside this call. Start takes the handle out of this object, so
  // its destructor no longer frees the frame.
  RoutineId child = scheduler.Start(awaiting.promise().owner, std::move(*this));
  // Returning false resumes the awaiting routine at once, so a child that ends without suspending
  // costs no frame.
  if (!scheduler.IsRunning(child)) return false;
  RoutineWait& wait = awaiting.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::kRoutine;
  wait.routine = child;
  wait.suspended_frame = Time::FrameCount();
  return true;
}

namespace {
void SetWait(Routine::Handle routine, RoutineWait::Kind kind, double until) {
  RoutineWait& wait = routine.promise().wait;
  // Clears what the previous wait left behind, such as its condition and whatever that captured.
  wait = {};
  wait.kind = kind;
  wait.until = until;
  wait.suspended_frame = Time::FrameCount();
}
}  // namespace

void Seconds::await_suspend(Routine::Handle routine) const {
  SetWait(routine, RoutineWait::Kind::kScaledTime, Time::Now() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  SetWait(routine, RoutineWait::Kind::kRealTime, Time::RealNow() + seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
  SetWait(routine, RoutineWait::Kind::kFrame, 0);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  SetWait(routine, RoutineWait::Kind::kEndOfFrame, 0);
  // Between frames, the frame to wait for is the coming one.
  if (!Engine::Current().ticking()) ++routine.promise().wait.suspended_frame;
}

void WaitUntil::await_suspend(Routine::Handle routine) {
  SetWait(routine, RoutineWait::Kind::kCondition, 0);
  routine.promise().wait.condition = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  handle.promise().owner = owner;
  RoutineId id = next_id_++;
  // The entry must be listed before the first step, so that the routine can be found or stopped
  // while it runs.
  entries_.push_back(Entry{id, owner, handle});
  if (Resume(handle)) {
    // The first step may have started other routines and moved the entries, so the entry is looked
    // up again by id.
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [id](const Entry& entry) { return entry.id == id; });
    if (found != entries_.end()) End(*found);
  }
  Sweep();
  return id;
}

bool RoutineScheduler::Resume(Routine::Handle handle) {
  // A count rather than a flag, because a routine that starts another resumes it within its own
  // step.
  ++resuming_;
  handle.resume();
  --resuming_;
  // The final suspend keeps the frame alive after the body ends, and Sweep waits for the count to
  // drop, so done() can still be asked here.
  return handle.done();
}

void RoutineScheduler::End(Entry& entry) { entry.ended = true; }

// A routine may stop itself: the entry is only marked, and the running step goes on to its next
// suspension before the frame is freed.
void RoutineScheduler::Stop(RoutineId routine) {
  for (Entry& entry : entries_) {
    if (entry.id == routine) End(entry);
  }
  Sweep();
}

void RoutineScheduler::StopOwnedBy(ObjectId owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) End(entry);
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId routine) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [routine](const Entry& entry) { return entry.id == routine && !entry.ended; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const Entry& entry) { return !entry.ended; }));
}

// A routine suspended in frame 10 is ready in frame 10 if it waits for the end of the frame, and
// in frame 11 at the earliest otherwise. The frame check comes first, so a condition is not called
// again in the frame it suspended in.
bool RoutineScheduler::Ready(const RoutineWait& wait) const {
  if (wait.kind == RoutineWait::Kind::kEndOfFrame) {
    return Time::FrameCount() >= wait.suspended_frame;
  }
  if (Time::FrameCount() <= wait.suspended_frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::kEndOfFrame:
      return true;
    case RoutineWait::Kind::kFrame:
      return true;
    case RoutineWait::Kind::kScaledTime:
      return Time::Now() + kTimeSlack >= wait.until;
    case RoutineWait::Kind::kRealTime:
      return Time::RealNow() + kTimeSlack >= wait.until;
    case RoutineWait::Kind::kCondition:
      return wait.condition();
    case RoutineWait::Kind::kRoutine:
      return !IsRunning(wait.routine);
  }
  return true;
}

void RoutineScheduler::Step() { StepWhere(false); }

void RoutineScheduler::StepEndOfFrame() { StepWhere(true); }

void RoutineScheduler::StepWhere(bool end_of_frame) {
  // Routines started during this pass land beyond this count; they have already had their first
  // step.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].ended) continue;
    if (!Object::Find(entries_[i].owner)) {
      End(entries_[i]);
      continue;
    }
    Routine::Handle handle = entries_[i].handle;
    const RoutineWait& wait = handle.promise().wait;
    // A child's entry comes after its parent's, so when a child finishes in this pass the parent
    // has already been checked and goes on in a later one.
    if ((wait.kind == RoutineWait::Kind::kEndOfFrame) != end_of_frame || !Ready(wait)) continue;
    // Resuming may start routines, which can move the entries.
    if (Resume(handle)) End(entries_[i]);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (resuming_ > 0) return;
  // The partition is stable to keep live routines in the order they were started, which is the
  // order they resume in.
  auto ended = std::stable_partition(entries_.begin(), entries_.end(),
                                     [](const Entry& entry) { return !entry.ended; });
  std::vector<Routine::Handle> frames;
  for (auto it = ended; it != entries_.end(); ++it) frames.push_back(it->handle);
  // The entries go before the frames are freed, so a destructor that calls back into the scheduler
  // finds a list without them.
  entries_.erase(ended, entries_.end());
  // Freeing a frame runs its locals' destructors, which may stop other routines.
  for (Routine::Handle frame : frames) frame.destroy();
}

}  // namespace hemline::engine
