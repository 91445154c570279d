/*
 * Converts placements to text and back without keeping any state. The three text functions read an
 * element's transforms and meet in FormatTriple, while ApplyPlacement takes the way back through
 * ParseTriple. OrderByIndex stands apart and changes the order of a layer's children.
 */
#include "game/social/compose/look_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace hemline::game::look_data {

std::string FormatNumber(float value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  // Without a precision argument to_chars writes the shortest digits that read back as the same
  // float, whatever the locale. It adds no terminating zero, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatTriple(glm::vec3 value) {
  return FormatNumber(value.x) + "," + FormatNumber(value.y) + "," + FormatNumber(value.z);
}

std::optional<glm::vec3> ParseTriple(std::string_view text) {
  glm::vec3 out{0};
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    // The third part runs to the end of the text, so "1,2,3,4" leaves "3,4" there and fails the
    // full-length check below.
    const std::size_t comma = i < 2 ? text.find(',', start) : text.size();
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view part = text.substr(start, comma - start);
    // from_chars rejects a leading plus sign, so it is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    float value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars also reads "inf" and "nan", hence the separate finite test.
    if (part.empty() || result.ec != std::errc() || result.ptr != part.data() + part.size() ||
        !std::isfinite(value))
      return std::nullopt;
    out[i] = value;
    start = comma + 1;
  }
  return out;
}

float NormalizedDegrees(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 on the next line.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

std::string PositionText(const engine::GameObject& element) {
  return FormatTriple(element.transform().localPosition());
}

std::string RotationText(const engine::GameObject& element) {
  const glm::vec3 world = element.transform().eulerAngles();
  return FormatTriple(
      {NormalizedDegrees(world.x), NormalizedDegrees(world.y), NormalizedDegrees(world.z)});
}

std::string ScaleText(const engine::GameObject& element) {
  const glm::vec3 own = element.transform().localScale();
  // Only the child's x counts: with a child x of -1, an own scale of 2,2,2 is written as "-2,2,2".
  const float mirror =
      element.childCount() > 0 ? element.GetChild(0).transform().localScale().x : 1.0f;
  return FormatTriple({mirror * own.x, own.y, own.z});
}

void ApplyPlacement(engine::GameObject& element, std::string_view pos, std::string_view rot,
                    std::string_view scale) {
  engine::Transform& transform = element.transform();
  transform.SetLocalScale(ParseTriple(scale).value_or(glm::vec3{1, 1, 1}));
  transform.SetLocalPosition(ParseTriple(pos).value_or(glm::vec3{0}));
  transform.SetLocalEulerAngles(ParseTriple(rot).value_or(glm::vec3{0}));
}

void OrderByIndex(engine::GameObject& layer,
                  const std::vector<std::pair<engine::GameObject*, int>>& indexed) {
  // Null entries and elements under another parent are dropped, since sibling places count only
  // within this layer.
  std::vector<std::pair<engine::GameObject*, int>> sorted;
  for (const auto& entry : indexed)
    if (entry.first && entry.first->parent() == &layer) sorted.push_back(entry);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  // Indexes only rank the elements: 7, 3, 7 give places 1, 0, 2. Filling from the front leaves the
  // places already set undisturbed.
  for (std::size_t i = 0; i < sorted.size(); ++i)
    sorted[i].first->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace hemline::game::look_data
