#pragma once
// A weak reference to a running tween (see tweens.h for making them). Settings are chained and
// take effect before the tween's first frame:
//
//   Tweens::LocalMoveY(panel, 0, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
//
// Once the tween has ended or was killed, the reference reads as inactive and changes nothing.

#include <cstdint>
#include <functional>

#include "engine/anim/ease.h"
#include "engine/core/object.h"

namespace hemline::engine {

enum class LoopType {
  kRestart,      // each loop starts again from the start
  kYoyo,         // every second loop plays backwards
  kIncremental,  // each loop goes on from where the last one ended
};

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // Waits this long before starting (once, not every loop). Start values are read after it.
  Tween& SetDelay(float seconds);
  // Plays this many times; -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::kRestart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given value to the current one, jumping to the given value at once.
  Tween& From(bool relative = false);
  // Follows real frame time instead of game time.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // Ends the tween, without callbacks, when owner is freed.
  Tween& SetOwner(ObjectId owner);
  Tween& OnStart(std::function<void()> action);
  Tween& OnUpdate(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);
  Tween& Pause();
  Tween& Play();

  // Ends the tween; with complete it first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  bool IsActive() const;
  bool IsPlaying() const;
  // The length of one loop, or of all of them (with the delay; -1 for endless loops).
  float Duration(bool include_loops = false) const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenManager;
  Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// Tweens played one after another or side by side as one tween. The parts must be fresh tweens;
// a sequence plays them and they no longer play on their own.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // Plays after everything added so far.
  Sequence& Append(Tween tween);
  // Plays at the same time as the last thing added.
  Sequence& Join(Tween tween);
  // Plays from this time in the sequence.
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> action);
  Sequence& InsertCallback(float at, std::function<void()> action);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

}  // namespace hemline::engine
