/*
 * Makes the contest's components known to the engine by type, and offers its screens as a constant
 * table that pairs a template name with the depth it opens at. The two functions share no state
 * and neither calls the other.
 */
#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/contest/fight_result_view.h"
#include "game/contest/fight_start_view.h"
#include "game/contest/fight_view.h"
#include "game/contest/judge_view.h"
#include "game/contest/level_view.h"
#include "game/contest/map_view.h"
#include "game/contest/theme_info_view.h"

namespace hemline::game {

void RegisterContestComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MapView>();
  ComponentRegistry::Register<MapCityFlag>();
  ComponentRegistry::Register<FlightPath>();
  ComponentRegistry::Register<ColliderClickHandler>();
  ComponentRegistry::Register<ColliderClickMapCityHandler>();
  ComponentRegistry::Register<MapClickHandler>();
  ComponentRegistry::Register<LevelView>();
  ComponentRegistry::Register<levelCityItem>();
  ComponentRegistry::Register<FightStartView>();
  ComponentRegistry::Register<ThemeGrid>();
  ComponentRegistry::Register<MatchOpponent>();
  ComponentRegistry::Register<FightView>();
  ComponentRegistry::Register<FightResultView>();
  ComponentRegistry::Register<MultipleWheel>();
  ComponentRegistry::Register<JudgeView>();
  ComponentRegistry::Register<ThemeInfoView>();
}

namespace {

// Only whole screens have a row; parts that live inside one, such as ThemeGrid or MultipleWheel,
// are registered above as components only. The result and theme info rows use PopUI.
constexpr ScreenTemplate kContestScreens[] = {
    {"MapView", ViewDepth::NormalUI},        {"LevelView", ViewDepth::NormalUI},
    {"FightStartView", ViewDepth::NormalUI}, {"FightView", ViewDepth::NormalUI},
    {"FightResultView", ViewDepth::PopUI},   {"JudgeView", ViewDepth::NormalUI},
    {"ThemeInfoView", ViewDepth::PopUI},
};

}  // namespace

// The span refers to a constexpr array with static lifetime, so a caller may keep it without
// copying the rows.
std::span<const ScreenTemplate> ContestScreens() { return kContestScreens; }

}  // namespace hemline::game
