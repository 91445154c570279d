#pragma once
// The plain name of a class, without namespaces: "MenuView" for hemline::game::MenuView. Screens,
// singletons and the component registry all go by this name.

#include <string>
#include <typeinfo>

namespace hemline::engine {

// The plain class name of a demangled or mangled type name.
std::string PlainTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = PlainTypeName(typeid(T));
  return name;
}

}  // namespace hemline::engine
