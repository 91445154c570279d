#include "engine/core/object.h"

#include <vector>

namespace hemline::engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Generations only ever grow, so a handle kept from an earlier launch in the same process can
// never name a thing of a later one.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: index 0 means "none"
  std::vector<std::uint32_t> free;

  ObjectId Claim(Object* object) {
    std::uint32_t index;
    if (free.empty()) {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back(Slot{});
    } else {
      index = free.back();
      free.pop_back();
    }
    slots[index].object = object;
    return ObjectId{index, slots[index].generation};
  }

  void Release(ObjectId id) {
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free.push_back(id.index);
  }
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() : id_(Table().Claim(this)) {}

Object::~Object() { Table().Release(id_); }

std::weak_ptr<const void> Object::lifetime() const {
  if (!alive_) alive_ = std::make_shared<const bool>(true);
  return alive_;
}

Object* Object::Find(ObjectId id) {
  const auto& slots = Table().slots;
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace hemline::engine
