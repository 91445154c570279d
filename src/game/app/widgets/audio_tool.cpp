/*
 * Looks the source up on its own object when the handle is empty, then keeps it there, so play,
 * pause and resume all act on one source.
 */
#include "game/app/widgets/audio_tool.h"

#include "engine/scene/game_object.h"
#include "game/app/audio/audio_source.h"
#include "game/app/audio/audio_view.h"

namespace hemline::game {

AudioSource* AudioTool::Source() {
  if (!sound_play) {
    if (auto* own = GetComponent<AudioSource>()) sound_play = *own;
  }
  return sound_play.Get();
}

AudioSource* AudioTool::Play_Audio(const std::string& path) {
  AudioSource* source = Source();
  if (!source) return nullptr;
  source->Connect(AudioView::Output, false);
  // Without an output there is nothing to load from, so the source is given no clip, and a later
  // Resume falls back to the default sound.
  source->SetClip(AudioView::Output ? AudioView::Output->Load(path) : std::nullopt);
  source->Play();
  return source;
}

void AudioTool::Pause() {
  if (AudioSource* source = Source()) source->Stop();
}

void AudioTool::Resume() {
  AudioSource* source = Source();
  if (!source) return;
  if (!source->clip()) {
    Play_Audio(kDefaultSound);
    return;
  }
  source->Stop();
  source->Play();
}

}  // namespace hemline::game
