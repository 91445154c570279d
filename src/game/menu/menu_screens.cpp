/*
 * Tells the engine which component types the menu uses and hands out the table that pairs each
 * menu screen's name with its depth. The registration call also starts the daily task logic and
 * lets storage call back into it.
 */
#include "engine/anim/animator.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/typewriter_effect.h"
#include "game/data/storage.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/currency_bar.h"
#include "game/menu/every_task_logic.h"
#include "game/menu/guide_view.h"
#include "game/menu/home_view.h"
#include "game/menu/menu_top_view.h"
#include "game/menu/menu_view.h"
#include "game/menu/task_view.h"

namespace hemline::game {

namespace {

constexpr ScreenTemplate kMenuScreens[] = {
    {"MenuView", ViewDepth::MenuUI},
    {"HomeView", ViewDepth::None},
    {"GuideView", ViewDepth::GuideUI},
    {"TaskView", ViewDepth::PopUI},
};

}  // namespace

void RegisterMenuComponents() {
  engine::ComponentRegistry::Register<MenuView>();
  engine::ComponentRegistry::Register<MenuTopView>();
  engine::ComponentRegistry::Register<NumShowAnim>();
  engine::ComponentRegistry::Register<BottomSwitch>();
  engine::ComponentRegistry::Register<HomeView>();
  engine::ComponentRegistry::Register<CurrencyBar>();
  engine::ComponentRegistry::Register<GuideView>();
  engine::ComponentRegistry::Register<GuideMask>();
  engine::ComponentRegistry::Register<TaskView>();
  engine::ComponentRegistry::Register<TaskItem>();
  // A new launch starts the day afresh; the daily rollover loads or draws the day's tasks.
  EveryTaskLogic::Begin();
  // The lambda captures nothing, so it stays valid however long storage holds it. It is set after
  // Begin, so a reset that comes through the hook finds Begin already run.
  Storage::ResetEveryTaskHook = [] { EveryTaskLogic::ResetEveryTask(); };
}

// The span points into the constexpr table, which lasts as long as the program, so callers may
// keep it.
std::span<const ScreenTemplate> MenuScreens() { return kMenuScreens; }

}  // namespace hemline::game
