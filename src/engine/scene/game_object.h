#pragma once
// A scene object: a named node of the scene tree with a transform and components. Parents own
// their children and scenes own their roots; everything else refers to an object by Handle.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace hemline::engine {

class Scene;

// Whether an object is placed by a plain transform or by an interface rectangle.
enum class TransformKind { kPlain, kRect };

class GameObject final : public Object {
 public:
  // Makes an object under parent, or a root of the active scene when parent is null. The object is
  // active; its components get OnCreate when they are added (if it is active in the hierarchy).
  static GameObject& Create(std::string name, GameObject* parent = nullptr,
                            TransformKind kind = TransformKind::kPlain);
  // The same with a rect transform, for interface elements.
  static GameObject& CreateRect(std::string name, GameObject* parent = nullptr) {
    return Create(std::move(name), parent, TransformKind::kRect);
  }
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Destroy() was called; the object still works until the end of the frame.
  bool isDestroying() const { return destroying_; }

  Transform& transform() const;
  RectTransform* rectTransform() const;

  // Tree. A root's parent is null; its scene owns it.
  GameObject* parent() const { return parent_; }
  Scene& scene() const;
  // Moves the object under parent (null: a root of its scene). With world_position_stays the
  // object keeps its place on screen; otherwise it keeps its local placement.
  void SetParent(GameObject* parent, bool world_position_stays = true);
  // Rises each time any object moves to another parent, so what was learnt from an object's
  // ancestors can be kept until the tree changes.
  static std::uint64_t reparentCount() { return reparent_count_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
  bool IsChildOf(const GameObject& ancestor) const;
  // A descendant by name ("icon") or by path of names ("panel/list/icon"), inactive ones included;
  // nullptr when there is none.
  GameObject* Find(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  std::size_t componentCount() const { return components_.size(); }
  Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }
  // Adds a component made elsewhere (the registry, a copy); returns it.
  Component& AddComponentInstance(std::unique_ptr<Component> component, const ComponentType* type);

  // Visits this object and its descendants in tree order (parents before children).
  template <class Visit>
  void ForEachInTree(bool include_inactive, Visit&& visit) const;

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  friend void Destroy(GameObject& object);
  friend struct ComponentLife;
  GameObject(std::string name, TransformKind kind);

  const std::vector<std::unique_ptr<GameObject>>& siblings() const;
  std::vector<std::unique_ptr<GameObject>>& siblings();
  std::unique_ptr<GameObject> Detach();
  void Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene);
  void RefreshActive(bool parent_active);
  // Runs the destruction hooks of this object and its subtree.
  void TearDownTree();
  void RemoveComponent(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);

  inline static std::uint64_t reparent_count_ = 0;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;                              // for roots; children ask their root
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Marks an object (and its subtree) or a component for destruction at the end of the frame (the
// next one, when called between frames). Until then it goes on working.
void Destroy(GameObject& object);
void Destroy(Component& component);

// ---- templates ----

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::derived_from<T, Component>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  AddComponentInstance(std::move(component), &ComponentType::Of<T>());
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class Visit>
void GameObject::ForEachInTree(bool include_inactive, Visit&& visit) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  visit(const_cast<GameObject&>(*this));
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->ForEachInTree(include_inactive, visit);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
  T* found = nullptr;
  ForEachInTree(include_inactive, [&](GameObject& object) {
    if (!found) found = object.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> found;
  ForEachInTree(include_inactive, [&](GameObject& object) {
    for (T* match : object.GetComponents<T>()) found.push_back(match);
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool include_inactive) const {
  return owner_->GetComponentInChildren<T>(include_inactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool include_inactive) const {
  return owner_->GetComponentsInChildren<T>(include_inactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace hemline::engine
