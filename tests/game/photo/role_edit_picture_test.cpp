// The saved-role cell drawn from its template: the saved look shows on its small model.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/prompt/dressed_screen_test.h"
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

class RoleEditPicture : public DressedScreenTest {
 protected:
  void SetUp() override {
    DressedScreenTest::SetUp();
    RegisterPhotoComponents();
  }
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
  EXPECT_GT(ChangedPixels(empty, shown, 0), 3000) << "the model and the name are drawn";
}

}  // namespace
}  // namespace hemline::game::testing
