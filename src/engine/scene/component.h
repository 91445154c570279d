#pragma once
// A piece of behaviour or data attached to a scene object. Screens derive from it and override the
// hooks they need; the frame loop calls them in this order over a component's life:
//   OnCreate     once, when the object is first active in the hierarchy
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   OnStart      once, before its first OnUpdate
//   OnFixedStep  at the fixed rate;  OnUpdate, OnLateUpdate  every frame while active and enabled
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, at the end of the frame in which it (or its object) was destroyed

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace hemline::engine {

class GameObject;
class Transform;
class RectTransform;
struct ComponentType;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The object's rect transform, or nullptr for objects that are not interface elements.
  RectTransform* rectTransform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Starts a routine owned by this component; its first step runs before this returns. Routines
  // end when the object is deactivated or destroyed, and never resume into a dead owner.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  // Tells the component that its fields were set from outside (a copy, a template).
  void FieldsWereSet() { OnFieldsSet(); }

  // The registered type this component was made as (used when copying it).
  const ComponentType* type() const { return type_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Called after fields were set other than through the component's own functions: when it was
  // copied, or set up from a template.
  virtual void OnFieldsSet() {}

 private:
  friend class GameObject;
  friend struct ComponentLife;

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // between an OnEnable and its OnDisable
  bool destroying_ = false;

 public:
  BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

}  // namespace hemline::engine

#include "engine/scene/game_object.h"
