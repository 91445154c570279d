/*
 * Opening the screen resets the stage selection and moves straight on to the map, while its button
 * leads into the first contest instead. That second path needs a saved look for the selected role,
 * and it builds the shared contest context before the dress-up screen opens.
 */
#include "game/menu/home_view.h"

#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr int kFirstLevel = 1;
constexpr int kFirstTheme = 1;

}  // namespace

void StartFirstContestDressUp() {
  const ThemeData* theme = GameDataTool::GetThemeData(kFirstTheme);
  Global::CTD = CustomThemeData::Build(kFirstLevel, kFirstTheme,
                                       theme ? std::string_view(theme->ShopListName) : "");
  screen_links::OpenContestDressUp();
}

void HomeView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  GameDataTool::ResetSelectStage();
  if (Global::VM) Global::VM->OpenView("MapView", nullptr);
}

void HomeView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnStart) ButtonExtension::AddListener(*btnStart, [this] { OnClickedStart(); });
}

void HomeView::OnClickedStart() {
  const int id = Storage::CurSelectRoleEditID();
  // Without a saved look the method logs the id and returns before Close, so this screen stays
  // open and no contest context is built.
  if (!Storage::GetRoleEditData(id)) {
    engine::log::Error("当前没有ID = {}的人物编辑数据", id);
    return;
  }
  Close();
  StartFirstContestDressUp();
}

}  // namespace hemline::game
