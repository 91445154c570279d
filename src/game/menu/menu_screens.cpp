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
#include "game/menu/bottom_switch.h"
#include "game/menu/currency_bar.h"
#include "game/menu/guide_view.h"
#include "game/menu/home_view.h"
#include "game/menu/menu_top_view.h"
#include "game/menu/menu_view.h"
#include "game/menu/task_view.h"

namespace hemline::game {

namespace {

// Filled in as each template lands.
constexpr ScreenTemplate kMenuScreens[] = {
    {"MenuView", ViewDepth::MenuUI},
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
}

std::span<const ScreenTemplate> MenuScreens() {
  return std::span<const ScreenTemplate>(kMenuScreens, 0);
}

}  // namespace hemline::game
