/*
 * Puts the engine's sound system behind the SoundOut interface by forwarding each call to it, and
 * keeps no state beyond a borrowed reference to that system.
 */
#include "game/app/audio/sound_out.h"

namespace hemline::game {
namespace {

class SystemSoundOut final : public SoundOut {
 public:
  explicit SystemSoundOut(audio::AudioSystem& system) : system_(system) {}

  std::optional<audio::Clip> Load(std::string_view address) override {
    return system_.Load(address);
  }
  // Overridden together with IsLoading: the base versions do nothing and report false, so with
  // only one of the pair a caller would go on to Load before the background read had ended.
  void StartLoading(std::string_view address) override { system_.StartLoading(address); }
  bool IsLoading(std::string_view address) const override { return system_.IsLoading(address); }
  audio::Voice Play(audio::Clip clip, float volume) override {
    // The middle argument is fixed here, so code holding a SoundOut can choose only the clip and
    // the volume.
    return system_.Play(clip, false, volume);
  }
  void Stop(audio::Voice voice) override { system_.Stop(voice); }
  bool IsPlaying(audio::Voice voice) const override { return system_.IsPlaying(voice); }
  void SetVolume(audio::Voice voice, float volume) override { system_.SetVolume(voice, volume); }
  void PlayMusic(audio::Clip clip) override { system_.PlayMusic(clip); }
  void StopMusic() override { system_.StopMusic(); }
  void PauseMusic() override { system_.PauseMusic(); }
  void ResumeMusic() override { system_.ResumeMusic(); }
  void SetMusicVolume(float volume) override { system_.SetMusicVolume(volume); }

 private:
  audio::AudioSystem& system_;
};

}  // namespace

std::unique_ptr<SoundOut> MakeSoundOut(audio::AudioSystem& system) {
  return std::make_unique<SystemSoundOut>(system);
}

}  // namespace hemline::game
