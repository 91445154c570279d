#pragma once
// An off-screen OpenGL ES 3.0 context for tests that draw. Tests run with SDL's off-screen video
// driver, so no display is needed.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/renderer.h"

namespace hemline::render::testing {

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // Keeps the GL driver loaded until the process ends: unloading it would hide what it still
    // holds from the leak checker, which then reports the driver's own memory.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
  }
  static void TearDownTestSuite() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(context_, nullptr) << "no OpenGL ES 3.0 context: " << SDL_GetError();
    renderer = std::make_unique<Renderer>(textures);
  }

 public:
  // Reads one pixel of a drawn picture; y counts from the top.
  static Rgba8 At(const Image& image, int x, int y) {
    const std::uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

 protected:
  TextureStore textures;
  std::unique_ptr<Renderer> renderer;

 private:
  inline static SDL_Window* window_ = nullptr;
  inline static SDL_GLContext context_ = nullptr;
};

// Channels may differ by a step or two between GPUs and the software renderer.
inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  const auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure()
           << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a
           << "), expected (" << +expected.r << ", " << +expected.g << ", " << +expected.b << ", "
           << +expected.a << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace hemline::render::testing
