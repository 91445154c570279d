#pragma once
// A launch on a manual clock over in-memory preferences, with the few tables the contest screens
// read: three cities, two themes (one for VIPs) and their briefs.

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_fixture.h"
#include "engine/time/random.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"

namespace hemline::game::testing {

class ContestTest : public engine::testing::EngineTest {
 protected:
  ContestTest() {
    Global::Begin();
    EventHub::Begin();
    ViewManager::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs);
  }
  ~ContestTest() override {
    Global::Begin();
    EventHub::Begin();
    ViewManager::Begin();
  }

  template <class T>
  T& Install(std::unique_ptr<T> table) {
    T& ref = *table;
    Global::config_datas.push_back(std::move(table));
    return ref;
  }

  void InstallLevels(int count) {
    auto levels = std::make_unique<LevelConfig>();
    for (int n = 1; n <= count; ++n)
      levels->data_cache.push_back(LevelData{
          .ID = n, .LevelName = std::to_string(30000 + n), .ImgPath = "city_" + std::to_string(n)});
    Install(std::move(levels));
  }

  MemoryPreferences prefs;
};

}  // namespace hemline::game::testing
