#pragma once
// The mesh of one interface graphic in its rectangle's own space (the space of rect(), pivot at
// the origin), before it is placed on screen.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/draw_list.h"

namespace hemline::engine {

struct UiMesh {
  std::vector<render::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  render::TextureId texture;
  // Stretches of indices drawn with another texture than `texture` (a text whose glyphs sit on
  // two glyph pages); empty when the whole mesh uses `texture`.
  struct Run {
    render::TextureId texture;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };
  std::vector<Run> runs;
  // The texture is fully opaque wherever the mesh samples it, so with opaque vertex colours the
  // mesh hides what lies beneath it.
  bool opaque_texture = false;
  // A rectangle (rect space) that the mesh fills with opaque texels when the rest is not opaque
  // (the centre of a nine-sliced panel).
  std::optional<Rect> opaque_area;

  bool empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    opaque_texture = false;
    opaque_area.reset();
  }
  // Adds a rectangle as two triangles.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max,
               render::Rgba8 colour);
  // Adds one vertex and returns its index.
  std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, render::Rgba8 colour);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace hemline::engine
