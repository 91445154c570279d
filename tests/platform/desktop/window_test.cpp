/*
 * Synthetic SDL events go into the queue and a hidden 540 by 960 window turns them into the
 * program's own input events. The fixture opens the window, builds an input pump on it and drains
 * the queue, so each test sees only what it pushed itself. A test pushes events, calls Poll and
 * checks the kinds, order and number of results, which also shows what was swallowed. Positions
 * are expected in a logical screen of 1080 by 1920 whose y axis points up. One test draws and
 * reads pixels back instead.
 */
#include "platform/desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <variant>

#include "platform/desktop/input_pump.h"

namespace hemline::platform::desktop {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Window::Open({.size = {540, 960}, .offscreen = true});
    pump = std::make_unique<InputPump>(*window);
    pump->Poll();  // whatever opening the window queued
  }

  // SDL copies the event into its queue, so a local variable is enough here.
  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  // The position is in window pixels with y pointing down, as SDL reports it; the tests expect the
  // logical position after Poll.
  void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window->id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->id();
    e.window.event = event;
    Push(e);
  }

  // Members are destroyed in reverse order, so the pump, which is built on the window, goes before
  // it.
  std::unique_ptr<Window> window;
  std::unique_ptr<InputPump> pump;
};

TEST_F(WindowTest, OffscreenContextDrawsTheLetterboxedScreen) {
  EXPECT_TRUE(window->offscreen());
  EXPECT_EQ(window->drawable_size(), glm::ivec2(540, 960));
  // The window has the same 9:16 shape as the logical screen, so the viewport fills it without
  // bars.
  const render::Viewport v = window->viewport();
  EXPECT_EQ(v.width, 540);
  EXPECT_EQ(v.height, 960);

  render::TextureStore textures;
  render::Renderer renderer(textures);
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(1, 0, 0, 1));
  // The quad spans x from 0 to 540, half of the logical width of 1080, over the red the pass
  // starts with.
  list.AddQuad({}, {{0, 0}, {540, 1920}, {0, 1}, {1, 0}, render::Premultiplied(0, 0, 1)});
  renderer.Draw(list, v, 540, 960);
  std::uint8_t left[4] = {};
  std::uint8_t right[4] = {};
  // One window pixel is two logical ones: x 100 is logical 200, inside the blue quad, and x 400 is
  // logical 800, on the red. Both are read before Present because a buffer swap leaves the back
  // buffer undefined.
  glReadPixels(100, 480, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, left);
  glReadPixels(400, 480, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, right);
  window->Present();
  EXPECT_EQ(left[2], 255);  // the blue left half of the logical screen
  EXPECT_EQ(right[0], 255);
}

TEST_F(WindowTest, MouseBecomesOneFingerInLogicalPixels) {
  // The scale is 2 and y is flipped: window (0, 0) is the top left, so its logical y is 1920, and
  // window (54, 960) at the bottom becomes (108, 0).
  EXPECT_EQ(window->ToLogical({0, 0}), glm::vec2(0, 1920));
  EXPECT_EQ(window->ToLogical({270, 480}), glm::vec2(540, 960));

  PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 0);
  PushMouseButton(SDL_MOUSEBUTTONUP, 54, 960);
  const auto events = pump->Poll();
  ASSERT_EQ(events.size(), 2u);
  const auto& down = std::get<PointerEvent>(events[0]);
  EXPECT_EQ(down.kind, PointerEvent::Kind::kDown);
  EXPECT_EQ(down.position, glm::vec2(540, 1920));
  const auto& up = std::get<PointerEvent>(events[1]);
  EXPECT_EQ(up.kind, PointerEvent::Kind::kUp);
  EXPECT_EQ(up.position, glm::vec2(108, 0));
}

// Losing focus must end a held press with an up event at its last position, here (270, 480) or
// logical (540, 960). The real release comes later at (10, 10) and must vanish, or the game would
// see two ups for one down. Exactly two events also means that the focus loss adds none of its
// own.
TEST_F(WindowTest, LosingFocusLetsGoOfAPressOnce) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 480);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushMouseButton(SDL_MOUSEBUTTONUP, 10, 10);  // the late release of the same press
  const auto events = pump->Poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<PointerEvent>(events[0]).kind, PointerEvent::Kind::kDown);
  const auto& up = std::get<PointerEvent>(events[1]);
  EXPECT_EQ(up.kind, PointerEvent::Kind::kUp);
  EXPECT_EQ(up.position, glm::vec2(540, 960));
}

TEST_F(WindowTest, TextCompositionAndPasteArriveAsText) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window->id();
  SDL_strlcpy(text.text.text, "时装", sizeof text.text.text);
  Push(text);
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  edit.edit.windowID = window->id();
  SDL_strlcpy(edit.edit.text, "shi", sizeof edit.edit.text);
  // The start of the edit is what comes back as the cursor, here just after the three letters.
  edit.edit.start = 3;
  Push(edit);
  SDL_Event long_edit{};
  long_edit.type = SDL_TEXTEDITING_EXT;
  long_edit.editExt.windowID = window->id();
  // The composition is 40 bytes long, too much for the 32-byte array of a plain editing event, so
  // SDL has a variant that carries a pointer. Whoever takes that event from the queue must release
  // the text with SDL_free, which is why it is allocated with SDL_strdup and not given as a
  // literal.
  long_edit.editExt.text = SDL_strdup("zhe shi yi ge hen chang de pin yin zu he");
  Push(long_edit);
  SDL_SetClipboardText("copied look");
  SDL_Event paste{};
  paste.type = SDL_KEYDOWN;
  paste.key.windowID = window->id();
  paste.key.keysym.sym = SDLK_v;
  // Ctrl+V must give one paste event holding the clipboard text, and no key event beside it: the
  // four pushes yield four results.
  paste.key.keysym.mod = KMOD_LCTRL;
  Push(paste);

  const auto events = pump->Poll();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(std::get<TextInputEvent>(events[0]).text, "时装");
  EXPECT_EQ(std::get<TextEditingEvent>(events[1]).text, "shi");
  EXPECT_EQ(std::get<TextEditingEvent>(events[1]).cursor, 3);
  EXPECT_EQ(std::get<TextEditingEvent>(events[2]).text, "zhe shi yi ge hen chang de pin yin zu he");
  EXPECT_EQ(std::get<PasteEvent>(events[3]).text, "copied look");
}

TEST_F(WindowTest, MinimisedPumpSleepsInsteadOfSpinning) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  auto events = pump->Poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<WindowEvent>(events[0]).kind, WindowEvent::Kind::kMinimised);
  EXPECT_TRUE(pump->minimised());

  // Wall time and processor time are measured together: a busy loop would pass the wait check but
  // use far more than 50 ms of processor time.
  const auto cpu_before = std::clock();
  const auto started = std::chrono::steady_clock::now();
  pump->Poll();
  const auto waited = std::chrono::steady_clock::now() - started;
  const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  // The 50 ms of slack allows for a timer that wakes slightly early.
  EXPECT_GE(waited, std::chrono::milliseconds(InputPump::kMinimisedWaitMs - 50));
  EXPECT_LT(cpu_ms, 50.0);

  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  events = pump->Poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<WindowEvent>(events[0]).kind, WindowEvent::Kind::kRestored);
  EXPECT_FALSE(pump->minimised());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  pump->Poll();
  EXPECT_TRUE(pump->quit_requested());
}

}  // namespace
}  // namespace hemline::platform::desktop
