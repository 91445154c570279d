/*
 * Paints a colour gradient across text by rebuilding its mesh. Each glyph quad is cut into bands,
 * one for each pair of neighbouring colour keys, and the vertices at the cuts take their colours
 * from the gradient. Refresh only marks the graphic's vertices dirty; the work is done in
 * ModifyMesh, which replaces the vertices and indices and rescales the runs to match.
 */
#include "game/app/effects/text_gradient_color.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace hemline::game {

namespace {

using render::Rgba8;
using render::Vertex;

constexpr std::size_t kQuadVertices = 4;
constexpr std::uint32_t kQuadIndices = 6;

std::uint8_t Byte(float channel) {
  // Clamped before the cast, since a value outside 0 to 255 would not fit the byte; 0.5 becomes
  // 127.5 and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Rgba8 Premultiplied(const engine::Color& c) { return render::Premultiplied(c.r, c.g, c.b, c.a); }

// The vertex colour times the key colour, channel by channel in 8 bits.
Rgba8 Multiply(Rgba8 vertex, const engine::Color& key) {
  const auto times = [](std::uint8_t a, float b) {
    // Dividing by 256 keeps the product within a byte but falls slightly short of a true multiply:
    // 255 times a white key gives 254.
    return static_cast<std::uint8_t>((a * Byte(b)) / 256);
  };
  return {times(vertex.r, key.r), times(vertex.g, key.g), times(vertex.b, key.b),
          times(vertex.a, key.a)};
}

Rgba8 LerpColour(Rgba8 a, Rgba8 b, float t) {
  const auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
          LerpColour(a.colour, b.colour, t)};
}

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float t, Value Key::*value, Value fallback) {
  if (keys.empty()) return fallback;
  // Keys must be in ascending time, as the search stops at the first one not before t. Outside
  // their range the nearest end key holds.
  if (t <= keys.front().time) return keys.front().*value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives a share of 0.25. A span that is not positive takes
      // the later key's value instead of dividing by it.
      const float share = span > 0 ? (t - keys[i - 1].time) / span : 1;
      if constexpr (std::is_same_v<Value, float>) {
        return keys[i - 1].*value + (keys[i].*value - keys[i - 1].*value) * share;
      } else {
        return engine::Lerp(keys[i - 1].*value, keys[i].*value, share);
      }
    }
  }
  return keys.back().*value;
}

}  // namespace

engine::Color Gradient::Evaluate(float t) const {
  engine::Color c = Sample(colorKeys, t, &ColorKey::color, engine::Color::White());
  // Alpha has its own key list with its own times, so it replaces whatever alpha the colour keys
  // carried.
  c.a = Sample(alphaKeys, t, &AlphaKey::alpha, 1.0f);
  return c;
}

void TextGradientColor::Refresh() {
  if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void TextGradientColor::ModifyMesh(engine::UiMesh& mesh) {
  const auto& keys = gradientColor.colorKeys;
  // The loop below reads four vertices at a time, so a mesh that is not made of whole quads is
  // left as it was.
  if (keys.empty() || mesh.vertices.size() % kQuadVertices != 0) return;
  const auto paint = [this](Vertex& v, const engine::Color& key) {
    v.colour = isMultiplyTextColor ? Multiply(v.colour, key) : Premultiplied(key);
  };
  // A single key paints the character in that one colour rather than hiding it.
  const std::size_t bands = std::max<std::size_t>(keys.size() - 1, 1);
  std::vector<Vertex> out;
  // Each band is two triangles with six vertices of their own: 10 glyphs and three keys need 10 *
  // 2 * 6 = 120.
  out.reserve(mesh.vertices.size() / kQuadVertices * bands * kQuadIndices);
  const auto emit = [&out](const Vertex& a, const Vertex& b, const Vertex& c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
  };
  for (std::size_t q = 0; q < mesh.vertices.size(); q += kQuadVertices) {
    // Glyph quads run bottom-left, top-left, top-right, bottom-right.
    const Vertex& bl = mesh.vertices[q];
    const Vertex& tl = mesh.vertices[q + 1];
    const Vertex& tr = mesh.vertices[q + 2];
    const Vertex& br = mesh.vertices[q + 3];
    // Edge a-b is where the gradient starts and c-d where it ends: top to bottom when vertical,
    // left to right otherwise. These are copies, so painting them leaves the source mesh
    // untouched.
    Vertex a = tl, b = isVertical ? tr : bl, c = isVertical ? bl : tr, d = br;
    paint(a, keys.front().color);
    paint(b, keys.front().color);
    for (std::size_t k = 1; k + 1 < keys.size(); ++k) {
      const float t = keys[k].time;
      const engine::Color key = gradientColor.Evaluate(t);
      Vertex e = LerpVertex(b, d, t);
      Vertex f = LerpVertex(a, c, t);
      if (isMultiplyTextColor) {
        e.colour = Multiply(e.colour, key);
        f.colour = Multiply(f.colour, key);
      } else {
        e.colour = f.colour = Premultiplied(key);
      }
      emit(a, b, e);
      emit(e, f, a);
      // The cut just made becomes the leading edge of the next band, so neighbouring bands meet
      // without a gap.
      a = f;
      b = e;
    }
    paint(c, keys.back().color);
    paint(d, keys.back().color);
    emit(a, b, d);
    emit(d, c, a);
  }
  const auto per_quad = static_cast<std::uint32_t>(bands * kQuadIndices);
  for (auto& run : mesh.runs) {
    // Runs count six indices per quad and must grow with the bands. With three keys per_quad is
    // 12, so a run starting at 12 with 18 indices becomes 24 and 36; unscaled, it would cover the
    // wrong glyphs.
    run.first_index = run.first_index / kQuadIndices * per_quad;
    run.index_count = run.index_count / kQuadIndices * per_quad;
  }
  mesh.vertices = std::move(out);
  mesh.indices.resize(mesh.vertices.size());
  // No vertex is shared between triangles any more, so the indices simply count up.
  for (std::uint32_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = i;
}

}  // namespace hemline::game
