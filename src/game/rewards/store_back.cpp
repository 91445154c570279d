#include "game/rewards/store_back.h"

#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/menu_view.h"

namespace hemline::game {

bool StoreOpenedFromPostFlow() {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return false;
  const DressUpView* dressup = vm->GetView<DressUpView>();
  if (dressup && vm->IsViewOpened<DressUpView>() && dressup->Data() &&
      dressup->Data()->m_DressViewOpenType == ViewData::DressViewOpenType::SendNewData)
    return true;
  return false;
}

void InstallPostFlowBack() {
  if (MenuView* menu = MenuView::Instance())
    menu->SetTopStatu(
        CurrencyMode::Mode_2, [] { PostFlowSecondBack(); }, false);
}

void PostFlowSecondBack() {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return;
  vm->CloseView("StoreView");
  vm->CloseView<DressUpView>();
}

}  // namespace hemline::game
