/*
 * Tells whether the store was reached while a post was being made, and carries out the return from
 * there. The store asks StoreOpenedFromPostFlow when it opens and calls InstallPostFlowBack after
 * its own back; the next back on the top bar then runs PostFlowSecondBack. No result is kept
 * between these steps: each looks the views up again and acts on what is on screen at that moment.
 */
#include "game/rewards/store_back.h"

#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/menu_view.h"
#include "game/social/social_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game {
namespace {

ViewContr* SocialHost() { return ViewContr::Instance.Get(); }

bool ComposerShowing(const ViewContr* host) {
  return host && host->m_SetImageView && host->m_SetImageView->gameObject().activeInHierarchy();
}

}  // namespace

bool StoreOpenedFromPostFlow() {
  if (ComposerShowing(SocialHost())) return true;
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return false;
  const DressUpView* dressup = vm->GetView<DressUpView>();
  // The data pointer is tested before its open type is read; a dress-up screen opened for another
  // purpose gives false.
  return dressup && vm->IsViewOpened<DressUpView>() && dressup->Data() &&
         dressup->Data()->m_DressViewOpenType == ViewData::DressViewOpenType::SendNewData;
}

void InstallPostFlowBack() {
  if (MenuView* menu = MenuView::Instance())
    menu->SetTopStatu(
        CurrencyMode::Mode_2, [] { PostFlowSecondBack(); }, false);
}

void PostFlowSecondBack() {
  ViewManager* vm = ViewManager::Instance();
  ViewContr* host = SocialHost();
  if (!vm) return;
  // Back in the composer: it only hides, and the dress-up screen beneath shows again.
  if (ComposerShowing(host)) {
    host->m_SetImageView->gameObject().SetActive(false);
    return;
  }
  vm->CloseView("StoreView");
  // The feed counts as the origin when m_OpenSendView and m_Social are one object, compared as
  // ViewBase pointers.
  const bool from_feed = host && host->m_Social && host->m_OpenSendView &&
                         host->m_OpenSendView.Get() == static_cast<ViewBase*>(host->m_Social.Get());
  if (from_feed) {
    host->OpenSociView();
    vm->OpenView<MenuView>();
    if (MenuView* menu = MenuView::Instance()) menu->OnFreshMenuUI(host->m_Social.Get());
  } else {
    if (host && host->m_OpenSendView) host->m_OpenSendView->gameObject().SetActive(true);
    vm->CloseView<MenuView>();
  }
  vm->CloseView<DressUpView>();
}

}  // namespace hemline::game
