#pragma once
// Sound: clips by address, played on pooled effect channels or on the one music channel. With no
// sound device the system runs silent: clips still resolve and every call is harmless, so the
// game plays on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/asset_index.h"

namespace hemline::audio {

// A loaded clip; lasts the run.
struct Clip {
  std::uint32_t index = 0;
  friend bool operator==(Clip, Clip) = default;
};

// One playing effect. It reads as stopped once the sound ends or its channel plays another.
struct Voice {
  int channel = -1;
  std::uint32_t generation = 0;
  explicit operator bool() const { return channel >= 0; }
};

class AudioSystem {
 public:
  // Opens the default device (or SDL's dummy one); `index` must outlive the system.
  explicit AudioSystem(const render::AssetIndex& index);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // False when no device could be opened and everything is silent.
  bool has_device() const;

  // Loads a sound by address on first use, then reuses it. Nothing for an unknown address or a
  // file that does not decode (logged). A sound being read in the background is waited for.
  std::optional<Clip> Load(std::string_view address);
  // Starts decoding an effect on a thread of its own, so that Load takes it without stalling a
  // frame. Nothing for a sound loaded or being read already, an unknown address or music, which
  // opens as a stream.
  void StartLoading(std::string_view address);
  // Whether a sound started by StartLoading is still being decoded.
  bool IsLoading(std::string_view address) const;
  // Whether the index marks the sound as one that loops.
  bool LoopsByDefault(std::string_view address) const;

  // Plays an effect at a volume from 0 to 1. An empty voice when muted, silent or when every
  // channel is busy.
  Voice Play(Clip clip, bool loop = false, float volume = 1);
  void Stop(Voice voice);
  bool IsPlaying(Voice voice) const;
  void SetVolume(Voice voice, float volume);
  // Effects only; muting stops the effects playing now.
  void SetMuted(bool muted);

  // The music channel: one clip, looping unless told otherwise, replacing what played.
  void PlayMusic(Clip clip, bool loop = true);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  void SetMusicVolume(float volume);
  float music_volume() const;
  bool IsMusicPlaying() const;
  std::optional<Clip> current_music() const;

  // Stops everything; for a minimised window (ResumeAll brings the music back).
  void PauseAll();
  void ResumeAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::audio
