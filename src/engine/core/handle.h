#pragma once
// A weak reference to an object or component. It never keeps anything alive and reads as empty
// once its target has been freed (destruction takes effect at the end of a frame), so screens may
// hold handles to anything without checking lifetimes themselves.

#include <cassert>
#include <concepts>

#include "engine/core/object.h"

namespace hemline::engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Handle(const T& target) : id_(static_cast<const Object&>(target).id()) {}
  template <class U>
  requires std::derived_from<U, T> &&(!std::same_as<U, T>)Handle(const Handle<U>& other)
      : id_(other.id()) {}

  // The target, or nullptr once it is gone.
  T* Get() const { return static_cast<T*>(Object::Find(id_)); }
  T* operator->() const {
    T* target = Get();
    assert(target && "used an empty handle");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

  // Only for code that rebinds handles when an object tree is copied.
  static Handle FromId(ObjectId id) {
    Handle handle;
    handle.id_ = id;
    return handle;
  }

 private:
  ObjectId id_;
};

}  // namespace hemline::engine
