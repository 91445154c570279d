/*
 * Gives the engine the component types of the reward screens and gives the app the table of
 * screens with their depth. Each name in the table is also a type registered here, so a new screen
 * belongs in both places.
 */
#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/rewards/online_reward_view.h"
#include "game/rewards/reputation_view.h"
#include "game/rewards/setting_view.h"
#include "game/rewards/store_view.h"
#include "game/rewards/turn_table_view.h"
#include "game/rewards/vip_store_view.h"

namespace hemline::game {

// Besides the screens, this covers the parts they contain, such as the cells of an outfit set, the
// try-on panel and the rating box, which the rating screen and the settings share.
void RegisterRewardComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<OnlineRewardView>();
  ComponentRegistry::Register<OnlineRewardItem>();
  ComponentRegistry::Register<PartDressItem>();
  ComponentRegistry::Register<GetTheSet>();
  ComponentRegistry::Register<TurnTableView>();
  ComponentRegistry::Register<TurnTableItem>();
  ComponentRegistry::Register<VipStoreView>();
  ComponentRegistry::Register<RewardItem>();
  ComponentRegistry::Register<StoreView>();
  ComponentRegistry::Register<BunkItem>();
  ComponentRegistry::Register<AdItem>();
  ComponentRegistry::Register<VipItem>();
  ComponentRegistry::Register<SettingView>();
  ComponentRegistry::Register<repuBox>();
  ComponentRegistry::Register<ReputationView>();
}

namespace {

// Every reward screen is a pop-up: the screen beneath stays open, and the view manager brings a
// pop-up back when one opened over it closes.
constexpr ScreenTemplate kRewardScreens[] = {
    {"OnlineRewardView", ViewDepth::PopUI}, {"TurnTableView", ViewDepth::PopUI},
    {"VipStoreView", ViewDepth::PopUI},     {"StoreView", ViewDepth::PopUI},
    {"SettingView", ViewDepth::PopUI},      {"ReputationView", ViewDepth::PopUI},
};

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const ScreenTemplate> RewardScreens() { return kRewardScreens; }

}  // namespace hemline::game
