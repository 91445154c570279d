/*
 * Moves cells between two lists of handles, taken and returned, and copies the template only when
 * no returned cell is left alive. Taking and returning both begin with IsVaild, which also finds
 * or creates the hidden holder, so it has to run before a cell is reparented. GetView adds a
 * view's Init and Open to a plain Get, and both Collect overloads leave the list bookkeeping to
 * Take.
 */
#include "game/app/assets/pool_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"

namespace hemline::game {

namespace {

constexpr const char* kHolderName = "Inactive";

// The class name must match exactly: the header's Get<T> turns the result into a T with
// static_cast and makes no check of its own.
ViewBase* ViewOfClass(engine::GameObject& cell, const std::string& class_name) {
  for (ViewBase* view : cell.GetComponents<ViewBase>())
    if (view->ViewName() == class_name) return view;
  return nullptr;
}

}  // namespace

bool PoolManager::IsVaild() {
  if (!m_Prefab) {
    engine::log::Error("空预制体");
    return false;
  }
  if (!parent) {
    engine::log::Error("没有父节点");
    return false;
  }
  // More than a check: this fills in `inactive` on first use, sharing a holder of that name
  // already under the hub.
  if (!inactive) {
    GameHub* hub = Global::HUB.Get();
    engine::GameObject* holder = hub ? hub->gameObject().Find(kHolderName) : nullptr;
    if (!holder) {
      holder = &engine::GameObject::CreateRect(kHolderName, hub ? &hub->gameObject() : nullptr);
      holder->SetActive(false);
    }
    inactive = *holder;
  }
  return true;
}

engine::GameObject* PoolManager::Get(engine::GameObject* new_parent) {
  // The new parent stays for later calls, and is set before the check so that it can complete a
  // pool that had none.
  if (new_parent) parent = *new_parent;
  if (!IsVaild()) return nullptr;
  Init();
  engine::GameObject* cell = nullptr;
  // Handles whose cell is gone are dropped on the way. With gone, B, C waiting, two entries are
  // erased, B is handed out and C stays.
  while (!_inactivePool.empty() && !cell) {
    cell = _inactivePool.front().Get();
    _inactivePool.erase(_inactivePool.begin());
  }
  if (cell) {
    cell->SetParent(parent.Get(), true);
  } else {
    cell = &engine::Instantiate(*m_Prefab, parent.Get());
  }
  _activebPool.push_back(*cell);
  return cell;
}

ViewBase* PoolManager::GetView(const std::string& class_name, ViewDataPtr data,
                               engine::GameObject* new_parent) {
  engine::GameObject* cell = Get(new_parent);
  if (!cell) return nullptr;
  ViewBase* view = ViewOfClass(*cell, class_name);
  if (!view) {
    engine::log::Error("{}对象没有挂载脚本", cell->name());
    return nullptr;
  }
  if (view->GetStatu() == ViewStatu::未知) view->Init(data);
  view->Open(data);
  return view;
}

bool PoolManager::Take(engine::GameObject& cell) {
  auto found = std::find_if(_activebPool.begin(), _activebPool.end(),
                            [&](const auto& entry) { return entry.Get() == &cell; });
  if (found == _activebPool.end()) {
    engine::log::Info("{}对象没有创建", cell.name());
    return false;
  }
  _activebPool.erase(found);
  _inactivePool.push_back(cell);
  return true;
}

void PoolManager::Collect(engine::GameObject& cell) {
  if (!IsVaild()) return;
  Init();
  if (!Take(cell)) return;
  cell.SetParent(inactive.Get(), true);
  if (ViewBase* view = cell.GetComponent<ViewBase>()) view->Close();
}

void PoolManager::Collect(ViewBase& view) {
  if (!IsVaild()) return;
  Init();
  engine::GameObject& cell = view.gameObject();
  if (!Take(cell)) return;
  // The view closes while the cell is still under its old parent; the GameObject overload moves
  // the cell first and closes after.
  view.Close();
  cell.SetParent(inactive.Get(), true);
}

void PoolManager::Clear() {
  for (std::size_t i = _activebPool.size(); i-- > 0;) {
    // Collect erases entry i, so counting down keeps the lower indices right. Closing a view may
    // return further cells: if three were out and closing the last returned them all, i = 1 is
    // past the end and is skipped.
    if (i >= _activebPool.size()) continue;
    if (engine::GameObject* cell = _activebPool[i].Get()) {
      Collect(*cell);
    } else {
      _activebPool.erase(_activebPool.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace hemline::game
