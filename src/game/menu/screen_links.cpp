#include "game/menu/screen_links.h"

#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/reward_views.h"

namespace hemline::game::screen_links {

void OpenStore(ItemID) {
  if (Global::VM) Global::VM->OpenView("StoreView", nullptr);
}

void StoreScroll(ViewBase&, ItemID) {}

void OpenContestDressUp() {
  auto data = std::make_shared<DressUpData>();
  data->DressMode = DressUpMode::Fight;
  if (Global::VM) Global::VM->OpenView("DressUpView", data);
}

void HideCityCard(ViewBase&) {}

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
