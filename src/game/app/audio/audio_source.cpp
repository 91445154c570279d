/*
 * Routes one source's calls to the music channel or to a voice of its own, as chosen in Connect.
 * Whether music plays is a flag kept here, while an effect is asked about through its voice. With
 * no output connected, only the stored volume changes.
 */
#include "game/app/audio/audio_source.h"

namespace hemline::game {

void AudioSource::Play() {
  // Stopping comes before the clip check, so playing with no clip still silences the previous
  // sound.
  Stop();
  if (!out_ || !clip_) return;
  if (music_) {
    out_->PlayMusic(*clip_);
    out_->SetMusicVolume(volume_);
    music_playing_ = true;
  } else {
    voice_ = out_->Play(*clip_, volume_);
  }
}

void AudioSource::Stop() {
  if (!out_) return;
  if (music_) {
    if (music_playing_) out_->StopMusic();
    music_playing_ = false;
  } else if (voice_) {
    out_->Stop(voice_);
    voice_ = {};
  }
}

void AudioSource::Pause() {
  if (out_ && music_) out_->PauseMusic();
}

void AudioSource::UnPause() {
  if (out_ && music_) out_->ResumeMusic();
}

bool AudioSource::isPlaying() const {
  if (!out_) return false;
  // Paused music still counts as playing, since only Stop clears the flag.
  if (music_) return music_playing_;
  return voice_ && out_->IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (!out_) return;
  if (music_) {
    out_->SetMusicVolume(volume);
  } else if (voice_) {
    out_->SetVolume(voice_, volume);
  }
}

}  // namespace hemline::game
