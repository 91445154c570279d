/*
 * Appends vertices and triangle indices to a graphic's mesh; what is already there stays, so
 * several shapes can share one mesh.
 */
#include "engine/ui/ui_mesh.h"

namespace hemline::engine {

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max,
                     render::Rgba8 colour) {
  const std::uint32_t first = AddVertex(min, uv_min, colour);
  AddVertex({min.x, max.y}, {uv_min.x, uv_max.y}, colour);
  AddVertex(max, uv_max, colour);
  AddVertex({max.x, min.y}, {uv_max.x, uv_min.y}, colour);
  // Both triangles share the min-max diagonal. In a mesh that already holds 4 vertices, first is 4
  // and the indices are 4, 5, 6 and 6, 7, 4.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

std::uint32_t UiMesh::AddVertex(glm::vec2 position, glm::vec2 uv, render::Rgba8 colour) {
  vertices.push_back({position, uv, colour});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

}  // namespace hemline::engine
