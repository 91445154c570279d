/*
 * Drains SDL's event queue once per Poll and translates what it finds into the game's own events,
 * in the order SDL queued them. Handle sorts by event type and passes window and button events to
 * their own handlers, which append to the same list. The pressed flag and last pointer position
 * are shared between them, so a press ends with exactly one up, whether the button is let go or
 * the window loses focus first. The minimised flag, set by window events, decides whether the next
 * Poll waits before draining.
 */
#include "platform/desktop/input_pump.h"

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

namespace hemline::platform::desktop {
namespace {

// Keys that map to nothing are dropped; typed characters arrive as text input events instead.
std::optional<KeyEvent::Key> KeyOf(SDL_Keycode key) {
  using Key = KeyEvent::Key;
  switch (key) {
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::kBack;
    default:
      return std::nullopt;
  }
}

// Three chords count as paste: Ctrl or the GUI key with V, Shift with Insert, and a dedicated
// paste key.
bool IsPaste(const SDL_KeyboardEvent& key) {
  const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return (command && key.keysym.sym == SDLK_v) ||
         ((key.keysym.mod & KMOD_SHIFT) != 0 && key.keysym.sym == SDLK_INSERT) ||
         key.keysym.sym == SDLK_PASTE;
}

std::string Clipboard() {
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  // SDL allocates this text, so it has to go back through SDL_free, not delete.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

InputPump::InputPump(const Window& window) : window_(window) {
  // Touch screens send fingers as mouse events too; the game sees one pointer either way.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions (a Chinese phrase typed in pinyin) arrive whole instead of cut at 32 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

std::vector<InputEvent> InputPump::Poll() {
  std::vector<InputEvent> events;
  SDL_Event e;
  if (minimised_) {
    // With 250 ms in all and 50 ms a look, this makes at most five looks. Peeking leaves the event
    // in the queue, so the loop below still handles it.
    for (int waited = 0; waited < kMinimisedWaitMs; waited += kMinimisedLookMs) {
      SDL_PumpEvents();
      if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) break;
      SDL_Delay(kMinimisedLookMs);
    }
  }
  while (SDL_PollEvent(&e) == 1) Handle(e, events);
  return events;
}

void InputPump::ReleasePress(std::vector<InputEvent>& events) {
  // Losing focus and then minimising both come here; the second call finds no press and adds no
  // second up.
  if (!pressed_) return;
  pressed_ = false;
  SDL_CaptureMouse(SDL_FALSE);
  events.push_back(PointerEvent{PointerEvent::Kind::kUp, last_position_, false});
}

void InputPump::HandleWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& events) {
  const bool gone =
      window.event == SDL_WINDOWEVENT_MINIMIZED || window.event == SDL_WINDOWEVENT_HIDDEN;
  // The release goes first, so the game sees the pointer go up before it hears that it was
  // minimised.
  if (gone || window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleasePress(events);
  if (gone) {
    minimised_ = true;
    events.push_back(WindowEvent{WindowEvent::Kind::kMinimised});
  } else if (window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_SHOWN) {
    // Being shown without having been minimised or hidden before reports nothing.
    if (minimised_) events.push_back(WindowEvent{WindowEvent::Kind::kRestored});
    minimised_ = false;
  } else if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    events.push_back(WindowEvent{WindowEvent::Kind::kResized});
  }
}

void InputPump::HandleButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& events) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (down == pressed_) return;  // an up after the press was already let go
  pressed_ = down;
  last_position_ = window_.ToLogical({button.x, button.y});
  // A finger dragged out of the window is still followed until it lets go.
  SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
  events.push_back(PointerEvent{down ? PointerEvent::Kind::kDown : PointerEvent::Kind::kUp,
                                last_position_, down});
}

void InputPump::Handle(const SDL_Event& e, std::vector<InputEvent>& events) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      events.push_back(WindowEvent{WindowEvent::Kind::kQuit});
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(e.window, events);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(e.button, events);
      break;
    case SDL_MOUSEMOTION:
      // Kept even without a press: ReleasePress has no position of its own and reuses this one.
      last_position_ = window_.ToLogical({e.motion.x, e.motion.y});
      events.push_back(PointerEvent{PointerEvent::Kind::kMove, last_position_, pressed_});
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // A flipped wheel reports reversed signs, so they are turned back. Half a step, preciseY
      // 0.5, scrolls 60 logical pixels; a flipped -0.5 gives the same 60.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      events.push_back(ScrollEvent{
          window_.ToLogical({x, y}),
          {e.wheel.preciseX * kWheelStep * flip, e.wheel.preciseY * kWheelStep * flip}});
      break;
    }
    case SDL_TEXTINPUT:
      events.push_back(TextInputEvent{e.text.text});
      break;
    case SDL_TEXTEDITING:
      events.push_back(TextEditingEvent{e.edit.text, e.edit.start, e.edit.length});
      break;
    case SDL_TEXTEDITING_EXT:
      events.push_back(TextEditingEvent{e.editExt.text != nullptr ? e.editExt.text : "",
                                        e.editExt.start, e.editExt.length});
      // SDL hands over ownership of the extended text with the event. The event pushed above holds
      // its own std::string copy, so freeing comes after it.
      SDL_free(e.editExt.text);
      break;
    case SDL_KEYDOWN:
      if (IsPaste(e.key)) {
        // An empty clipboard produces no event at all, so a PasteEvent always carries text.
        if (std::string text = Clipboard(); !text.empty()) {
          events.push_back(PasteEvent{std::move(text)});
        }
      } else if (const auto key = KeyOf(e.key.keysym.sym)) {
        events.push_back(KeyEvent{*key});
      }
      break;
    default:
      break;
  }
}

}  // namespace hemline::platform::desktop
