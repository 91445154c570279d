#pragma once
// The game's music and sound effects, kept in Global::A and never closed. Music plays on one
// source; effects play on sources carried by pooled cells, each reused once its sound has ended.
// Clips load on first use, on a later frame, and stay for the run. The player's music switch
// plays the music silently rather than stopping it; with effects off, no effect starts.

#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/time/routine.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/audio/audio.h"
#include "game/app/audio/audio_source.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class AudioView : public ViewBase {
 public:
  // Where every source of the run plays; set once at start-up, before the view opens. Without
  // it, everything is silent and still bookkept.
  static inline SoundOut* Output = nullptr;

  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  // Switches the music to `name`, at the volume the music switch gives.
  void PlayMusic(Audio name);
  // Plays an effect and returns its source; nothing when effects are off or no source can be had.
  AudioSource* PlaySound(Audio name);
  // Stops an effect early and frees its source; nothing for a source that is not playing.
  void CollectSound(AudioSource* source);
  // 1 plays the music at full volume, 0 silences it.
  void SetBgmVolume(int value);
  void Pause();
  void Resume();
  // Fade the music out, or (from silence) in, over fadeOutTime / fadeInTime seconds.
  engine::Routine fadeOutBgm();
  engine::Routine fadeInBgm(AudioSource* source);

  // The cell template of the effect pool (it carries an AudioSource) and where cells go (the
  // view itself when unset); the pool is made from them at Init. Cells are never given back.
  engine::Handle<engine::GameObject> audio_pool_cell;
  engine::Handle<engine::GameObject> audio_pool_parent;
  PoolManager audio_pool;
  float fadeOutTime = 1;
  float fadeInTime = 1;

  AudioSource* music() const { return _audioMusic.Get(); }
  const std::vector<engine::Handle<AudioSource>>& playing() const { return _playCache; }
  const std::vector<engine::Handle<AudioSource>>& free_sources() const { return _doneCache; }
  // Addresses loaded so far; an address without a sound maps to no clip.
  const std::map<std::string, std::optional<audio::Clip>, std::less<>>& clips() const {
    return _audiodic;
  }

 private:
  AudioSource* NewEffectSource();
  void PlayOn(AudioSource& source, Audio name);
  engine::Routine LoadAndPlay(engine::Handle<AudioSource> source, std::string address);
  engine::Routine WatchUntilDone(engine::Handle<AudioSource> source);
  void MoveToDone(const AudioSource& source);

  engine::Handle<AudioSource> _audioMusic;
  std::vector<engine::Handle<AudioSource>> _playCache;
  std::vector<engine::Handle<AudioSource>> _doneCache;
  std::map<std::string, std::optional<audio::Clip>, std::less<>> _audiodic;

 public:
  BOOST_DESCRIBE_CLASS(AudioView, (ViewBase),
                       (audio_pool_cell, audio_pool_parent, fadeOutTime, fadeInTime), (), ())
};

// Lets templates name AudioView and AudioSource.
void RegisterAudioComponents();

}  // namespace hemline::game
