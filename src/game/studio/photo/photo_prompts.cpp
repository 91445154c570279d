#include "game/studio/photo/photo_prompts.h"

#include <memory>

#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"

namespace hemline::game {

std::string PhotoText(std::string_view id) {
  if (const auto* texts = Global::GetData<LanguageConfig>()) return texts->Get_Text(id);
  return std::string(id);
}

void AskToConfirm(std::string_view message, popBtnColorType cancel_colour,
                  popBtnColorType confirm_colour, std::function<void()> on_confirm) {
  ViewManager* manager = ViewManager::Instance();
  if (!manager) return;
  auto data = TwoButtonQuestion(PhotoText(message), PhotoText(photo_text::kCancel), cancel_colour,
                                PhotoText(photo_text::kConfirm), confirm_colour);
  // The box tells its buttons apart only by their label.
  data->Callback = [on_confirm = std::move(on_confirm)](const std::string& pressed) {
    if (pressed == PhotoText(photo_text::kConfirm) && on_confirm) on_confirm();
  };
  // Pushed, so the screen asking stays open beneath the box.
  manager->PushView<PromptBoxView>(data);
}

}  // namespace hemline::game
