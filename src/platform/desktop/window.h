#pragma once
// The desktop window: an SDL window with an OpenGL ES 3.0 context and a stencil buffer, showing
// the 1080 x 1920 logical screen letterboxed at the window's real resolution. Off screen (SDL's
// "offscreen" driver on Mesa) it has the same context and no display, for tests, the playtest
// program and screenshots.

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Window;

namespace hemline::platform::desktop {

struct WindowOptions {
  std::string title = "Hemline";
  glm::ivec2 size{540, 960};  // window points; the logical screen is scaled into it
  bool offscreen = false;     // also chosen by SDL_VIDEODRIVER=offscreen
  bool vsync = true;
};

class Window {
 public:
  // Throws std::runtime_error with one line saying what is missing (no display, no OpenGL ES).
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The framebuffer's size in device pixels, which high-density screens make larger than size().
  glm::ivec2 drawable_size() const;
  glm::ivec2 size() const;  // window points, the units of mouse positions
  // Where the logical screen is drawn inside the framebuffer.
  render::Viewport viewport() const;
  // A window point (y down from the top-left) to logical pixels (y up from the bottom-left).
  // Points on the letterbox bars map outside 0..1080 x 0..1920.
  glm::vec2 ToLogical(glm::vec2 window_point) const;

  void Present();
  bool offscreen() const { return offscreen_; }
  bool minimised() const;

  // Input-method text: starts it with the candidate box near a logical rectangle, or stops it.
  void StartTextInput(glm::vec2 logical_min, glm::vec2 logical_max);
  void StopTextInput();

  std::uint32_t id() const;

 private:
  Window(SDL_Window* window, void* context, bool offscreen);

  SDL_Window* window_;
  void* context_;
  bool offscreen_;
};

}  // namespace hemline::platform::desktop
