#pragma once
// Names of described enumerations. An enumeration's member names double as saved-state key parts,
// table values and asset addresses, so they are converted exactly, with no change of case.

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

namespace hemline::serial {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

// The member name of `value`, or the empty text for a value that names no member.
template <DescribedEnum E>
std::string_view EnumName(E value) {
  std::string_view name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (name.empty() && member.value == value) name = member.name;
  });
  return name;
}

// The member called `name` (exact comparison), or none.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  std::optional<E> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!found && name == member.name) found = member.value;
  });
  return found;
}

}  // namespace hemline::serial
