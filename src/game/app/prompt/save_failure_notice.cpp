#include "game/app/prompt/save_failure_notice.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"

namespace hemline::game {
namespace {

struct SavingState {
  bool failing = false;  // the last save failed
  bool told = false;     // the player has been told of this stretch of failures
};

SavingState& State() {
  static SavingState state;
  return state;
}

// Opens the message box; false while no screen can show it yet (before the texts or the screens).
bool TellThePlayer() {
  ViewManager* manager = ViewManager::Instance();
  const auto* texts = Global::GetData<LanguageConfig>();
  if (!manager || !texts) return false;
  auto data = std::make_shared<PromptBoxViewData>();
  data->Content = texts->Get_Text(kTextSaveFailed);
  data->btn1Text = texts->Get_Text(kTextSaveFailedOk);
  data->btn1Color = popBtnColorType::blue;
  data->isOneBtn = true;
  // Pushed, so the screen in front stays open beneath the box.
  manager->PushView<PromptBoxView>(data);
  return true;
}

}  // namespace

void FollowSaving(bool saved) {
  SavingState& state = State();
  if (saved) {
    if (state.failing) engine::log::Info("saving: progress is saved again");
    state = {};
    return;
  }
  if (!state.failing) engine::log::Error("saving: progress could not be saved; the player is told");
  state.failing = true;
  if (!state.told) state.told = TellThePlayer();
}

}  // namespace hemline::game
