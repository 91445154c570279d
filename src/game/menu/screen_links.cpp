#include "game/menu/screen_links.h"

#include "game/app/global.h"
#include "game/app/view/view_manager.h"

namespace hemline::game::screen_links {

void OpenStore(ItemID) {
  if (Global::VM) Global::VM->OpenView("StoreView", nullptr);
}

void StoreScroll(ViewBase&, ItemID) {}

void OpenContestDressUp() {
  if (Global::VM) Global::VM->OpenView("DressUpView", nullptr);
}

void HideCityCard(ViewBase&) {}

void PushRewardItem(ItemID, int) {}

engine::GameObject* SocialHost() { return nullptr; }

ViewBase* LiveFeed() { return nullptr; }

void SetSocialHint2(bool) {}

ViewBase* CloneFeed() { return nullptr; }

bool OpenNewPost(ViewBase*) { return false; }

}  // namespace hemline::game::screen_links
