#pragma once
// The root of everything that lives in a scene (objects and their components). Each one holds a
// slot in one process-wide table; the slot's generation changes when the thing is freed, which is
// how weak handles notice that it is gone.

#include <cstdint>
#include <memory>

namespace hemline::engine {

// Names one object or component for as long as it lives. A default id names nothing.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live thing

  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  // The live thing with this id, or nullptr once it has been freed.
  static Object* Find(ObjectId id);

  // Expires when this is freed; for services that take their owners as weak pointers.
  std::weak_ptr<const void> lifetime() const;

 private:
  ObjectId id_;
  mutable std::shared_ptr<const bool> alive_;  // made on first use of lifetime()
};

}  // namespace hemline::engine
