/*
 * Ties an action to the outcome of one permission request. The action runs from one of two places:
 * straight away when the request returns true, or from the answer once the state is granted. A
 * refusal for good opens the message box; other states end quietly.
 */
#include "game/app/pictures/storage_permission.h"

#include <memory>
#include <string>

#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"
#include "platform/device.h"

namespace hemline::game {
namespace {

// Without the language table the id itself is returned, so the box would read "10079".
std::string LangText(const char* id) {
  if (const auto* texts = Global::GetData<LanguageConfig>()) return texts->Get_Text(id);
  return id;
}

void ExplainWhereToAllow() {
  ViewManager* manager = ViewManager::Instance();
  if (!manager) return;
  auto data = std::make_shared<PromptBoxViewData>();
  data->Content = LangText(kTextStorageNeeded);
  data->btn1Text = LangText(kTextGotIt);
  data->btn1Color = popBtnColorType::blue;
  data->isOneBtn = true;
  // Pushed, so the screen that asked stays open beneath the box.
  manager->PushView<PromptBoxView>(data);
}

}  // namespace

void WithStoragePermission(std::function<void()> action, platform::Owner owner) {
  // Captures a copy of the action, because the direct call below still needs the original.
  auto answer = [action](AndroidPermissionStute state) {
    if (state == AndroidPermissionStute::Stute_Granted) {
      if (action) action();
    } else if (state == AndroidPermissionStute::Stute_DeniedAndNeverAgain) {
      ExplainWhereToAllow();
    }
  };
  if (Utils::GetAndroidPermission(platform::kStoragePermission, answer, std::move(owner)) && action)
    action();
}

}  // namespace hemline::game
