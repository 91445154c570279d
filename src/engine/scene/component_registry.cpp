/*
 * Finds component types by name in a map built on first use, so types can register during static
 * initialisation.
 */
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component_type.h"

namespace hemline::engine {
namespace {
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

void ComponentRegistry::Add(const ComponentType& type) {
  auto [at, added] = Types().emplace(type.name, &type);
  // Adding the same object twice is accepted quietly. Only its address is kept, so it must outlive
  // the map.
  if (!added && at->second != &type) {
    log::Error("two component types are named '{}'; templates get the first", type.name);
  }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second;
}

}  // namespace hemline::engine
