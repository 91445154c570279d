#include "game/menu/screen_links.h"

#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/contest/map_view.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/reward_views.h"
#include "game/rewards/store_view.h"

namespace hemline::game::screen_links {

void OpenStore(ItemID shelf) {
  auto data = std::make_shared<StoreViewData>();
  data->productid = shelf;
  if (Global::VM) Global::VM->OpenView("StoreView", data);
}

void StoreScroll(ViewBase& store, ItemID shelf) {
  if (auto* view = dynamic_cast<StoreView*>(&store)) view->MoveToTarget(shelf);
}

void OpenContestDressUp() {
  auto data = std::make_shared<DressUpData>();
  data->DressMode = DressUpMode::Fight;
  if (Global::VM) Global::VM->OpenView("DressUpView", data);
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

engine::GameObject* SocialHost() { return nullptr; }

ViewBase* LiveFeed() { return nullptr; }

void SetSocialHint2(bool) {}

ViewBase* CloneFeed() { return nullptr; }

bool OpenNewPost(ViewBase*) { return false; }

}  // namespace hemline::game::screen_links
