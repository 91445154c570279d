#pragma once
// Naming an object the way scripts do: "Class.field.field/child/child". `Class` is the last active
// component of that class in drawing order and `Class[n]` the n-th one from 0; each ".field"
// follows a template-bound reference field (".list[2]" an entry of a list of them), and each
// "/child" a child by name (or, failing that, by index).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hemline::engine {
class Component;
class GameObject;
}  // namespace hemline::engine

namespace hemline::playtest {

struct Resolved {
  engine::GameObject* object = nullptr;  // none when the name leads nowhere
  std::string error;                     // why, when it does
};

Resolved ResolveObject(std::string_view name);

// Active components of class `class_name`, back to front.
std::vector<engine::Component*> ComponentsOfClass(std::string_view class_name);

// A name that leads back to `object`: the nearest screen's class and the children's names.
std::string NameOf(const engine::GameObject& object);

}  // namespace hemline::playtest
