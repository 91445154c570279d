/*
 * Hands the sound to an installed player, or else turns its name into an Audio member for the
 * audio screen; without that screen or a matching name it stays silent.
 */
#include "game/app/widgets/ui_sound.h"

#include <boost/describe/enum_from_string.hpp>
#include <string>

#include "game/app/audio/audio_view.h"
#include "game/app/global.h"

namespace hemline::game {

void UiSound::Play(std::string_view sound) {
  if (player_) {
    player_(sound);
    return;
  }
  AudioView* audio = Global::A.Get();
  Audio name{};
  if (audio && boost::describe::enum_from_string(std::string(sound).c_str(), name)) {
    audio->PlaySound(name);
  }
}

}  // namespace hemline::game
