#pragma once
// The one off-screen window, texture store and renderer that every drawing benchmark of the
// program shares, so each figure is measured against the same full-screen quad in the same run.

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window.h"

namespace hemline::bench {

inline constexpr int kWidth = static_cast<int>(render::kScreenWidth);
inline constexpr int kHeight = static_cast<int>(render::kScreenHeight);

struct Stage {
  std::unique_ptr<platform::desktop::Window> window =
      platform::desktop::Window::Open({.size = {kWidth, kHeight}, .offscreen = true});
  render::TextureStore textures;
  render::Renderer renderer{textures};

  static Stage& Get() {
    static Stage stage;
    return stage;
  }

  // Draws the list and waits until the pixels are there.
  void Draw(const render::DrawList& list) {
    renderer.Draw(list, {0, 0, kWidth, kHeight}, kWidth, kHeight);
    glFinish();
  }

  // A patterned texture of that size, every pixel at `alpha`.
  render::TextureId Texture(int w, int h, std::uint8_t alpha) {
    render::Image image = render::MakeImage(w, h);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i] = static_cast<std::uint8_t>(i % 251);
      image.rgba[i + 1] = 120;
      image.rgba[i + 2] = 200;
      image.rgba[i + 3] = alpha;
    }
    render::Premultiply(image);
    return textures.Add(std::move(image));
  }
};

}  // namespace hemline::bench
