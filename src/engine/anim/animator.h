#pragma once
// Plays named states of keyframed clips on an object and its children. On enabling it plays its
// default state (the first when none is named); Play switches state and starts it from the
// beginning. A clip that does not loop holds its last frame and then counts as finished.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hemline::engine {

class Animator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::string default_state;
  bool ignore_time_scale = false;
  // Raised with the state's name when a clip that does not loop reaches its end.
  Event<const std::string&> finished;

  // Starts a state from its beginning; an unknown name is logged and changes nothing.
  void Play(std::string_view state);
  bool HasState(std::string_view state) const;
  // The length of a state's clip in seconds; 0 for an unknown state.
  float GetClipLength(std::string_view state) const;
  // The length of the first state's clip, which screens time their shows by.
  float FirstClipLength() const;

  const std::string& currentState() const { return current_; }
  bool isFinished() const { return finished_; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  const AnimatorState* Find(std::string_view state) const;
  void Apply(const AnimatorState& state, float time);

  std::string current_;
  float time_ = 0;
  bool finished_ = false;

 public:
  BOOST_DESCRIBE_CLASS(Animator, (Component), (states, default_state, ignore_time_scale), (), ())
};

}  // namespace hemline::engine
