/*
 * Opens one SDL window with an OpenGL ES 3.0 context and converts between window points,
 * framebuffer pixels and the logical screen. Open does the work that can fail and passes a
 * finished window and context to the private constructor, so the methods use both without null
 * checks. viewport() letterboxes in framebuffer pixels, for drawing; ToLogical and StartTextInput
 * letterbox in window points, the units SDL uses for the mouse and the text box. Mixing the two
 * shifts positions on high-density screens.
 */
#include "platform/desktop/window.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace hemline::platform::desktop {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

bool WantsOffscreen(const WindowOptions& options) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  return options.offscreen || (driver != nullptr && std::strcmp(driver, kOffscreenDriver) == 0);
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  const bool offscreen = WantsOffscreen(options);
  // SDL picks its video driver while the subsystem starts, so the hint has to be set before
  // SDL_InitSubSystem.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  // With no display SDL falls back to its off-screen driver; a window nobody can see is no window.
  const char* picked = SDL_GetCurrentVideoDriver();
  if (!offscreen && picked && std::strcmp(picked, kOffscreenDriver) == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: set DISPLAY or WAYLAND_DISPLAY, or run on a desktop");
  }
  // The GL driver stays loaded for the rest of the run, so a window opened again (tests, the
  // playtest program) starts at once.
  static const bool driver_loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  // The load runs on the first call that gets this far, and its result is kept for later calls.
  if (!driver_loaded) Fail("no OpenGL ES driver");
  // These attributes apply to windows and contexts made afterwards, so they all come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.x, options.size.y, flags);
  if (window == nullptr) Fail("no window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    SDL_DestroyWindow(window);
    Fail("no OpenGL ES 3.0 context");
  }
  // The size set above is only a request. Creating the context made it current, so this reads what
  // the driver really gave: 8 passes, 0 is refused.
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  if (stencil < 8) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    throw std::runtime_error("the OpenGL ES context has no stencil buffer; masks need one");
  }
  // Off screen there is no display to wait for, so the interval is 0 even when vsync is asked for.
  SDL_GL_SetSwapInterval(options.vsync && !offscreen ? 1 : 0);
  // A quarter of 1080 x 1920 each way, so the smallest window keeps the logical screen's shape.
  SDL_SetWindowMinimumSize(window, 270, 480);
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<Window>(new Window(window, context, offscreen));
}

// Takes ownership of both handles; the destructor releases them, the context before its window.
Window::Window(SDL_Window* window, void* context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {}

Window::~Window() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
}

glm::ivec2 Window::drawable_size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // With no usable framebuffer size, the size in window points stands in for it.
  if (size.x <= 0 || size.y <= 0) return this->size();
  return size;
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

render::Viewport Window::viewport() const {
  const glm::ivec2 pixels = drawable_size();
  return render::LetterboxViewport(pixels.x, pixels.y);
}

// For a 540 x 960 window that the box fills, the point (270, 240) lies 720 above the bottom and
// maps to (540, 1440).
glm::vec2 Window::ToLogical(glm::vec2 window_point) const {
  const glm::ivec2 points = size();
  const render::Viewport box = render::LetterboxViewport(points.x, points.y);
  // The letterbox counts y up from the bottom; window points count it down from the top.
  const float from_bottom = static_cast<float>(points.y) - window_point.y;
  return {(window_point.x - box.x) * render::kScreenWidth / box.width,
          (from_bottom - box.y) * render::kScreenHeight / box.height};
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

// An off-screen window is created hidden, so without the last test it would count as minimised for
// its whole life.
bool Window::minimised() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0 &&
         !offscreen_;
}

// The reverse of ToLogical. SDL wants the top edge with y counted down, hence logical_max.y. With
// the box filling 540 x 960 the scale is 0.5, and (100, 200) to (500, 300) becomes x 50, y 810,
// width 200, height 50.
void Window::StartTextInput(glm::vec2 logical_min, glm::vec2 logical_max) {
  const glm::ivec2 points = size();
  const render::Viewport box = render::LetterboxViewport(points.x, points.y);
  const float scale = static_cast<float>(box.width) / render::kScreenWidth;
  SDL_Rect rect;
  rect.x = static_cast<int>(box.x + logical_min.x * scale);
  rect.y = static_cast<int>(points.y - box.y - logical_max.y * scale);
  rect.w = static_cast<int>((logical_max.x - logical_min.x) * scale);
  rect.h = static_cast<int>((logical_max.y - logical_min.y) * scale);
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::StopTextInput() { SDL_StopTextInput(); }

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace hemline::platform::desktop
