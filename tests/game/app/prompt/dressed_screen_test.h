#pragma once

// Drawn screens that show the model: the game's state and tables are loaded afresh for each
// test, with the interface components registered.

#include <cstdlib>

#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/prompt/screen_render.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/role/layer_sprites.h"

namespace hemline::game::testing {

class DressedScreenTest : public ScreenRenderTest {
 protected:
  void SetUp() override {
    ScreenRenderTest::SetUp();
    Global::Begin();
    EventHub::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs_);
    LoadBuiltTables(*index_);
    LayerSprites::Begin();
    RegisterWidgetComponents();
  }
  void TearDown() override {
    LayerSprites::Begin();
    Global::Begin();
    EventHub::Begin();
    ScreenRenderTest::TearDown();
  }

  // How many pixels of one colour channel differ by more than a faint shade between two drawings.
  static int ChangedPixels(const render::Image& before, const render::Image& after, int channel) {
    constexpr int kFaintShade = 24;
    int changed = 0;
    for (int y = 0; y < after.height; ++y)
      for (int x = 0; x < after.width; ++x)
        if (std::abs(after.Pixel(x, y)[channel] - before.Pixel(x, y)[channel]) > kFaintShade)
          ++changed;
    return changed;
  }

  MemoryPreferences prefs_;
};

}  // namespace hemline::game::testing
