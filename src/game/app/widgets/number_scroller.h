#pragma once
// Counts a whole number up (or down) on the text of its own object: the contest score, the
// judging figures, a reward. Set startNumber and endNumber, then StartAnim.

#include <functional>

#include "engine/scene/component.h"

namespace hemline::game {

class NumberScroller : public engine::Component {
 public:
  int startNumber = 0;
  int endNumber = 100;
  float duration = 0.8f;  // seconds

  // Counts from startNumber to endNumber over duration, easing out; then calls callback.
  void StartAnim(std::function<void()> callback = {});

 private:
  void Show(int number);

 public:
  BOOST_DESCRIBE_CLASS(NumberScroller, (engine::Component), (startNumber, endNumber, duration), (),
                       ())
};

}  // namespace hemline::game
