#pragma once
// What the engine knows of each component type: how to make one, copy its fields and rebind its
// handles when an object tree is copied, and set its fields by name from template text.
//
// A component lists its fields once, inside its class, with Boost.Describe:
//
//   class Badge : public Component {
//     ...
//     Handle<GameObject> m_Icon;
//     int count = 0;
//     BOOST_DESCRIBE_CLASS(Badge, (Component), (m_Icon, count), (), ())
//   };
//
// The lists are base classes, then public, protected and private fields. Listed fields are what a
// copy carries over (everything else starts at its default), what templates may set, and the
// handles that are pointed into the copy. A type without the list copies no fields.

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/type_name.h"
#include "engine/scene/field_text.h"

namespace hemline::engine {

class Component;
class GameObject;

struct ObjectIdHash {
  std::size_t operator()(ObjectId id) const {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
  }
};
// From the id of an original object or component to the id of its copy.
using IdRemap = std::unordered_map<ObjectId, ObjectId, ObjectIdHash>;
// An error message, or nothing on success.
using FieldError = std::optional<std::string>;

struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;  // null when the type needs arguments
  void (*copy_fields)(const Component& from, Component& to) = nullptr;
  void (*remap_handles)(Component& component, const IdRemap& remap) = nullptr;
  FieldError (*set_field)(Component& component, std::string_view field,
                          std::string_view text) = nullptr;
  // Binds a handle field (or appends to a list of handles) to target or to its component of the
  // field's type.
  FieldError (*set_reference)(Component& component, std::string_view field,
                              GameObject& target) = nullptr;
  std::vector<std::string> (*field_names)() = nullptr;
  // What a handle field points to (the index-th entry of a list of handles), or nullptr when the
  // field is not a handle, is empty or its target is gone; for tools that name objects by field.
  Object* (*get_reference)(const Component& component, std::string_view field,
                           std::size_t index) = nullptr;

  template <class T>
  static const ComponentType& Of();
};

// Component types by plain class name, for the template loader. Every type added to an object is
// registered on the way; the game registers the rest before loading templates.
class ComponentRegistry {
 public:
  template <class T>
  static void Register() {
    Add(ComponentType::Of<T>());
  }
  static void Add(const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
};

namespace detail {

template <class T>
struct HandleTraits : std::false_type {};
template <class U>
struct HandleTraits<Handle<U>> : std::true_type {
  using Target = U;
  static constexpr bool kList = false;
};
template <class U>
struct HandleTraits<std::vector<Handle<U>>> : std::true_type {
  using Target = U;
  static constexpr bool kList = true;
};

template <class T, class Visit>
void ForEachField(Visit&& visit) {
  using namespace boost::describe;
  if constexpr (has_describe_members<T>::value) {
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
  }
}

template <class U>
Handle<U> Remapped(const Handle<U>& handle, const IdRemap& remap) {
  auto found = remap.find(handle.id());
  return found == remap.end() ? handle : Handle<U>::FromId(found->second);
}

template <class T>
FieldError SetField(Component& component, std::string_view field, std::string_view text) {
  T& self = static_cast<T&>(component);
  FieldError error = "no field '" + std::string(field) + "' on " + TypeName<T>();
  ForEachField<T>([&](auto member) {
    if (field != member.name) return;
    using Value = std::remove_cvref_t<decltype(self.*member.pointer)>;
    if constexpr (TextParsable<Value>) {
      Value parsed = self.*member.pointer;
      if (ParseFieldText(text, parsed)) {
        self.*member.pointer = std::move(parsed);
        self.FieldsWereSet();
        error.reset();
      } else {
        error = "cannot read '" + std::string(text) + "' as field '" + std::string(field) + "'";
      }
    } else {
      error = "field '" + std::string(field) + "' is not set from text";
    }
  });
  return error;
}

// Deduced, so that these wait for GameObject to be complete.
template <class U, class O>
U* ComponentOf(O& object) {
  return object.template GetComponent<U>();
}
template <class O>
const std::string& NameOf(const O& object) {
  return object.name();
}

template <class T>
FieldError SetReference(Component& component, std::string_view field, GameObject& target) {
  T& self = static_cast<T&>(component);
  FieldError error = "no field '" + std::string(field) + "' on " + TypeName<T>();
  ForEachField<T>([&](auto member) {
    if (field != member.name) return;
    using Value = std::remove_cvref_t<decltype(self.*member.pointer)>;
    if constexpr (HandleTraits<Value>::value) {
      using Target = typename HandleTraits<Value>::Target;
      Target* bound = nullptr;
      if constexpr (std::is_same_v<Target, GameObject>) {
        bound = &target;
      } else {
        bound = ComponentOf<Target>(target);
      }
      if (!bound) {
        error = "'" + NameOf(target) + "' has no " + TypeName<Target>() + " for field '" +
                std::string(field) + "'";
        return;
      }
      if constexpr (HandleTraits<Value>::kList) {
        (self.*member.pointer).push_back(Handle<Target>(bound));
      } else {
        self.*member.pointer = Handle<Target>(bound);
      }
      error.reset();
    } else {
      error = "field '" + std::string(field) + "' does not hold a reference";
    }
  });
  return error;
}

template <class T>
Object* GetReference(const Component& component, std::string_view field, std::size_t index) {
  const T& self = static_cast<const T&>(component);
  Object* found = nullptr;
  ForEachField<T>([&](auto member) {
    if (field != member.name) return;
    using Value = std::remove_cvref_t<decltype(self.*member.pointer)>;
    if constexpr (HandleTraits<Value>::value) {
      if constexpr (HandleTraits<Value>::kList) {
        const auto& list = self.*member.pointer;
        if (index < list.size()) found = Object::Find(list[index].id());
      } else if (index == 0) {
        found = Object::Find((self.*member.pointer).id());
      }
    }
  });
  return found;
}

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType type = [] {
    ComponentType made;
    made.name = TypeName<T>();
    if constexpr (std::is_default_constructible_v<T>) {
      made.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    made.copy_fields = [](const Component& from, Component& to) {
      detail::ForEachField<T>([&](auto member) {
        using Value = std::remove_cvref_t<decltype(static_cast<T&>(to).*member.pointer)>;
        if constexpr (std::is_copy_assignable_v<Value>) {
          static_cast<T&>(to).*member.pointer = static_cast<const T&>(from).*member.pointer;
        }
      });
    };
    made.remap_handles = [](Component& component, const IdRemap& remap) {
      detail::ForEachField<T>([&](auto member) {
        auto& value = static_cast<T&>(component).*member.pointer;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (detail::HandleTraits<Value>::value) {
          if constexpr (detail::HandleTraits<Value>::kList) {
            for (auto& handle : value) handle = detail::Remapped(handle, remap);
          } else {
            value = detail::Remapped(value, remap);
          }
        }
      });
    };
    made.set_field = &detail::SetField<T>;
    made.set_reference = &detail::SetReference<T>;
    made.get_reference = &detail::GetReference<T>;
    made.field_names = [] {
      std::vector<std::string> names;
      detail::ForEachField<T>([&](auto member) { names.emplace_back(member.name); });
      return names;
    };
    return made;
  }();
  static const bool registered = (ComponentRegistry::Add(type), true);
  (void)registered;
  return type;
}

}  // namespace hemline::engine
