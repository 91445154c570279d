#pragma once
// One place a sound plays from: the music source, or an effect source carried by a pooled cell.
// It holds the clip it was last given (none for an address without a sound, which plays nothing).

#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"
#include "game/app/audio/sound_out.h"

namespace hemline::game {

class AudioSource : public engine::Component {
 public:
  // Where it plays; none plays nothing. The music source plays on the music channel.
  void Connect(SoundOut* out, bool music) {
    out_ = out;
    music_ = music;
  }

  void SetClip(std::optional<audio::Clip> clip) { clip_ = clip; }
  const std::optional<audio::Clip>& clip() const { return clip_; }
  // Plays the clip from its start, replacing what this source played.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  SoundOut* out_ = nullptr;
  bool music_ = false;
  std::optional<audio::Clip> clip_;
  audio::Voice voice_;
  bool music_playing_ = false;
  float volume_ = 1;

 public:
  BOOST_DESCRIBE_CLASS(AudioSource, (engine::Component), (), (), ())
};

}  // namespace hemline::game
