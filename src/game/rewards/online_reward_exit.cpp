/*
 * Swaps the screen behind the online rewards for the dress-up editor, choosing which one to close
 * by where the player left from.
 */
#include "game/rewards/online_reward_exit.h"

#include <memory>

#include "game/app/view/view_manager.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/home_view.h"

namespace hemline::game {

void LeaveRewardsForEditor(EditorExit from) {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return;
  if (from == EditorExit::kCard) {
    ViewBase* shown = vm->GetCurShowView();  // logs when there is none
    if (!shown) return;
    if (shown->ViewName() == "HomeView") {
      vm->CloseView<HomeView>();
    } else {
      vm->CloseView<DressUpView>();
    }
  } else {
    vm->CloseView<HomeView>();
  }
  // The look is passed on as an id only, so callers save their changes to storage before coming
  // here.
  auto data = std::make_shared<DressUpData>();
  data->DressMode = DressUpMode::Edit;
  data->ID = Storage::CurSelectRoleEditID();
  vm->OpenView<DressUpView>(data);
}

}  // namespace hemline::game
