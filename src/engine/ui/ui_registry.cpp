/*
 * Keeps a table of interface parts indexed by object slot, and a separate list of objects noted as
 * having a canvas. Enlisting goes through Slot, which makes the entry; discharging clears the part
 * and lets Prune free the entry. Lookups compare the whole id, not just its index, so an entry
 * left by another object in the same slot is not taken for this one's.
 */
#include "engine/ui/ui_registry.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"

namespace hemline::engine {
namespace {

// Indexed by the object's slot in the object table, which is dense, so a lookup is one step.
struct Entry {
  ObjectId object;
  UiParts parts;
};

std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}

std::vector<ObjectId>& CanvasObjects() {
  static std::vector<ObjectId> canvases;
  return canvases;
}

bool Empty(const UiParts& parts) {
  return !parts.graphic && !parts.mask && !parts.rect_mask && !parts.group && !parts.canvas &&
         !parts.element;
}

}  // namespace

const UiParts* UiRegistry::Find(const GameObject& object) {
  const ObjectId id = object.id();
  const std::vector<Entry>& table = Table();
  if (id.index >= table.size() || !(table[id.index].object == id)) return nullptr;
  return &table[id.index].parts;
}

std::vector<Canvas*> UiRegistry::Canvases() {
  std::vector<Canvas*> canvases;
  // Discharge leaves the canvas list alone, so ids whose entry has gone or no longer holds a
  // canvas are dropped here, on the next read.
  std::erase_if(CanvasObjects(), [&](ObjectId id) {
    const std::vector<Entry>& table = Table();
    if (id.index >= table.size() || !(table[id.index].object == id)) return true;
    Canvas* canvas = table[id.index].parts.canvas;
    if (!canvas) return true;
    canvases.push_back(canvas);
    return false;
  });
  return canvases;
}

UiParts& UiRegistry::Slot(const Component& component, bool create) {
  static UiParts none;
  const ObjectId id = component.gameObject().id();
  std::vector<Entry>& table = Table();
  if (id.index >= table.size() || !(table[id.index].object == id)) {
    if (!create) {
      // Discharge then finds only null parts, so it has nothing to clear and no entry is made.
      none = {};
      return none;
    }
    // Index 7 in a table of 3 grows it to 8. Growing can move the entries, so a reference from
    // Slot or a pointer from Find must not be kept across a later Enlist.
    if (id.index >= table.size()) table.resize(id.index + 1);
    table[id.index] = {id, {}};
  }
  return table[id.index].parts;
}

void UiRegistry::Prune(const Component& component) {
  const ObjectId id = component.gameObject().id();
  std::vector<Entry>& table = Table();
  if (id.index < table.size() && table[id.index].object == id && Empty(table[id.index].parts)) {
    table[id.index] = {};
  }
}

void UiRegistry::NoteCanvas(const Component& canvas) {
  const ObjectId id = canvas.gameObject().id();
  if (std::find(CanvasObjects().begin(), CanvasObjects().end(), id) == CanvasObjects().end()) {
    CanvasObjects().push_back(id);
  }
}

}  // namespace hemline::engine
