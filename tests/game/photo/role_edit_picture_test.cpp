// The saved-role cell drawn from its template: the saved look shows on its small model.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/prompt/screen_render.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/photo/role_edit.h"
#include "game/studio/role/layer_sprites.h"

namespace hemline::game::testing {
namespace {

class RoleEditPicture : public ScreenRenderTest {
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
    RegisterPhotoComponents();
  }
  void TearDown() override {
    LayerSprites::Begin();
    Global::Begin();
    EventHub::Begin();
    ScreenRenderTest::TearDown();
  }
  MemoryPreferences prefs_;
};

TEST_F(RoleEditPicture, TheSavedLookShowsInTheCell) {
  // The cell is a list item: it is drawn on a canvas of its own here.
  engine::GameObject& screen = engine::GameObject::CreateRect("screen");
  screen.AddComponent<engine::Canvas>();
  screen.AddComponent<engine::CanvasScaler>();
  auto& cell = *Make("RoleEdit").GetComponent<RoleEdit>();
  cell.gameObject().SetParent(&screen, false);
  cell.gameObject().transform().SetLocalScale({2, 2, 1});
  auto data = std::make_shared<RoleEditData>();
  data->ID = 3;
  cell.ReView(data);  // nothing saved under 3 yet: an empty cell
  RunFor(0.2);
  const render::Image empty = Draw("role-cell-empty");
  Storage::SaveRoleEditData(RoleEditData(3, "Gala", GameDataTool::GetDefaultRoleBodyData()));
  cell.ReView(data);
  RunFor(0.2);
  const render::Image shown = Draw("role-cell");
  int changed = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (std::abs(shown.Pixel(x, y)[0] - empty.Pixel(x, y)[0]) > 24) ++changed;
  EXPECT_GT(changed, 3000) << "the model and the name are drawn";
}

}  // namespace
}  // namespace hemline::game::testing
