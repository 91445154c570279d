#pragma once
// Runs the routines of one engine. Each routine has an owner; a routine is ended when its owner
// asks, when the owner is deactivated or freed, and it never resumes into a dead owner.

#include <vector>

#include "engine/time/routine.h"

namespace hemline::engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine's first step now and keeps it if it did not end there.
  RoutineId Start(ObjectId owner, Routine routine);
  void Stop(RoutineId routine);
  void StopOwnedBy(ObjectId owner);
  bool IsRunning(RoutineId routine) const;
  std::size_t count() const;

  // Resumes every routine whose wait is over (once the frame clock has moved on).
  void Step();
  // Resumes the routines waiting for the end of the frame.
  void StepEndOfFrame();

 private:
  struct Entry {
    RoutineId id = 0;
    ObjectId owner;
    Routine::Handle handle;
    bool ended = false;
  };

  bool Ready(const RoutineWait& wait) const;
  void StepWhere(bool end_of_frame);
  // Runs one step; true when the routine is over.
  bool Resume(Routine::Handle handle);
  void End(Entry& entry);
  void Sweep();

  std::vector<Entry> entries_;
  // Shared by every launch, so an id kept from an earlier one never names a new routine.
  static inline RoutineId next_id_ = 1;
  int resuming_ = 0;  // frames may not be freed while any routine is mid-step
};

}  // namespace hemline::engine
