#pragma once
// What the audio screen plays through: the engine's sound system in the game, a fake in tests.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_system.h"

namespace hemline::game {

class SoundOut {
 public:
  virtual ~SoundOut() = default;
  // The clip at an address, or nothing when there is no such sound.
  virtual std::optional<audio::Clip> Load(std::string_view address) = 0;
  // Starts reading a clip in the background; Load takes it once IsLoading is over. An output that
  // cannot read ahead loads in Load alone.
  virtual void StartLoading(std::string_view /*address*/) {}
  virtual bool IsLoading(std::string_view /*address*/) const { return false; }
  virtual audio::Voice Play(audio::Clip clip, float volume) = 0;
  virtual void Stop(audio::Voice voice) = 0;
  virtual bool IsPlaying(audio::Voice voice) const = 0;
  virtual void SetVolume(audio::Voice voice, float volume) = 0;
  // The one music channel; music loops.
  virtual void PlayMusic(audio::Clip clip) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

// The game's sound output over the engine's sound system, which must outlive it.
std::unique_ptr<SoundOut> MakeSoundOut(audio::AudioSystem& system);

}  // namespace hemline::game
