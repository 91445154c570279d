/*
 * Forwards the menu's requests to screens of other areas, each function being a short call into a
 * view or the social host. The openers fill a data object and hand it over with the request, while
 * the social functions fetch ViewContr::Instance afresh on each call and give null, false or no
 * effect when there is no host.
 */
#include "game/menu/screen_links.h"

#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/contest/map_view.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/reward_views.h"
#include "game/rewards/store_view.h"
#include "game/social/social_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game::screen_links {

void OpenStore(ItemID shelf) {
  auto data = std::make_shared<StoreViewData>();
  data->productid = shelf;
  if (Global::VM) Global::VM->OpenView("StoreView", data);
}

void StoreScroll(ViewBase& store, ItemID shelf) {
  // A view of another type is ignored: the cast gives null and nothing scrolls.
  if (auto* view = dynamic_cast<StoreView*>(&store)) view->MoveToTarget(shelf);
}

void OpenContestDressUp() {
  if (Global::VM) Global::VM->OpenView("DressUpView", DressUpData::ForContest());
}

void HideCityCard(ViewBase& map) {
  if (auto* view = dynamic_cast<MapView*>(&map)) view->HideCityCard(0);
}

void PushRewardItem(ItemID id, int count) {
  auto data = std::make_shared<RewardItemViewData>();
  data->ID = id;
  data->Count = count;
  data->OkCallBack = [] {};
  if (Global::VM) Global::VM->PushView("RewardItemView", data);
}

engine::GameObject* SocialHost() {
  ViewContr* host = ViewContr::Instance.Get();
  return host ? &host->gameObject() : nullptr;
}

ViewBase* LiveFeed() {
  ViewContr* host = ViewContr::Instance.Get();
  return host ? host->m_Social.Get() : nullptr;
}

void SetSocialHint2(bool shown) {
  ViewContr* host = ViewContr::Instance.Get();
  if (engine::GameObject* hint = host ? host->m_GuideSoci2.Get() : nullptr) hint->SetActive(shown);
}

ViewBase* CloneFeed() {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return nullptr;
  engine::GameObject* clone = host->CreateView(host->m_SocialDataView.Get());
  // A clone without a SocialDataView component also gives null.
  return clone ? clone->GetComponent<SocialDataView>() : nullptr;
}

bool OpenNewPost(ViewBase* up) {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host || !host->m_SendNewDataView) return false;
  auto data = std::make_shared<ViewData>();
  data->m_UpView = up;
  data->DressOpenType = ViewData::DressViewOpenType::socialData;
  host->m_OpenSendView = up;
  // The lambda takes data by reference, so it is usable only while this function runs. The data
  // and m_OpenSendView are set first, because the clone is opened from inside that lambda.
  host->CreateView(host->m_SendNewDataView.Get(), [&](engine::GameObject& clone) {
    if (auto* view = clone.GetComponent<ViewBase>()) view->Open(data);
  });
  return true;
}

}  // namespace hemline::game::screen_links
