#pragma once
// A pool of copies of one cell template under one parent: list cells, icons, effects. Returned
// cells wait, hidden, under the hub's "Inactive" holder and are handed out again first-returned,
// first-taken; the pool never destroys a cell. Cells that carry a view are initialised once and
// opened and closed through it.

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class PoolManager {
 public:
  PoolManager() = default;
  PoolManager(engine::Handle<engine::GameObject> cell, engine::Handle<engine::GameObject> parent)
      : m_Prefab(cell), parent(parent) {}

  // A cell placed under `parent` (which becomes the pool's parent when given), or nullptr when
  // the pool has no template or no parent.
  engine::GameObject* Get(engine::GameObject* parent = nullptr);
  // A cell's view of type T: initialised on its first use, opened with `data` every time. Nothing
  // when there is no cell or it carries no T.
  template <class T>
  T* Get(ViewDataPtr data, engine::GameObject* parent = nullptr) {
    return static_cast<T*>(GetView(engine::TypeName<T>(), std::move(data), parent));
  }
  // Returns a cell handed out by this pool; one it did not hand out is logged and left alone.
  void Collect(engine::GameObject& cell);
  void Collect(ViewBase& view);
  // Returns every cell handed out, the last taken first.
  void Clear();

  bool IsVaild();
  void Init() {}

  // Cells handed out, in the order taken, and returned ones, in the order returned.
  const std::vector<engine::Handle<engine::GameObject>>& Active() const { return _activebPool; }
  const std::vector<engine::Handle<engine::GameObject>>& Inactive() const { return _inactivePool; }

  engine::Handle<engine::GameObject> m_Prefab;  // the cell template
  engine::Handle<engine::GameObject> parent;    // where taken cells go
  engine::Handle<engine::GameObject> inactive;  // the hub's hidden holder of returned cells

 private:
  ViewBase* GetView(const std::string& class_name, ViewDataPtr data, engine::GameObject* parent);
  bool Take(engine::GameObject& cell);

  std::vector<engine::Handle<engine::GameObject>> _activebPool;
  std::vector<engine::Handle<engine::GameObject>> _inactivePool;
};

}  // namespace hemline::game
