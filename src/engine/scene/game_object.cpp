/*
 * Keeps the scene tree and drives component hooks from it. An object is held by a unique_ptr in
 * its parent's children_ or its scene's roots_, and Detach and Attach move that pointer between
 * lists. Activity flows downwards: Create, SetActive and SetParent call RefreshActive, which
 * compares the new state with active_in_hierarchy_ and calls Activate or Deactivate down the
 * subtree. Destroy only marks and queues by id; TearDownTree runs the hooks and RemoveComponent
 * frees a component.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_life.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/routine_scheduler.h"

namespace hemline::engine {

GameObject::GameObject(std::string name, TransformKind kind) : name_(std::move(name)) {
  std::unique_ptr<Component> transform;
  const ComponentType* type = nullptr;
  if (kind == TransformKind::kRect) {
    transform = std::make_unique<RectTransform>();
    type = &ComponentType::Of<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
    type = &ComponentType::Of<Transform>();
  }
  ComponentLife::SetOwner(*transform, *this, type);
  // The transform must be the first component, because transform() casts components_.front()
  // without checking. No hook runs here, since the object has no place in the tree yet.
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components in reverse order of adding, the transform last.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent, TransformKind kind) {
  std::unique_ptr<GameObject> made(new GameObject(std::move(name), kind));
  GameObject& object = *made;
  object.Attach(std::move(made), parent, parent ? nullptr : &Engine::Current().scenes().active());
  // active_in_hierarchy_ starts false, so under an active parent, or as a root, this call counts
  // as a change and activates the transform. Under an inactive parent nothing changes and no hook
  // runs.
  object.RefreshActive(parent ? parent->active_in_hierarchy_ : true);
  return object;
}

Transform& GameObject::transform() const { return static_cast<Transform&>(*components_.front()); }

RectTransform* GameObject::rectTransform() const {
  return dynamic_cast<RectTransform*>(components_.front().get());
}

Scene& GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  // Only a root has scene_ set (Attach clears it on children), hence the walk up.
  return *root->scene_;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
  return parent_ ? parent_->children_ : scene().roots_;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene().roots_;
}

int GameObject::siblingIndex() const {
  const auto& list = siblings();
  auto found = std::find_if(list.begin(), list.end(),
                            [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<int>(found - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = siblings();
  auto from = list.begin() + siblingIndex();
  int last = static_cast<int>(list.size()) - 1;
  auto to = list.begin() + std::clamp(index, 0, last);
  // Rotating shifts the objects in between by one and keeps their order. With A, B, C, D, moving A
  // to 2 gives B, C, A, D; moving D to 1 gives A, D, B, C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else if (to < from) {
    std::rotate(to, from, from + 1);
  }
}

// An object counts as a child of itself here, which lets SetParent refuse the object as its own
// parent with the same test.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* up = this; up; up = up->parent_) {
    if (up == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    const GameObject* next = nullptr;
    // Each step looks at direct children only and follows the first one with the name; a later
    // sibling of the same name is not tried if the rest of the path fails.
    for (const auto& child : at->children_) {
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives nullptr.
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

// Must run while parent_ and scene_ still describe the old place, since siblings() picks the list
// from them. The caller has to keep the returned pointer: it is the sole owner, and dropping it
// deletes this object.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = siblings();
  auto found = std::find_if(list.begin(), list.end(),
                            [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*found);
  list.erase(found);
  return self;
}

void GameObject::Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene) {
  parent_ = parent;
  scene_ = parent ? nullptr : scene;
  (parent ? parent->children_ : scene->roots_).push_back(std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool world_position_stays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    log::Error("cannot put '{}' under its own descendant '{}'", name_, parent->name_);
    return;
  }
  Transform& placed = transform();
  // The world placement has to be read before the move, while the old parent still determines it.
  glm::vec3 world_position = placed.position();
  glm::vec3 world_euler = placed.eulerAngles();
  glm::vec3 world_scale = placed.lossyScale();
  // An object that becomes a root stays in the scene it was in, not the active one.
  Scene& home = scene();
  std::unique_ptr<GameObject> self = Detach();
  Attach(std::move(self), parent, &home);
  ++reparent_count_;
  placed.MarkMoved();
  if (world_position_stays) {
    placed.SetPosition(world_position);
    placed.SetEulerAngles(world_euler);
    Transform* up = placed.parent();
    glm::vec3 parent_scale = up ? up->lossyScale() : glm::vec3(1.0f);
    // The local scale is the world scale divided by the parent's, axis by axis. World 2 under
    // parent -4 gives 2 / 4 * -1 = -0.5. The lower bound keeps a tiny parent scale from dividing
    // by zero.
    placed.SetLocalScale(world_scale / glm::max(glm::abs(parent_scale), glm::vec3(1e-6f)) *
                         glm::sign(parent_scale));
  }
  RefreshActive(parent ? parent->active_in_hierarchy_ : true);
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive(parent_ ? parent_->active_in_hierarchy_ : true);
}

void GameObject::Activate(Component& component) {
  // OnCreate runs once, and even for a disabled component, because enabled_ is tested only
  // afterwards.
  if (!component.created_) {
    component.created_ = true;
    component.OnCreate();
  }
  // Tested after OnCreate, so a component that the hook disabled or marked for destruction is not
  // enabled.
  if (component.enabled_ && !component.live_ && active_in_hierarchy_ && !component.destroying_) {
    // Set before OnEnable, so that a nested Activate finds the component live and does not enable
    // it twice.
    component.live_ = true;
    if (!component.started_) Engine::Current().QueueStart(component.id());
    component.OnEnable();
  }
}

void GameObject::Deactivate(Component& component) {
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  // Routines end with their object's activity.
  Engine::Current().routines().StopOwnedBy(component.id());
}

void GameObject::RefreshActive(bool parent_active) {
  bool now = parent_active && active_self_;
  // Stops the walk where nothing changes: a child switched off by its own flag stays off when its
  // parent turns on, and its subtree is not visited.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Indexes, not iterators: hooks may add components and children.
  for (std::size_t i = 0; i < components_.size() && active_in_hierarchy_ == now; ++i) {
    if (now) {
      Activate(*components_[i]);
    } else {
      Deactivate(*components_[i]);
    }
  }
  for (std::size_t i = 0; i < children_.size() && active_in_hierarchy_ == now; ++i) {
    children_[i]->RefreshActive(now);
  }
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component,
                                            const ComponentType* type) {
  Component& added = *component;
  // The owner must be set before Activate, whose hooks may ask for the object or its other
  // components. The reference stays valid after the move because only the pointer changes hands.
  ComponentLife::SetOwner(added, *this, type);
  components_.push_back(std::move(component));
  if (active_in_hierarchy_) Activate(added);
  return added;
}

void Destroy(GameObject& object) {
  object.destroying_ = true;
  Engine::Current().QueueDestroy(object.id());
}

void Destroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    log::Error("the transform of '{}' cannot be destroyed; destroy the object", component.name());
    return;
  }
  // The mark keeps Activate from enabling the component while it waits in the queue.
  ComponentLife::MarkDestroying(component);
  Engine::Current().QueueDestroy(component.id());
}

}  // namespace hemline::engine

namespace hemline::engine {

void GameObject::TearDownTree() {
  destroying_ = true;
  // Counts down so the transform, at index 0, is torn down after the components that may use it.
  for (std::size_t i = components_.size(); i-- > 0;) ComponentLife::TearDown(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDownTree();
  // Cleared last, so the hooks above still see the activity the object had.
  active_in_hierarchy_ = false;
}

void GameObject::RemoveComponent(Component& component) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&](const auto& held) { return held.get() == &component; });
  if (found == components_.end()) return;
  // Taken out of the list before it is freed: the component is deleted when freed goes out of
  // scope, and its destructor finds the list already without it.
  std::unique_ptr<Component> freed = std::move(*found);
  components_.erase(found);
}

}  // namespace hemline::engine
