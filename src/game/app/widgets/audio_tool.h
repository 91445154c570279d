#pragma once
// Plays one sound address on its own source, for templates that carry a sound of their own.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::game {

class AudioSource;

class AudioTool : public engine::Component {
 public:
  engine::Handle<AudioSource> sound_play;  // the source on its own object when empty

  static constexpr const char* kDefaultSound = "BG";

  // Loads the sound at `path`, plays it and returns the source (nullptr without one).
  AudioSource* Play_Audio(const std::string& path);
  AudioSource* Play_Music(const std::string& path) { return Play_Audio(path); }
  AudioSource* Play_Sound(const std::string& path) { return Play_Audio(path); }
  void Pause();
  // Plays the last sound again from the start, or "BG" when nothing was played yet.
  void Resume();

 private:
  AudioSource* Source();

 public:
  BOOST_DESCRIBE_CLASS(AudioTool, (engine::Component), (sound_play), (), ())
};

}  // namespace hemline::game
