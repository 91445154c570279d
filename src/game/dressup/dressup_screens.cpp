/*
 * Registers the dress-up folder's components, from the main screen and its bars down to their
 * cells and pop-ups, and keeps the table pairing each screen template with its depth. Every name
 * in that table is also registered as a component here, so a new screen needs an entry in both
 * places. The table has static storage, which keeps the span handed out by DressUpScreens valid
 * for the whole run.
 */
#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/dressup/ad_unlock_view.h"
#include "game/dressup/custom_item.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/dressup/reward_views.h"
#include "game/dressup/trail_effect.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_part_icon.h"

namespace hemline::game {

void RegisterDressUpComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<DressUpView>();
  ComponentRegistry::Register<GoDressUp>();
  ComponentRegistry::Register<GoMakeUp>();
  ComponentRegistry::Register<GoType>();
  ComponentRegistry::Register<GoShopList>();
  ComponentRegistry::Register<GoColor>();
  ComponentRegistry::Register<TrailEffect>();
  ComponentRegistry::Register<ADUnlockView>();
  ComponentRegistry::Register<CustomItem>();
  ComponentRegistry::Register<TgItem>();
  ComponentRegistry::Register<RewardItemView>();
  ComponentRegistry::Register<RewardBagView>();
}

namespace {
constexpr ScreenTemplate kDressUpScreens[] = {
    {"DressUpView", ViewDepth::NormalUI},
    {"ADUnlockView", ViewDepth::PopUI},
    {"RewardItemView", ViewDepth::TipsUI},
    {"RewardBagView", ViewDepth::TipsUI},
};
}  // namespace

std::span<const ScreenTemplate> DressUpScreens() { return kDressUpScreens; }

}  // namespace hemline::game
