#pragma once
// Reading a component field's value from template text. Numbers are written as usual ("0.5"),
// flags as "true"/"false" or "1"/"0", vectors and colours as numbers separated by commas or
// spaces ("0.5, 1"), enumerations by member name or number, and lists of names separated by commas
// ("a, b, c").

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"

namespace hemline::engine {

bool ParseFieldText(std::string_view text, int& value);
bool ParseFieldText(std::string_view text, float& value);
bool ParseFieldText(std::string_view text, double& value);
bool ParseFieldText(std::string_view text, bool& value);
bool ParseFieldText(std::string_view text, std::string& value);
// Each name trimmed; the empty text gives no names.
bool ParseFieldText(std::string_view text, std::vector<std::string>& value);
bool ParseFieldText(std::string_view text, glm::vec2& value);
bool ParseFieldText(std::string_view text, glm::vec3& value);
bool ParseFieldText(std::string_view text, glm::vec4& value);
// "#RRGGBB", "#RRGGBBAA" or three or four numbers from 0 to 1.
bool ParseFieldText(std::string_view text, Color& value);

template <class E>
requires std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value bool
ParseFieldText(std::string_view text, E& value) {
  if (boost::describe::enum_from_string(std::string(text).c_str(), value)) return true;
  int number = 0;
  if (!ParseFieldText(text, number)) return false;
  value = static_cast<E>(number);
  return true;
}

template <class T>
concept TextParsable = requires(std::string_view text, T& value) {
  { ParseFieldText(text, value) } -> std::same_as<bool>;
};

}  // namespace hemline::engine
