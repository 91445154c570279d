/*
 * Collects a frame's meshes, masks and passes into shared vertex, index and command buffers, and
 * leaves out work that would not be seen. AddMesh drops shapes outside the view, and an opaque
 * shape that covers the view discards all that was drawn before it. PushMask and PopMask nest
 * through a stencil depth equal to the number of open masks. HideBeneath notes rectangles that
 * will be covered, and DropHidden later cuts them out of the quads drawn earlier. DropHidden
 * rewrites the index buffer, so it belongs after all drawing, with every mask closed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/vector_relational.hpp>

namespace hemline::render {
namespace {

std::uint8_t ToByte(float channel) {
  // Rounds to nearest instead of cutting off: 0.5 becomes 127.5 and then 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Two triangles sharing the diagonal from corner 0 to corner 2; anything using it must list its
// corners in the order of QuadVertices.
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Pieces a rectangle may be cut into; past that it is drawn whole.
constexpr std::size_t kMostPieces = 8;

using Box = DrawList::Box;

// What is left of `a` outside `hole`: up to four boxes, or `a` itself when they do not meet.
void Subtract(const Box& a, const Box& hole, std::vector<Box>& out) {
  // The bottom and top strips take the full width and the side pieces only the height between
  // them, so no two overlap. Cutting 4..6 on both axes from a 10 by 10 box leaves 40 + 40 + 8 + 8
  // = 96. A hole that covers the whole box leaves nothing.
  const glm::vec2 low = glm::max(a.min, hole.min);
  const glm::vec2 high = glm::min(a.max, hole.max);
  if (high.x <= low.x || high.y <= low.y) {
    out.push_back(a);
    return;
  }
  if (a.min.y < low.y) out.push_back({a.min, {a.max.x, low.y}});
  if (high.y < a.max.y) out.push_back({{a.min.x, high.y}, a.max});
  if (a.min.x < low.x) out.push_back({{a.min.x, low.y}, {low.x, high.y}});
  if (high.x < a.max.x) out.push_back({{high.x, low.y}, {a.max.x, high.y}});
}

float Overlap(const Box& a, const Box& b) {
  // The clamp to zero matters: two negative sides would otherwise multiply to a positive area.
  const glm::vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), glm::vec2(0));
  return size.x * size.y;
}

// How far short of the view's edge a covering rectangle may stop, in clip units: far less than
// half a pixel at any window size, so every pixel centre is still inside it.
constexpr float kCoverSlack = 1e-4f;

// Starts inside out, so the first vertex sets both corners, and a box of no vertices lies off
// every side of the view.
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
  // Alpha is clamped before it multiplies the colour, so an alpha of 2 counts as 1.
  // Half-transparent pure red becomes 128, 0, 0, 128.
  const float a = std::clamp(straight.a, 0.0f, 1.0f);
  return {ToByte(straight.r * a), ToByte(straight.g * a), ToByte(straight.b * a), ToByte(a)};
}

glm::mat4 CanvasProjection() { return glm::ortho(0.0f, kScreenWidth, 0.0f, kScreenHeight); }

glm::mat4 WorldProjection(glm::vec2 centre) {
  const float half_height = kWorldViewHeight / 2;
  // The width follows from the height by the screen's aspect ratio, so world units stay square.
  const float half_width = half_height * kScreenWidth / kScreenHeight;
  return glm::ortho(centre.x - half_width, centre.x + half_width, centre.y - half_height,
                    centre.y + half_height);
}

void DrawList::BeginPass(const glm::mat4& projection, std::optional<glm::vec4> clear_colour) {
  // The pass starts with no commands at the current end of the list; AppendCommand then counts
  // them up.
  passes_.push_back({projection, clear_colour, static_cast<std::uint32_t>(commands_.size()), 0});
}

void DrawList::BeginCanvasPass(std::optional<glm::vec4> clear_colour) {
  BeginPass(CanvasProjection(), clear_colour);
}

void DrawList::BeginWorldPass(glm::vec2 camera_centre, std::optional<glm::vec4> clear_colour) {
  BeginPass(WorldProjection(camera_centre), clear_colour);
}

void DrawList::EnsurePass() {
  // Drawing before any Begin call goes to a canvas pass.
  if (passes_.empty()) BeginCanvasPass();
}

bool DrawList::OffScreen(std::span<const Vertex> vertices) {
  EnsurePass();
  const ClipBox box = BoxInClip(passes_.back().projection, vertices);
  // Clip space runs from -1 to 1, and a shape that merely touches the edge is kept. A mesh without
  // vertices has an inside-out box and counts as off screen.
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
    // The exact comparisons below work because the box was built from these same products; a
    // turned quad has corners off the box's sides and fails.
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
  // The whole view is 2 by 2 in clip units, hence the 4: a quad over its left half gives 1 * 2 / 4
  // = 0.5.
  return size.x * size.y / 4;
}

void DrawList::DropAllBefore() {
  // Copied because passes_ is cleared below. Earlier passes go too, and the current one becomes
  // the first, keeping its projection and clear colour.
  const Pass current = passes_.back();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  passes_.clear();
  hiders_.clear();
  passes_.push_back({current.projection, current.clear_colour, 0, 0});
}

void DrawList::AddMesh(const DrawState& state, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) {
  // Also makes sure that a pass exists, which CoversView and ViewShare rely on when they read the
  // last one.
  if (OffScreen(vertices)) return;
  DrawState clipped = state;
  // The caller's stencil is replaced: inside two open masks a shape tests for the value 2, outside
  // any mask it has no test.
  clipped.stencil = masks_.empty()
                        ? StencilState{}
                        : StencilState{StencilOp::kTest, static_cast<std::uint8_t>(masks_.size())};
  // Other blend modes mix with what is beneath, so such a shape may not discard or hide anything.
  if (clipped.opaque && clipped.blend != BlendMode::kNormal) clipped.opaque = false;
  // Only with no mask open: a mask could hide part of the shape, and the open mask's stored buffer
  // offsets would point into cleared buffers.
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
  // The first mask writes 1 and one nested in it writes 2, matching the depth AddMesh tests for
  // once the mask is open.
  writer.stencil = {StencilOp::kWriteMask, static_cast<std::uint8_t>(masks_.size() + 1)};
  // Taken before Append, which grows both buffers; PopMask uses the index offset to find the
  // mask's shape again.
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
  // A pop without a matching push does nothing.
  if (masks_.empty()) return;
  const OpenMask mask = masks_.back();
  masks_.pop_back();
  // The eraser keeps the reference value its mask was written with; only the operation changes.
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
  hiders_.clear();
  // The target lists are emptied but not destroyed, so AddTarget can hand them out again with
  // their buffers.
  for (std::size_t i = 0; i < targets_used_; ++i) targets_[i].list.Clear();
  targets_used_ = 0;
}

DrawList& DrawList::AddTarget(TextureId texture, int width, int height, std::uint32_t stamp) {
  if (targets_used_ == targets_.size()) targets_.emplace_back();
  Target& target = targets_[targets_used_++];
  target.texture = texture;
  target.width = width;
  target.height = height;
  target.stamp = stamp;
  target.list.Clear();
  return target.list;
}

std::span<const DrawList::Target> DrawList::targets() const {
  // Slots past the used count are left over from earlier frames and must not be seen.
  return std::span(targets_).first(targets_used_);
}

void DrawList::HideBeneath(glm::vec2 min, glm::vec2 max) {
  // Under a mask only part of the rectangle may be drawn, so what lies beneath could still show.
  if (!masks_.empty()) return;
  EnsurePass();
  const glm::mat4& projection = passes_.back().projection;
  // World units per clip unit, which is half the view's width and height.
  const glm::vec2 units_per_clip(1 / std::abs(projection[0][0]), 1 / std::abs(projection[1][1]));
  // Shrunk by a hundredth of a pixel, so that what is cut around it meets it without a seam.
  const glm::vec2 inset = glm::vec2(0.02f / kScreenWidth, 0.02f / kScreenHeight) * units_per_clip;
  const Box box{glm::min(min, max) + inset, glm::max(min, max) - inset};
  // The share of the view on each axis: a box as wide as half the view gives 0.5. An area below
  // the hiding share is not worth noting.
  const glm::vec2 size = (box.max - box.min) / units_per_clip / 2.0f;
  if (size.x <= 0 || size.y <= 0 || size.x * size.y < kHidingShare) return;
  // Records the current end of the indices: only quads already in the list are cut, so this has to
  // be called before the covering shape is added.
  hiders_.push_back({static_cast<std::uint32_t>(passes_.size() - 1), box.min, box.max,
                     glm::min(min, max), glm::max(min, max),
                     static_cast<std::uint32_t>(indices_.size())});
}

void DrawList::DropHidden() {
  if (hiders_.empty()) return;
  std::vector<std::uint32_t>& kept = kept_indices_;
  kept.clear();
  kept.reserve(indices_.size());
  for (std::uint32_t p = 0; p < passes_.size(); ++p) {
    const Pass& pass = passes_[p];
    for (std::uint32_t c = pass.first_command; c < pass.first_command + pass.command_count; ++c) {
      DrawCommand& command = commands_[c];
      const auto first = static_cast<std::uint32_t>(kept.size());
      // Mask writes draw no colour: what they leave in the stencil must stay whole.
      const bool colour = command.state.stencil.op == StencilOp::kNone ||
                          command.state.stencil.op == StencilOp::kTest;
      const std::uint32_t end = command.first_index + command.index_count;
      std::uint32_t at = command.first_index;
      while (at < end) {
        // After a lone triangle the next six indices are tried again, so a quad that follows it in
        // the same command is still found.
        if (colour && at + 6 <= end && CutQuad(p, at, kept)) {
          at += 6;
          continue;
        }
        const std::uint32_t step = std::min<std::uint32_t>(3, end - at);
        kept.insert(kept.end(), indices_.begin() + at, indices_.begin() + at + step);
        at += step;
      }
      // A command stays even when no index is left, because passes refer to commands by position
      // and count.
      command.first_index = first;
      command.index_count = static_cast<std::uint32_t>(kept.size()) - first;
    }
  }
  // The old indices' buffer becomes the next frame's scratch.
  std::swap(indices_, kept);
  hiders_.clear();
}

// Cuts the noted rectangles out of the quad formed by six indices. True means the six are dealt
// with, as pieces, whole or not at all; false means they form no plain upright rectangle, nothing
// was written, and the caller copies them unchanged.
bool DrawList::CutQuad(std::uint32_t pass, std::uint32_t at, std::vector<std::uint32_t>& out) {
  const std::uint32_t* six = &indices_[at];
  std::array<std::uint32_t, 4> corners{};
  std::size_t count = 0;
  for (int i = 0; i < 6; ++i) {
    if (std::find(corners.begin(), corners.begin() + count, six[i]) != corners.begin() + count)
      continue;
    // Six indices of a quad name four different vertices; a fifth shows two unrelated triangles.
    if (count == 4) return false;
    corners[count++] = six[i];
  }
  if (count != 4) return false;
  Box rect{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (const std::uint32_t c : corners) {
    rect.min = glm::min(rect.min, vertices_[c].position);
    rect.max = glm::max(rect.max, vertices_[c].position);
  }
  if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return false;
  // Upright, one colour, and the texture's u running along x and v along y, so that any piece
  // of it draws exactly the pixels the whole would.
  const Rgba8 colour = vertices_[corners[0]].colour;
  float u[2] = {}, v[2] = {};
  unsigned seen = 0;
  for (const std::uint32_t c : corners) {
    const Vertex& vertex = vertices_[c];
    // Exact comparison is right here, since the rectangle's sides were taken from these positions.
    const int xi = vertex.position.x == rect.min.x ? 0 : vertex.position.x == rect.max.x ? 1 : -1;
    const int yi = vertex.position.y == rect.min.y ? 0 : vertex.position.y == rect.max.y ? 1 : -1;
    if (xi < 0 || yi < 0 || !(vertex.colour == colour)) return false;
    // One bit per corner: bit 0 is left bottom, 1 left top, 2 right bottom, 3 right top. A bit
    // seen twice means two vertices share a corner.
    const unsigned bit = 1u << (xi * 2 + yi);
    if (seen & bit) return false;
    // The mask 3 shifted by 0 or 2 picks the two corners on the same x side, and 5 shifted by 0 or
    // 1 the two on the same y side. Corners on one side must agree on u or v, or the texture does
    // not run along the axes.
    if ((seen & (3u << (xi * 2))) != 0 && u[xi] != vertex.uv.x) return false;
    if ((seen & (5u << yi)) != 0 && v[yi] != vertex.uv.y) return false;
    u[xi] = vertex.uv.x;
    v[yi] = vertex.uv.y;
    seen |= bit;
  }
  float filled = 0;
  for (int t = 0; t < 6; t += 3) {
    const glm::vec2 a = vertices_[six[t]].position, b = vertices_[six[t + 1]].position,
                    c = vertices_[six[t + 2]].position;
    filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  const glm::vec2 size = rect.max - rect.min;
  if (std::abs(filled - size.x * size.y) > size.x * size.y * 1e-4f) return false;

  const glm::mat4& projection = passes_[pass].projection;
  // The clip area of 4 turned back into the pass's units; for the canvas projection this is the
  // screen's width times height.
  const float view_area = 4 / std::abs(projection[0][0] * projection[1][1]);
  // Every quad of every frame comes through here: the pieces reuse the list's own buffers.
  std::vector<Box>& pieces = cut_pieces_;
  std::vector<Box>& left = cut_left_;
  pieces.assign(1, rect);
  bool cut = false;
  for (const Hider& hider : hiders_) {
    // A rectangle counts only in its own pass and only for quads added before it was noted.
    if (hider.pass != pass || hider.before_index <= at) continue;
    const Box hole{hider.min, hider.max};
    // Measured on the whole quad, not on the pieces still left: a small overlap would save fewer
    // pixels than the extra quads are worth.
    if (Overlap(rect, hole) < kWorthCuttingShare * view_area) continue;
    left.clear();
    for (const Box& piece : pieces) Subtract(piece, hole, left);
    // Slivers between the two edges lie wholly under what it draws.
    std::erase_if(left, [&](const Box& piece) {
      return glm::all(glm::greaterThanEqual(piece.min, hider.drawn_min)) &&
             glm::all(glm::lessThanEqual(piece.max, hider.drawn_max));
    });
    std::swap(pieces, left);
    cut = true;
    if (pieces.size() > kMostPieces) break;
  }
  // Nothing has been written yet, so giving up just copies the original six indices.
  if (!cut || pieces.size() > kMostPieces) {
    out.insert(out.end(), six, six + 6);
    return true;
  }
  const auto u_at = [&](float x) {
    // The outer edges return the stored coordinate exactly, free of rounding. Between them it is
    // linear: with x from 0 to 10 and u from 0 to 1, x = 4 gives 0.4.
    if (x == rect.min.x) return u[0];
    if (x == rect.max.x) return u[1];
    return u[0] + (u[1] - u[0]) * (x - rect.min.x) / size.x;
  };
  const auto v_at = [&](float y) {
    if (y == rect.min.y) return v[0];
    if (y == rect.max.y) return v[1];
    return v[0] + (v[1] - v[0]) * (y - rect.min.y) / size.y;
  };
  // New vertices go at the end, so indices already written stay valid. A quad that is fully
  // covered has no pieces and adds nothing.
  for (const Box& piece : pieces) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({piece.min, {u_at(piece.min.x), v_at(piece.min.y)}, colour});
    vertices_.push_back(
        {{piece.max.x, piece.min.y}, {u_at(piece.max.x), v_at(piece.min.y)}, colour});
    vertices_.push_back({piece.max, {u_at(piece.max.x), v_at(piece.max.y)}, colour});
    vertices_.push_back(
        {{piece.min.x, piece.max.y}, {u_at(piece.min.x), v_at(piece.max.y)}, colour});
    for (const std::uint32_t i : kQuadIndices) out.push_back(base + i);
  }
  return true;
}

void DrawList::Append(DrawState state, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  EnsurePass();
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const auto first_index = static_cast<std::uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Mesh indices count from the mesh's own first vertex: with 8 vertices in the list, 0 to 3
  // become 8 to 11.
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
  // The count check keeps a draw from merging into the last command of the previous pass.
  if (pass.command_count > 0 && mergeable) {
    DrawCommand& last = commands_.back();
    // The indices must also follow on directly: a command over 0 to 5 can grow by a draw that
    // starts at 6.
    if (last.state == state && last.first_index + last.index_count == first_index) {
      last.index_count += count;
      return;
    }
  }
  commands_.push_back({state, first_index, count});
  ++pass.command_count;
}

}  // namespace hemline::render
