/*
 * Registers the handler under the button's own id and plays the sound before the call; an empty
 * call still clicks when autosound is on.
 */
#include "game/app/widgets/button_extension.h"

#include "engine/ui/selectable.h"
#include "game/app/widgets/ui_sound.h"

namespace hemline::game {

void ButtonExtension::AddListener(engine::Button& button, std::function<void()> call,
                                  bool autosound) {
  button.onClick.Add(button.id(), [call = std::move(call), autosound] {
    if (autosound) UiSound::Play(UiSound::kClick);
    if (call) call();
  });
}

}  // namespace hemline::game
