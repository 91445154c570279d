#pragma once
// Draws draw lists with OpenGL ES 3.0. It needs a current context (the desktop window or an
// off-screen one) for its whole life, and mirrors the texture store's pixels into GL textures:
// after each frame it sends a share of the pictures added since (those asked for this frame first),
// and a list that uses one not yet sent (or only partly) sends the rest of it there and then.

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/texture_store.h"

namespace hemline::render {

// A rectangle of the framebuffer in device pixels, from the bottom-left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = static_cast<int>(kScreenWidth);
  int height = static_cast<int>(kScreenHeight);
};

// The largest rectangle of the logical screen's shape that fits a framebuffer, centred in it.
Viewport LetterboxViewport(int framebuffer_width, int framebuffer_height);

class Renderer {
 public:
  // `textures` must outlive the renderer. Throws std::runtime_error when the context cannot
  // build the shaders (no OpenGL ES 3.0).
  explicit Renderer(TextureStore& textures);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the framebuffer bound now. The letterbox bars are cleared to `bars` first.
  void Draw(const DrawList& list, const Viewport& viewport, int framebuffer_width,
            int framebuffer_height, glm::vec4 bars = {0, 0, 0, 1});

  // Draws into an off-screen target of the logical screen's size (1080 x 1920 unless given)
  // and reads it back, first row at the top, with premultiplied alpha as drawn.
  Image DrawToImage(const DrawList& list, int width = static_cast<int>(kScreenWidth),
                    int height = static_cast<int>(kScreenHeight));

  // Frees the GL copies of textures the store no longer holds. Draw does this by itself.
  void CollectReleased();

  // Draw calls issued by the last Draw, for cost figures.
  int last_draw_calls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::render
