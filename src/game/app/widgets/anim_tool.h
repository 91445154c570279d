#pragma once
// The pop, slide, swing, shake, flip, fade and move animations a panel plays on itself. A
// screen's template puts one on its panel; the screen calls the operation it wants and, where
// there is one, gets a callback when the motion ends. A new animation does not stop one that is
// running; StopAnim and Kill_Anim do.

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace hemline::game {

// Turns `target` round and round, one whole turn clockwise every `seconds_per_turn`: the wait
// spinners and the rotating glows.
engine::Tween SpinForever(engine::Transform& target, float seconds_per_turn);

class AnimTool : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Pops in from nothing with a small overshoot (0.6 s).
  void Play_Open(Callback cb = {});
  // Grows a little, then shrinks to nothing (0.4 s).
  void Play_Close(Callback cb = {});
  // A quicker pop in, whose settle waits a moment (0.6 s).
  void Play_Scale(Callback cb = {});
  // Turns clockwise once every 5 s, for ever.
  void Play_Rotation();
  // Drops in from a screen above, overshooting a little.
  void Play_Up_To_Down(Callback cb = {});
  // Rises away to a screen above.
  void Play_Down_To_Up(Callback cb = {});
  // Slides in from the left edge, and out to it.
  void Play_Left_To_Right(Callback cb = {});
  void Play_Right_To_Left(Callback cb = {});
  // Breathes to 0.8 and back, `loops` half-breaths of 0.5 s.
  void Play_Yoyo(int loops, Callback cb = {});
  // Three wobbles after a short pause.
  void Play_Swing();
  // A squeeze and a wobble, `loops` times (-1: for ever, and then no callback).
  void Play_Yoyo_Swing(int loops, Callback cb = {});
  // Fades every text and image of the panel, inactive ones included, in or out over 0.2 s.
  void Play_FadeIn(Callback cb = {});
  void Play_FadeOut(Callback cb = {});
  // Turns over like a card (0.4 s).
  void PlayFlip(Callback cb = {});
  // A short sideways shake that ends where it began (0.25 s).
  void PlayShake(Callback cb = {});
  // Glides to a world position in 0.2 s.
  void PlayMove(float x, float y, float z, Callback cb = {});
  void PlayMoveAndFlip(float x, float y, float z, Callback cb = {});
  // Jumps the last pop or swing to its end, then stops every other tween of the panel where it is.
  void StopAnim();
  // Stops every tween of the panel where it is.
  void Kill_Anim();

  // The last pop or swing started; inactive before the first.
  engine::Sequence seq;

 private:
  void Fade(float from, float to, Callback cb);
  float Width() const;

 public:
  BOOST_DESCRIBE_CLASS(AnimTool, (engine::Component), (), (), ())
};

}  // namespace hemline::game
