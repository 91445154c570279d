#pragma once
// Turns the window's SDL events into the game's input: pointer events in logical pixels (the mouse
// acts as one finger, its wheel scrolls), typed and composed input-method text, paste, the keys a
// text field needs, and what happens to the window.

#include <glm/vec2.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/window.h"

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_MouseButtonEvent;

namespace hemline::platform::desktop {

struct PointerEvent {
  enum class Kind { kDown, kMove, kUp };
  Kind kind;
  glm::vec2 position;  // logical pixels, y up
  bool pressed;        // whether the finger is down (a move without it is a hover)
};

struct ScrollEvent {
  glm::vec2 position;  // where the pointer is, logical pixels
  glm::vec2 delta;     // logical pixels; positive y scrolls content up
};

struct TextInputEvent {
  std::string text;  // UTF-8 text committed by the keyboard or the input method
};

// Text the input method is still composing; empty text ends the composition.
struct TextEditingEvent {
  std::string text;
  int cursor = 0;  // in characters
  int selection_length = 0;
};

struct PasteEvent {
  std::string text;
};

struct KeyEvent {
  enum class Key { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kBack };
  Key key;
};

struct WindowEvent {
  enum class Kind { kMinimised, kRestored, kResized, kQuit };
  Kind kind;
};

using InputEvent = std::variant<PointerEvent, ScrollEvent, TextInputEvent, TextEditingEvent,
                                PasteEvent, KeyEvent, WindowEvent>;

class InputPump {
 public:
  // `window` must outlive the pump.
  explicit InputPump(const Window& window);

  // The events waiting now. While the window is minimised it first sleeps until an event comes
  // (at most `kMinimisedWaitMs`), so a hidden game costs next to no processor time.
  std::vector<InputEvent> Poll();

  bool minimised() const { return minimised_; }
  bool quit_requested() const { return quit_; }

  static constexpr int kMinimisedWaitMs = 250;
  // While minimised, how often it looks for an event during that sleep. Waiting on the event
  // queue itself would wake every millisecond on drivers that cannot block.
  static constexpr int kMinimisedLookMs = 50;
  // Logical pixels one wheel step scrolls.
  static constexpr float kWheelStep = 120;

 private:
  void Handle(const SDL_Event& event, std::vector<InputEvent>& events);
  void HandleWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& events);
  void HandleButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& events);
  // A press never outlives the window's focus: switching away lets go of it where it was.
  void ReleasePress(std::vector<InputEvent>& events);

  const Window& window_;
  bool minimised_ = false;
  bool quit_ = false;
  bool pressed_ = false;
  glm::vec2 last_position_{0, 0};
};

}  // namespace hemline::platform::desktop
