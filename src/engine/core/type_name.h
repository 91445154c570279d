#pragma once
// The plain name of a class, without namespaces: "MenuView" for hemline::game::MenuView. Screens,
// singletons and the component registry all go by this name.
//
// A class nested in another cannot be told apart from one in a namespace by its spelled name, so
// two nested classes of the same name would share one. Such a class names itself, outer class
// included, with two members:
//
//   using NamedClass = MonoStub;
//   static constexpr std::string_view kTypeName = "TextureTool.MonoStub";
//
// (NamedClass keeps a derived class from taking its base's name.)

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace hemline::engine {

// The plain class name of a demangled or mangled type name.
std::string PlainTypeName(const std::type_info& type);

template <class T>
concept NamesItself = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
  requires std::is_same_v<typename T::NamedClass, T>;
};

template <class T>
const std::string& TypeName() {
  static const std::string name = [] {
    if constexpr (NamesItself<T>) {
      return std::string(T::kTypeName);
    } else {
      return PlainTypeName(typeid(T));
    }
  }();
  return name;
}

}  // namespace hemline::engine
