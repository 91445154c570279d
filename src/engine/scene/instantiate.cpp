/*
 * Copies an object tree in three steps. CopyTree builds inactive objects with matching components
 * and records old and new ids in the remap, then Instantiate fills in the fields and redirects
 * handles, and ActivateAsOriginal switches the finished tree on. The order matters, because a
 * handle may point to a component that is copied later.
 */
#include "engine/scene/instantiate.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace hemline::engine {
namespace {

constexpr const char* kCloneSuffix = "(Clone)";

struct Copied {
  const Component* original;
  Component* copy;
};

// Builds the copy inactive, so that no hook runs before every handle points into it.
GameObject& CopyTree(const GameObject& original, GameObject* parent, IdRemap& remap,
                     std::vector<Copied>& components) {
  TransformKind kind = original.rectTransform() ? TransformKind::kRect : TransformKind::kPlain;
  GameObject& copy = GameObject::Create(original.name(), parent, kind);
  copy.SetActive(false);
  copy.SetLayer(original.layer());
  copy.SetTag(original.tag());
  remap[original.id()] = copy.id();
  // Create has already made the transform, so it is paired by hand and the loop starts at 1.
  remap[original.transform().id()] = copy.transform().id();
  components.push_back({&original.transform(), &copy.transform()});
  for (std::size_t i = 1; i < original.componentCount(); ++i) {
    const Component& source = original.GetComponentAt(i);
    const ComponentType* type = source.type();
    if (!type || !type->create) {
      log::Error("'{}' has a component that cannot be copied", original.name());
      // Only this component is left out; the rest of the tree is still copied.
      continue;
    }
    Component& made = copy.AddComponentInstance(type->create(), type);
    made.SetEnabled(source.enabled());
    remap[source.id()] = made.id();
    components.push_back({&source, &made});
  }
  for (std::size_t i = 0; i < original.childCount(); ++i) {
    CopyTree(original.GetChild(i), &copy, remap, components);
  }
  return copy;
}

void ActivateAsOriginal(const GameObject& original, GameObject& copy) {
  for (std::size_t i = 0; i < original.childCount(); ++i) {
    // Children go first, while the copy's root is still inactive, so this only sets their own
    // flags. The root's SetActive then runs the hooks in one walk, parents before children.
    ActivateAsOriginal(original.GetChild(i), copy.GetChild(i));
  }
  copy.SetActive(original.activeSelf());
}

}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
  IdRemap remap;
  std::vector<Copied> components;
  GameObject& copy = CopyTree(original, parent, remap, components);
  copy.SetName(original.name() + kCloneSuffix);
  for (const Copied& each : components) {
    const ComponentType* type = each.copy->type();
    // Copied handles still hold the original's ids, so remapping must follow copying.
    type->copy_fields(*each.original, *each.copy);
    type->remap_handles(*each.copy, remap);
    each.copy->FieldsWereSet();
  }
  ActivateAsOriginal(original, copy);
  return copy;
}

GameObject& Instantiate(const GameObject& original, glm::vec3 position, GameObject* parent) {
  GameObject& copy = Instantiate(original, parent);
  // By now the copy may be active, and hooks run during activation have seen the original's local
  // placement.
  copy.transform().SetPosition(position);
  return copy;
}

}  // namespace hemline::engine
