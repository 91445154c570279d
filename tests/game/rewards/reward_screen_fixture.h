#pragma once
// The reward screens as the game makes them: their real templates under a view manager, the
// built tables and texts, and saves kept in memory. The wall clock starts at a fixed local noon
// and moves only when a test moves it. Draw() keeps a picture of the screen for review.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/prompt/screen_render.h"
#include "game/app/start/language_texts.h"
#include "game/app/start/screen_folders.h"
#include "game/app/start/screen_templates.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"

namespace hemline::game::testing {

class RewardScreenTest : public ScreenRenderTest {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    ScreenRenderTest::SetUp();
    // 2027-03-01 12:00:00.
    clock_->ShiftWallClock(std::chrono::seconds(1803902400));
    Global::Begin();
    EventHub::Begin();
    GameDataTool::Begin();
    PlayerServerData::Begin();
    Storage::Begin(prefs_);
    ViewManager::Begin();
    LoadBuiltTables(*index_);
    texts_resolver_ = std::make_unique<LanguageTexts>();
    engine::UiServices::Get().texts = texts_resolver_.get();
    RegisterWidgetComponents();
    RegisterRewardComponents();
    if (with_menu_) RegisterMenuComponents();
    hub_ = &engine::GameObject::CreateRect("Hub");
    FitToScreen(*hub_);
    std::vector<ViewConfig> screens;
    for (const ScreenTemplate& screen : RewardScreens())
      screens.push_back(ViewConfig{library_->Load(screen.name), screen.depth});
    if (with_menu_) {
      for (const ScreenTemplate& screen : MenuScreens())
        if (std::string_view(screen.name) == "MenuView")
          screens.push_back(ViewConfig{library_->Load(screen.name), screen.depth});
    }
    vm_ = &ViewManager::Create(*hub_, screens);
  }
  void TearDown() override {
    ViewManager::Begin();
    Global::Begin();
    EventHub::Begin();
    ScreenRenderTest::TearDown();
  }

  // Frames as the game runs them: the scene, then the interface's layouts.
  void RunFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      clock_->Advance(kFrame);
      engine_->Tick();
      engine::UiWalker::Update();
    }
  }

  template <class T>
  T& Open(ViewDataPtr data = nullptr) {
    vm_->OpenView<T>(std::move(data));
    T* view = vm_->GetView<T>();
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // A click on a button, as a tap ends.
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Raise();
  }
  // Moves the wall clock on without time passing for the frames.
  void MoveClock(std::chrono::seconds by) { clock_->ShiftWallClock(by); }

  // Set in a test's constructor: the menu (and its top bar, where rewards fly to) is made too.
  bool with_menu_ = false;
  MemoryPreferences prefs_;
  std::unique_ptr<LanguageTexts> texts_resolver_;
  engine::GameObject* hub_ = nullptr;
  ViewManager* vm_ = nullptr;
};

}  // namespace hemline::game::testing
