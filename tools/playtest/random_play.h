#pragma once
// Random play for playtest's `monkey` and `home` commands. Every step it takes is a command line,
// done by the driver just as a line of a script would be, so that the lines a failure lists
// replay it exactly.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "answers.h"
#include "engine/ui/ui_walker.h"
#include "game/data/enums.h"

namespace hemline::playtest {

// What random play needs of the driver: to run a command line, and to let one frame pass.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void Do(const std::string& line) = 0;
  virtual void Frame() = 0;
};

class RandomPlay {
 public:
  // The chance is drawn from the run's seed once and goes on across commands and restarts, so
  // each stretch of play differs from the last.
  RandomPlay(Driver& driver, std::uint64_t seed) : driver_(driver), chance_(seed) {}

  // Random taps on what can be tapped, drags, typing, the back key and waits.
  Json Monkey(int steps);

  // Taps its way back to the city map within `taps` taps, as a player looking for the way out
  // would: a control named as a way out (close, back, confirm...) when one shows, else any
  // control. While a tutorial step holds the screen it does what the tutorial asks instead, and
  // those taps are not counted against `taps`. Fails, naming the screens it was left on, when the
  // map cannot be reached.
  Json Home(int taps);

 private:
  // What the tutorial points at, as the one control to follow it on, and its gesture.
  struct Guided {
    engine::TapTarget target;
    game::GuideType gesture = game::GuideType::Click;
  };

  // One random step of `monkey`, as its command line.
  std::string MonkeyStep(const Json& targets);
  // The control `home` taps next: a way back or out when one shows, by chance.
  Json HomeTarget(const Json& targets);
  std::optional<Guided> GuidedTarget();
  // The command line that does what the tutorial asks at its target: a tap, or a swipe across it
  // the way its hand moves.
  std::string FollowGuide(const Guided& guided) const;
  // What can be tapped now, after running frames while nothing can (at most 30 s).
  Json WaitForTargets(const std::vector<std::string>& done);
  const Json& Pick(const Json& choices);
  // Does the line and keeps it for the replay.
  void Take(std::vector<std::string>& done, const std::string& line);

  Driver& driver_;
  std::mt19937_64 chance_;
};

}  // namespace hemline::playtest
