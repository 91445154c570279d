#pragma once
// Where the window's input goes: the finger and the wheel to the interface, typed, composed and
// pasted text and the editing keys to the text field that has the focus. The window is asked for
// input-method text while a field has the focus, with the candidate box placed by the field.

#include "platform/desktop/input_pump.h"

namespace hemline::engine {
class InputDispatcher;
}

namespace hemline::host {

// The one finger that the mouse (or a playtest tap) stands for.
inline constexpr int kMouseFinger = 0;

// Hands one window event to the interface or to the focused text field. Text and keys with no
// field focused are dropped.
void DeliverInput(const platform::desktop::InputEvent& event, engine::InputDispatcher& input);

// Starts the window's text input when a field has taken the focus and stops it when none has;
// called once a frame.
class TextInputFollower {
 public:
  void Follow(platform::desktop::Window& window);

 private:
  bool active_ = false;
};

}  // namespace hemline::host
