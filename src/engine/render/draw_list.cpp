#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

namespace hemline::render {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// How far short of the view's edge a covering rectangle may stop, in clip units: far less than
// half a pixel at any window size, so every pixel centre is still inside it.
constexpr float kCoverSlack = 1e-4f;

struct ClipBox {
  glm::vec2 low{1e30f};
  glm::vec2 high{-1e30f};
};

ClipBox BoxInClip(const glm::mat4& projection, std::span<const Vertex> vertices) {
  ClipBox box;
  for (const Vertex& v : vertices) {
    const glm::vec2 clip(projection * glm::vec4(v.position, 0, 1));
    box.low = glm::min(box.low, clip);
    box.high = glm::max(box.high, clip);
  }
  return box;
}

std::array<Vertex, 4> QuadVertices(const Quad& q) {
  return {{{{q.min.x, q.min.y}, {q.uv_min.x, q.uv_min.y}, q.colour},
           {{q.max.x, q.min.y}, {q.uv_max.x, q.uv_min.y}, q.colour},
           {{q.max.x, q.max.y}, {q.uv_max.x, q.uv_max.y}, q.colour},
           {{q.min.x, q.max.y}, {q.uv_min.x, q.uv_max.y}, q.colour}}};
}

}  // namespace

Rgba8 Premultiplied(glm::vec4 straight) {
  const float a = std::clamp(straight.a, 0.0f, 1.0f);
  return {ToByte(straight.r * a), ToByte(straight.g * a), ToByte(straight.b * a), ToByte(a)};
}

glm::mat4 CanvasProjection() { return glm::ortho(0.0f, kScreenWidth, 0.0f, kScreenHeight); }

glm::mat4 WorldProjection(glm::vec2 centre) {
  const float half_height = kWorldViewHeight / 2;
  const float half_width = half_height * kScreenWidth / kScreenHeight;
  return glm::ortho(centre.x - half_width, centre.x + half_width, centre.y - half_height,
                    centre.y + half_height);
}

void DrawList::BeginPass(const glm::mat4& projection, std::optional<glm::vec4> clear_colour) {
  passes_.push_back({projection, clear_colour, static_cast<std::uint32_t>(commands_.size()), 0});
}

void DrawList::BeginCanvasPass(std::optional<glm::vec4> clear_colour) {
  BeginPass(CanvasProjection(), clear_colour);
}

void DrawList::BeginWorldPass(glm::vec2 camera_centre, std::optional<glm::vec4> clear_colour) {
  BeginPass(WorldProjection(camera_centre), clear_colour);
}

void DrawList::EnsurePass() {
  if (passes_.empty()) BeginCanvasPass();
}

bool DrawList::OffScreen(std::span<const Vertex> vertices) {
  EnsurePass();
  const ClipBox box = BoxInClip(passes_.back().projection, vertices);
  return box.high.x < -1 || box.low.x > 1 || box.high.y < -1 || box.low.y > 1;
}

bool DrawList::CoversView(std::span<const Vertex> vertices,
                          std::span<const std::uint32_t> indices) const {
  if (vertices.size() != 4 || indices.size() != 6) return false;
  const glm::mat4& projection = passes_.back().projection;
  const ClipBox box = BoxInClip(projection, vertices);
  if (box.low.x > -1 + kCoverSlack || box.low.y > -1 + kCoverSlack ||
      box.high.x < 1 - kCoverSlack || box.high.y < 1 - kCoverSlack) {
    return false;
  }
  // Upright: every corner sits on the box's corners, and the two triangles fill it.
  std::array<glm::vec2, 4> corners;
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = glm::vec2(projection * glm::vec4(vertices[i].position, 0, 1));
    const bool on_x = corners[i].x == box.low.x || corners[i].x == box.high.x;
    const bool on_y = corners[i].y == box.low.y || corners[i].y == box.high.y;
    if (!on_x || !on_y) return false;
  }
  float filled = 0;
  for (std::size_t t = 0; t < 6; t += 3) {
    if (indices[t] > 3 || indices[t + 1] > 3 || indices[t + 2] > 3) return false;
    const glm::vec2 a = corners[indices[t]], b = corners[indices[t + 1]],
                    c = corners[indices[t + 2]];
    filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  const float area = (box.high.x - box.low.x) * (box.high.y - box.low.y);
  return std::abs(filled - area) <= area * 1e-4f;
}

float DrawList::ViewShare(std::span<const Vertex> vertices) const {
  const ClipBox box = BoxInClip(passes_.back().projection, vertices);
  const glm::vec2 low = glm::max(box.low, glm::vec2(-1));
  const glm::vec2 high = glm::min(box.high, glm::vec2(1));
  const glm::vec2 size = glm::max(high - low, glm::vec2(0));
  return size.x * size.y / 4;
}

void DrawList::DropAllBefore() {
  const Pass current = passes_.back();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  passes_.clear();
  passes_.push_back({current.projection, current.clear_colour, 0, 0});
}

void DrawList::AddMesh(const DrawState& state, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) {
  if (OffScreen(vertices)) return;
  DrawState clipped = state;
  clipped.stencil = masks_.empty()
                        ? StencilState{}
                        : StencilState{StencilOp::kTest, static_cast<std::uint8_t>(masks_.size())};
  if (clipped.opaque && clipped.blend != BlendMode::kNormal) clipped.opaque = false;
  if (clipped.opaque && masks_.empty() && CoversView(vertices, indices)) DropAllBefore();
  if (clipped.opaque && ViewShare(vertices) < kOpaqueOwnDrawShare) clipped.opaque = false;
  Append(clipped, vertices, indices);
}

void DrawList::AddQuad(const DrawState& state, const Quad& quad) {
  const auto corners = QuadVertices(quad);
  AddMesh(state, corners, kQuadIndices);
}

void DrawList::PushMask(const DrawState& state, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices) {
  DrawState writer = state;
  writer.blend = BlendMode::kNormal;
  writer.opaque = false;
  writer.stencil = {StencilOp::kWriteMask, static_cast<std::uint8_t>(masks_.size() + 1)};
  const auto first_vertex = static_cast<std::uint32_t>(vertices_.size());
  const auto first_index = static_cast<std::uint32_t>(indices_.size());
  Append(writer, vertices, indices);
  masks_.push_back({writer, first_vertex, static_cast<std::uint32_t>(vertices.size()), first_index,
                    static_cast<std::uint32_t>(indices.size())});
}

void DrawList::PushMask(const DrawState& state, const Quad& quad) {
  const auto corners = QuadVertices(quad);
  PushMask(state, corners, kQuadIndices);
}

void DrawList::PopMask() {
  if (masks_.empty()) return;
  const OpenMask mask = masks_.back();
  masks_.pop_back();
  DrawState eraser = mask.state;
  eraser.stencil.op = StencilOp::kEraseMask;
  // The mask's vertices are still in the list; only its indices are repeated.
  const auto first_index = static_cast<std::uint32_t>(indices_.size());
  for (std::uint32_t i = 0; i < mask.index_count; ++i) {
    indices_.push_back(indices_[mask.first_index + i]);
  }
  AppendCommand(eraser, first_index, mask.index_count);
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  passes_.clear();
  masks_.clear();
}

void DrawList::Append(DrawState state, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  EnsurePass();
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const auto first_index = static_cast<std::uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const std::uint32_t index : indices) indices_.push_back(base + index);
  AppendCommand(state, first_index, static_cast<std::uint32_t>(indices.size()));
}

void DrawList::AppendCommand(const DrawState& state, std::uint32_t first_index,
                             std::uint32_t count) {
  EnsurePass();
  Pass& pass = passes_.back();
  // Mask writes never merge: each one must finish before the next tests against it.
  const bool mergeable =
      state.stencil.op == StencilOp::kNone || state.stencil.op == StencilOp::kTest;
  if (pass.command_count > 0 && mergeable) {
    DrawCommand& last = commands_.back();
    if (last.state == state && last.first_index + last.index_count == first_index) {
      last.index_count += count;
      return;
    }
  }
  commands_.push_back({state, first_index, count});
  ++pass.command_count;
}

}  // namespace hemline::render
