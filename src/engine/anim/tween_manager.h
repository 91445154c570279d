#pragma once
// Plays the tweens of one engine. Tweens outlive their target's deactivation, but one whose
// target or owner has been freed ends quietly, without its callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_body.h"

namespace hemline::engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween of body over duration seconds; target_object is what killing by target matches.
  Tween Add(std::unique_ptr<TweenBody> body, float duration, ObjectId target_object);
  Sequence AddSequence(ObjectId owner);

  // Moves every playing tween on by one frame.
  void Step(double delta, double unscaled_delta);

  void KillTarget(ObjectId target_object, bool complete);
  void KillOwner(ObjectId owner, bool complete);
  void KillAll(bool complete);
  // Playing tweens (sequences count as one).
  std::size_t count() const;

 private:
  friend class Tween;
  friend class Sequence;
  struct State;

  State* Find(const Tween& tween) const;
  // The live state of a tween of the running engine, or nullptr.
  static State* StateOf(const Tween& tween);
  void MarkDead(State& state);
  Tween Claim(std::unique_ptr<State> state);
  void Kill(State& state, bool complete);
  void GoTo(State& state, double time);
  void GoToParts(State& sequence, double time, bool restarted);
  void ResetToStart(State& state);
  void Finish(State& state);
  bool Ended(const State& state) const;
  void Adopt(State& sequence, const Tween& part, double at);
  void Sweep();

  std::vector<std::unique_ptr<State>> states_;
  std::vector<std::uint32_t> free_;
  int stepping_ = 0;
};

}  // namespace hemline::engine
