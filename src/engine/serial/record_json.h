#pragma once
// Records to JSON and back from one field list. A record lists its fields once with
// BOOST_DESCRIBE_STRUCT; this writes them in declaration order under their own names and fills them
// back by name. Enumerations are written as numbers (saved records) or as member names (tables).
//
// This header pulls in the JSON library, so include it only from .cpp files: headers that screens
// include expose typed load and save functions instead.

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/enum_names.h"

namespace hemline::serial {

using Json = nlohmann::ordered_json;

enum class EnumForm { Number, Name };

// A value that does not fit its field; `what()` names the field's path.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value && std::is_class_v<T>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

namespace detail {

// A float written in its shortest form, so 0.1f is written 0.1 and reads back as the same float.
inline double ShortestDouble(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = value;
  std::from_chars(text, end, wide);
  return wide;
}

[[noreturn]] inline void Fail(const std::string& path, std::string_view what) {
  throw Error((path.empty() ? std::string("(record)") : path) + ": " + std::string(what));
}

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value, EnumForm form);

template <class T>
void FromJsonValue(const Json& json, T& value, EnumForm form, const std::string& path);

template <class T>
Json ToJsonValue(const T& value, EnumForm form) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::ShortestDouble(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (DescribedEnum<T>) {
      if (form == EnumForm::Name) {
        auto name = EnumName(value);
        if (!name.empty()) return std::string(name);
      }
    }
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJsonValue(item, form));
    return array;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJsonValue(*value, form) : Json(nullptr);
  } else if constexpr (requires(T copy) { copy.OnBeforeSerialize(); }) {
    T copy = value;
    copy.OnBeforeSerialize();
    Json object = Json::object();
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) { object[member.name] = ToJsonValue(copy.*member.pointer, form); });
    return object;
  } else {
    static_assert(DescribedRecord<T>, "describe this record's fields to write it as JSON");
    Json object = Json::object();
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) { object[member.name] = ToJsonValue(value.*member.pointer, form); });
    return object;
  }
}

template <class T>
void FromJsonValue(const Json& json, T& value, EnumForm form, const std::string& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) detail::Fail(path, "expected true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) detail::Fail(path, "expected a number");
    value = static_cast<T>(json.get<double>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) detail::Fail(path, "expected a whole number");
    auto wide = json.get<std::int64_t>();
    if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
      detail::Fail(path, "number out of range");
    value = static_cast<T>(wide);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) detail::Fail(path, "expected a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    using Under = std::underlying_type_t<T>;
    if (json.is_number_integer()) {
      Under number{};
      FromJsonValue(json, number, form, path);
      value = static_cast<T>(number);
    } else if constexpr (DescribedEnum<T>) {
      if (!json.is_string()) detail::Fail(path, "expected a member name");
      auto found = EnumFromName<T>(json.get<std::string>());
      if (!found) detail::Fail(path, "unknown member name \"" + json.get<std::string>() + "\"");
      value = *found;
    } else {
      detail::Fail(path, "expected a number");
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) detail::Fail(path, "expected a list");
    T items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      FromJsonValue(json[i], item, form, path + "[" + std::to_string(i) + "]");
      items.push_back(std::move(item));
    }
    value = std::move(items);
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      value.reset();
    } else {
      value.emplace();
      FromJsonValue(json, *value, form, path);
    }
  } else {
    static_assert(DescribedRecord<T>, "describe this record's fields to read it from JSON");
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    if (json.is_array()) {
      // The short form of a small record such as a vector or a colour: its fields in order.
      if (json.size() != boost::mp11::mp_size<Members>::value)
        detail::Fail(path, "expected " + std::to_string(boost::mp11::mp_size<Members>::value) +
                               " values in order");
      std::size_t i = 0;
      boost::mp11::mp_for_each<Members>([&](auto member) {
        FromJsonValue(json[i], value.*member.pointer, form, path + "[" + std::to_string(i) + "]");
        ++i;
      });
      return;
    }
    if (!json.is_object()) detail::Fail(path, "expected an object");
    boost::mp11::mp_for_each<Members>([&](auto member) {
      auto it = json.find(member.name);
      if (it == json.end()) return;  // an absent member keeps its start value
      std::string inner = path.empty() ? std::string(member.name) : path + "." + member.name;
      FromJsonValue(*it, value.*member.pointer, form, inner);
    });
    if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
  }
}

// The record as one compact JSON text.
template <class T>
std::string ToJson(const T& value, EnumForm form = EnumForm::Number) {
  return ToJsonValue(value, form).dump();
}

// Fills `value` from a JSON text. False, with the reason in `error`, when the text is not JSON or a
// member does not fit its field; `value` may then be partly filled, so callers read into a fresh
// record.
template <class T>
bool FromJson(std::string_view text, T& value, EnumForm form = EnumForm::Number,
              std::string* error = nullptr) {
  try {
    Json json = Json::parse(text);
    FromJsonValue(json, value, form, "");
    return true;
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return false;
  }
}

}  // namespace hemline::serial
