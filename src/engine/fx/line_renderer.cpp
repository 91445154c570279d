#include "engine/fx/line_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {

namespace {

// Points nearer than this to the one before add no length, and would give no direction.
constexpr float kSamePoint = 0.01f;
// A corner's mitre reaches at most this many half widths out, so a sharp turn stays tidy.
constexpr float kMitreLimit = 2;

glm::vec2 LeftOf(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

// The offset from a point to its ribbon's left edge, for a ribbon `half` wide on each side.
glm::vec2 EdgeOffset(std::span<const glm::vec2> points, std::size_t i, float half) {
  if (i == 0) return LeftOf(points[0], points[1]) * half;
  const glm::vec2 before = LeftOf(points[i - 1], points[i]);
  if (i + 1 == points.size()) return before * half;
  const glm::vec2 after = LeftOf(points[i], points[i + 1]);
  const glm::vec2 sum = before + after;
  if (glm::length(sum) < 1e-4f) return before * half;  // turns straight back
  const glm::vec2 mitre = glm::normalize(sum);
  const float reach = std::min(half / std::max(glm::dot(mitre, before), 1e-4f), half * kMitreLimit);
  return mitre * reach;
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where the style's sprite sits in its texture; the whole (white) texture without one.
void UseSprite(UiMesh& mesh, const std::string& sprite, glm::vec2& uv_min, glm::vec2& uv_max) {
  uv_min = {0, 1};
  uv_max = {1, 0};
  render::SpriteLibrary* sprites = UiServices::Get().sprites;
  if (sprite.empty() || !sprites) return;
  if (auto found = sprites->Find(sprite)) {
    const render::SpriteTexture texture = sprites->Texture(*found);
    mesh.texture = texture.texture;
    uv_min = texture.uv_min;
    uv_max = texture.uv_max;
  }
}

}  // namespace

void BakeRibbon(UiMesh& mesh, std::span<const glm::vec2> points, const RibbonStyle& style,
                const Color& tint) {
  std::vector<glm::vec2> kept;
  kept.reserve(points.size());
  for (glm::vec2 point : points) {
    if (kept.empty() || glm::distance(kept.back(), point) >= kSamePoint) kept.push_back(point);
  }
  if (kept.size() < 2) return;
  std::vector<float> walked(kept.size(), 0);
  for (std::size_t i = 1; i < kept.size(); ++i)
    walked[i] = walked[i - 1] + glm::distance(kept[i - 1], kept[i]);
  const float length = walked.back();

  glm::vec2 uv_min;
  glm::vec2 uv_max;
  UseSprite(mesh, style.sprite, uv_min, uv_max);
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const float t = walked[i] / length;
    const float half = (style.width_start + (style.width_end - style.width_start) * t) / 2;
    const glm::vec2 edge = EdgeOffset(kept, i, half);
    const Color c = Times(Lerp(style.colour_start, style.colour_end, t), tint);
    const render::Rgba8 colour = render::Premultiplied(c.r, c.g, c.b, c.a);
    const float u = uv_min.x + (uv_max.x - uv_min.x) * t;
    mesh.AddVertex(kept[i] + edge, {u, uv_min.y}, colour);
    mesh.AddVertex(kept[i] - edge, {u, uv_max.y}, colour);
  }
  for (std::uint32_t i = 0; i + 1 < kept.size(); ++i) {
    const std::uint32_t left = first + 2 * i;
    mesh.AddTriangle(left, left + 1, left + 3);
    mesh.AddTriangle(left, left + 3, left + 2);
  }
}

// ---- Lines -------------------------------------------------------------------------------------

void LineRenderer::SetPositionCount(int count) {
  points_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0));
  SetVerticesDirty();
}

void LineRenderer::SetPosition(int index, glm::vec3 point) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<std::size_t>(index)] = point;
  SetVerticesDirty();
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0);
  return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::PopulateMesh(UiMesh& mesh, const Rect&, render::Rgba8) {
  mesh.Clear();
  std::vector<glm::vec2> flat(points_.begin(), points_.end());
  BakeRibbon(mesh, flat, style(), Times(GetColor(), tint()));
}

// ---- Trails ------------------------------------------------------------------------------------

double TrailRenderer::Now() const { return unscaled_time ? Time::UnscaledNow() : Time::Now(); }

void TrailRenderer::Clear() {
  points_.clear();
  SetVerticesDirty();
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0);
  return points_[static_cast<std::size_t>(index)].world;
}

void TrailRenderer::OnEnable() {
  Graphic::OnEnable();
  // A trail switched back on starts where its object is, not where it was last seen.
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = Now();
  std::erase_if(points_, [&](const Shed& shed) { return now - shed.born >= time; });
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().world, here) >= min_vertex_distance)
    points_.push_back({here, now});
}

void TrailRenderer::BeforeWalk() {
  // The head follows the object and the tail ages, so a live trail changes every frame.
  if (!points_.empty()) SetVerticesDirty();
}

void TrailRenderer::PopulateMesh(UiMesh& mesh, const Rect&, render::Rgba8) {
  mesh.Clear();
  std::vector<glm::vec2> local;
  local.reserve(points_.size() + 1);
  if (emitting) local.emplace_back(0, 0);  // the head: the object itself
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    local.emplace_back(transform().InverseTransformPoint(it->world));
  BakeRibbon(mesh, local, style(), Times(GetColor(), tint()));
}

}  // namespace hemline::engine
