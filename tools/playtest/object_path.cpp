/*
 * Turns a script's text path into an object of the running game, and an object back into a
 * readable path. ResolveObject takes its starting component from ComponentsOfClass, then walks
 * step by step: a dot follows a reference field, a slash goes to a child. A path that leads
 * nowhere gives a null object and a message, not an exception. NameOf works the other way,
 * climbing from the object to the nearest view.
 */
#include "object_path.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/app/view/view_base.h"

namespace hemline::playtest {

namespace {

// Drawing order as screens have it: by the order of the screen an object is on, then tree order.
int ScreenOrder(const engine::GameObject& object) {
  const auto* view = object.GetComponentInParent<game::ViewBase>();
  // An object that is on no screen sorts as order 0.
  return view ? view->sortingOrder() : 0;
}

std::optional<std::size_t> Number(std::string_view text) {
  std::size_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "3" gives 3, while "", "3a", "-1" and a value too large for
  // size_t give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "name[3]" into "name" and 3.
std::pair<std::string, std::optional<std::size_t>> SplitIndex(std::string_view part) {
  const auto open = part.find('[');
  // For "name[3]", open is 4 and the size 7, so the index text is 7 - 4 - 2 = 1 character long.
  // back() is reached only once a bracket was found, so part is not empty there.
  if (open == std::string_view::npos || part.back() != ']') return {std::string(part), {}};
  return {std::string(part.substr(0, open)), Number(part.substr(open + 1, part.size() - open - 2))};
}

// The object or component a reference field of `from` (or of a component on its object) names.
engine::Object* FollowField(engine::Component* from, engine::GameObject* object,
                            const std::string& field, std::size_t index) {
  auto follow = [&](engine::Component& component) -> engine::Object* {
    const engine::ComponentType* type = component.type();
    return type && type->get_reference ? type->get_reference(component, field, index) : nullptr;
  };
  // A known component is the only one asked. After a step to a plain object there is none, so its
  // components are tried in order and the first with such a reference wins.
  if (from) return follow(*from);
  for (std::size_t i = 0; i < object->componentCount(); ++i)
    if (engine::Object* found = follow(object->GetComponentAt(i))) return found;
  return nullptr;
}

engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
  // A name goes before a position: "2" means a child called "2" if there is one, otherwise the
  // third child.
  if (engine::GameObject* found = parent.Find(name)) return found;
  if (auto index = Number(name); index && *index < parent.childCount())
    return &parent.GetChild(*index);
  return nullptr;
}

}  // namespace

std::vector<engine::Component*> ComponentsOfClass(std::string_view class_name) {
  std::vector<engine::Component*> found;
  engine::Scenes::ForEachObject(false, [&](engine::GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      engine::Component& component = object.GetComponentAt(i);
      if (component.type() && component.type()->name == class_name && component.enabled())
        found.push_back(&component);
    }
  });
  // The sort is stable, so components on screens of equal order keep the order in which the walk
  // met them.
  std::stable_sort(found.begin(), found.end(), [](engine::Component* a, engine::Component* b) {
    return ScreenOrder(a->gameObject()) < ScreenOrder(b->gameObject());
  });
  return found;
}

Resolved ResolveObject(std::string_view name) {
  // The head runs to the first '.' or '/'.
  const std::size_t head_end = name.find_first_of("./");
  auto [class_name, index] = SplitIndex(name.substr(0, head_end));
  std::vector<engine::Component*> candidates = ComponentsOfClass(class_name);
  if (candidates.empty()) return {nullptr, "no active " + class_name};
  // Without an index the last candidate is taken, the one on the screen with the highest order.
  // The empty check above keeps size() - 1 from wrapping around.
  const std::size_t pick = index.value_or(candidates.size() - 1);
  if (pick >= candidates.size())
    return {nullptr, class_name + " has " + std::to_string(candidates.size()) + " active"};
  engine::Component* component = candidates[pick];
  engine::GameObject* object = &component->gameObject();

  std::size_t at = head_end;
  // In "Panel.button[1]/Label", at is 5 and next is 15, so the first part is the 9 characters
  // "button[1]". The next round takes "Label", and next becomes npos, which ends the loop.
  while (at != std::string_view::npos && at < name.size()) {
    const char step = name[at];
    const std::size_t next = name.find_first_of("./", at + 1);
    const std::string_view part = name.substr(
        at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
    if (step == '.') {
      auto [field, entry] = SplitIndex(part);
      engine::Object* target = FollowField(component, object, field, entry.value_or(0));
      if (!target) return {nullptr, "no object at ." + field + " in " + std::string(name)};
      // A component is remembered so that a following dot asks it alone, and its object is kept
      // for a slash. Anything else is treated as a GameObject, so get_reference must return one of
      // these two kinds.
      if (auto* as_component = dynamic_cast<engine::Component*>(target)) {
        component = as_component;
        object = &as_component->gameObject();
      } else {
        component = nullptr;
        object = static_cast<engine::GameObject*>(target);
      }
    } else {
      engine::GameObject* child = ChildNamed(*object, std::string(part));
      if (!child) return {nullptr, "no child " + std::string(part) + " in " + std::string(name)};
      object = child;
      component = nullptr;
    }
    at = next;
  }
  return {object, ""};
}

std::string NameOf(const engine::GameObject& object) {
  std::vector<std::string> path;
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (const auto* view = at->GetComponent<game::ViewBase>()) {
      std::string name = view->ViewName();
      // Names were gathered from the object upwards, so they are joined in reverse: Label, then
      // Row, under a view gives the view's name followed by "/Row/Label".
      for (auto it = path.rbegin(); it != path.rend(); ++it) name += "/" + *it;
      return name;
    }
    path.push_back(at->name());
  }
  std::string name;
  for (auto it = path.rbegin(); it != path.rend(); ++it) name += (name.empty() ? "" : "/") + *it;
  return name;
}

}  // namespace hemline::playtest
