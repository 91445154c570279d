/*
 * Checks that pointer, key, text and paste events end up in the input field that has the focus and
 * nowhere else. Most tests build platform events by hand and pass them through Send, which
 * delivers each one to the engine's input and runs a frame before the result is read. A click has
 * to come first, because text that arrives without a focused field is dropped. The last test
 * starts one step earlier, with SDL's own event queue, and forwards what the pump makes of it.
 */
#include "host/input_routing.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace hemline::host {
namespace {

using platform::desktop::KeyEvent;
using platform::desktop::PasteEvent;
using platform::desktop::PointerEvent;
using platform::desktop::TextEditingEvent;
using platform::desktop::TextInputEvent;

// Two fields lie one above the other on the canvas. The points used by the tests are their
// centres: (400, 150) for field_, which starts at (100, 100) and measures 600 by 100, and (400,
// 450) for other_. Only field_ has a label and a submit handler.
class InputRoutingTest : public engine::testing::UiTest {
 protected:
  InputRoutingTest()
      : field_(Panel("field", canvas_, {100, 100, 600, 100})
                   .gameObject()
                   .AddComponent<engine::InputField>()),
        other_(Panel("other", canvas_, {100, 400, 600, 100})
                   .gameObject()
                   .AddComponent<engine::InputField>()) {
    label_ = &Box("text", field_.gameObject(), {10, 0, 580, 100}).AddComponent<engine::Text>();
    field_.SetTextComponent(label_);
    field_.onSubmit.Add([this](const std::string& value) { submitted_ = value; });
  }

  void Send(const platform::desktop::InputEvent& event) {
    engine::UiWalker::Update();
    DeliverInput(event, engine_->input());
    Frame();
  }
  // A click as the window reports it: the mouse goes down and up on the same spot.
  void Click(glm::vec2 at) {
    Send(PointerEvent{PointerEvent::Kind::kDown, at, true});
    Send(PointerEvent{PointerEvent::Kind::kUp, at, false});
  }

  engine::InputField& field_;
  engine::InputField& other_;
  engine::Text* label_ = nullptr;
  std::string submitted_;
};

TEST_F(InputRoutingTest, TextAndKeysReachOnlyTheFieldThatWasClicked) {
  Send(TextInputEvent{"lost"});  // nothing has the focus yet
  EXPECT_EQ(field_.text(), "");

  Click({400, 150});
  ASSERT_TRUE(field_.isFocused());
  Send(TextInputEvent{"Rosé"});
  // An unfinished composition is drawn in the label but kept out of text(), so code that reads the
  // field never sees half-typed input.
  Send(TextEditingEvent{"ぱ", 1, 0});
  EXPECT_EQ(field_.text(), "Rosé");  // the composition shows but is not yet typed
  EXPECT_EQ(label_->text(), "Roséぱ");
  // The committed text replaces the composition, giving "Roséパ". Backspace then removes that whole
  // character, though it takes three bytes in UTF-8, and leaves "Rosé".
  Send(TextInputEvent{"パ"});
  Send(KeyEvent{KeyEvent::Key::kBackspace});
  Send(KeyEvent{KeyEvent::Key::kHome});
  // The caret is at the start after Home, so the paste goes in front and its line break becomes a
  // space: "La Vie Rosé".
  Send(PasteEvent{"La\nVie "});  // a single-line field joins pasted lines
  Send(KeyEvent{KeyEvent::Key::kEnd});
  Send(TextInputEvent{"!"});
  EXPECT_EQ(field_.text(), "La Vie Rosé!");
  EXPECT_EQ(other_.text(), "");

  Send(KeyEvent{KeyEvent::Key::kEnter});
  EXPECT_EQ(submitted_, "La Vie Rosé!");
  EXPECT_FALSE(field_.isFocused());
  Send(TextInputEvent{"x"});
  EXPECT_EQ(field_.text(), "La Vie Rosé!");
}

TEST_F(InputRoutingTest, ClickingAnotherFieldMovesTheTyping) {
  Click({400, 150});
  Send(TextInputEvent{"a"});
  Click({400, 450});
  EXPECT_TRUE(other_.isFocused());
  Send(TextInputEvent{"b"});
  Send(KeyEvent{KeyEvent::Key::kBack});  // the back key leaves the field
  Send(TextInputEvent{"c"});
  EXPECT_EQ(field_.text(), "a");
  EXPECT_EQ(other_.text(), "b");
}

}  // namespace
}  // namespace hemline::host

namespace hemline::host {
namespace {

// The window's own events, as SDL hands them over, reach the field through the pump.
TEST_F(InputRoutingTest, TheWindowsTextEventsReachTheFocusedField) {
  auto window = platform::desktop::Window::Open({.size = {270, 480}, .offscreen = true});
  platform::desktop::InputPump pump(*window);
  Click({400, 150});
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The events carry the id of the window that the pump was opened on, as real ones would.
  typed.text.windowID = window->id();
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Belle");
  SDL_PushEvent(&typed);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window->id();
  key.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&key);
  // The pump hands the events over in the order they were pushed, so "Belle" is typed before the
  // backspace shortens it to "Bell".
  for (const platform::desktop::InputEvent& event : pump.Poll()) Send(event);
  EXPECT_EQ(field_.text(), "Bell");
}

}  // namespace
}  // namespace hemline::host
