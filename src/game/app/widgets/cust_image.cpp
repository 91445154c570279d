/*
 * Builds the usual image mesh, then overwrites its vertex colours with one computed from hue,
 * saturation and value, and adds the scan line as a further quad. Changing the colour through
 * SetHsv marks the vertices dirty, so that the mesh is built again with it.
 */
#include "game/app/widgets/cust_image.h"

#include <algorithm>
#include <cmath>

namespace hemline::game {

namespace {

std::uint8_t Channel(float value) {
  // Clamping first keeps the product within a byte; 0.5 gives 127.5, which rounds to the even 128.
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

render::Rgba8 CustImage::HsvColour(float h, float s, float v) {
  h = std::clamp(h, 0.0f, 1.0f);
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  const float sector = h * 6;
  // A hue of 1 gives sector 6, which wraps to 0, so both ends of the range are the same red. Hue
  // 0.5 at full saturation and value gives index 3 with f = 0, hence r = 0, g = 1, b = 1: cyan.
  const int index = static_cast<int>(std::floor(sector)) % 6;
  const float f = sector - std::floor(sector);
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  float r = v, g = t, b = p;
  switch (index) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return {Channel(r), Channel(g), Channel(b), 255};
}

void CustImage::SetHsv(float h, float s, float v) {
  hue = h;
  saturation = s;
  value = v;
  SetVerticesDirty();
}

void CustImage::SetMaskMaterial(std::optional<render::Material> material) {
  maskMaterial = std::move(material);
  // The material is remembered either way but applied only when the shader kinds match; an empty
  // one leaves the current material in place.
  if (maskMaterial && maskMaterial->shader().kind() == this->material().shader().kind()) {
    SetMaterial(*maskMaterial);
  }
}

void CustImage::PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) {
  Image::PopulateMesh(mesh, rect, colour);
  const render::Rgba8 flat = HsvColour(hue, saturation, value);
  for (render::Vertex& vertex : mesh.vertices) vertex.colour = flat;
  // The line is added after the recolouring loop, which would otherwise paint it in the flat
  // colour too.
  if (scanLineColor.a <= 0) return;
  const render::Rgba8 line =
      render::Premultiplied(scanLineColor.r, scanLineColor.g, scanLineColor.b, scanLineColor.a);
  const float y = rect.y;
  const std::uint32_t first = mesh.AddVertex({0, y}, {0, 0}, line);
  mesh.AddVertex({rect.width, y}, {0, 0}, line);
  mesh.AddVertex({rect.width, y + kScanLineThickness}, {0, 0}, line);
  mesh.AddVertex({0, y + kScanLineThickness}, {0, 0}, line);
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace hemline::game
