/*
 * Runs the audio system against real files in a temporary folder: two short WAV tones and an index
 * that names them, plus one entry whose file does not exist. The fixture writes the files first
 * and then loads the index, and each test builds its own AudioSystem on it. Between them the tests
 * cover loading and caching, background decoding, voices, muting, the music channel and running
 * without a usable device. The last test needs no fixture and checks the mixer library's Ogg
 * support.
 */
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace hemline::audio {
namespace {

namespace fs = std::filesystem;

// Writes a 16-bit mono WAV of a quiet tone.
void WriteTone(const fs::path& path, double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::vector<std::int16_t> data(samples);
  // A sawtooth that climbs from 0 to 1960 every 50 samples, about 441 times a second, and stays
  // far below the 16-bit limit of 32767.
  for (std::uint32_t i = 0; i < samples; ++i) data[i] = static_cast<std::int16_t>((i % 50) * 40);
  const std::uint32_t bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the bytes as they lie in memory, which gives the little-endian fields WAV requires when
  // the host is little-endian.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk,
  // 8 for the data header, then the samples. The 0.2 s click has 4410 samples, so 8820 bytes of
  // data and 8856 here.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // The format chunk's body is 16 bytes: PCM, one channel, the sample rate, bytes per second,
  // bytes per sample frame and bits per sample. The three that depend on sample size must change
  // together.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(data.data()), bytes);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "index");
    fs::create_directories(folder / "sound");
    WriteTone(folder / "sound/click.wav", 0.2);
    WriteTone(folder / "sound/loop.wav", 0.5);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads the folder.
    std::ofstream(folder / "index/sound.json") << R"({"sounds": {
      "通用点击按钮": {"file": "sound/click.wav"},
      "BG": {"file": "sound/loop.wav", "loop": true},
      "broken": {"file": "sound/none.ogg"}}})";
    index = render::AssetIndex::Load(folder);
  }

  // Declared before `folder`, which is a reference into it.
  platform::testing::TempFolder temp;
  const fs::path& folder = temp.path();
  render::AssetIndex index;
};

TEST_F(AudioTest, PlaysStopsAndReusesClipsOnTheDummyDevice) {
  AudioSystem audio(index);
  ASSERT_TRUE(audio.has_device());
  const auto click = audio.Load("通用点击按钮");
  ASSERT_TRUE(click.has_value());
  EXPECT_EQ(audio.Load("通用点击按钮"), click);  // cached by address
  EXPECT_FALSE(audio.Load("missing").has_value());
  // "broken" is listed in the index but has no file, while "missing" is not listed at all. Both
  // must come back empty.
  EXPECT_FALSE(audio.Load("broken").has_value());
  EXPECT_TRUE(audio.LoopsByDefault("BG"));

  const Voice looping = audio.Play(*click, true, 0.5f);
  ASSERT_TRUE(looping);
  EXPECT_TRUE(audio.IsPlaying(looping));
  audio.Stop(looping);
  EXPECT_FALSE(audio.IsPlaying(looping));

  // A stopped voice whose channel now plays another sound does not stop that sound.
  const Voice again = audio.Play(*click, true);
  audio.Stop(looping);
  EXPECT_TRUE(audio.IsPlaying(again));
}

TEST_F(AudioTest, EffectsDecodeInTheBackgroundAndLoadAsTheSameClip) {
  AudioSystem audio(index);
  ASSERT_TRUE(audio.has_device());
  audio.StartLoading("通用点击按钮");
  audio.StartLoading("broken");
  // Unknown sounds and music are not read ahead.
  audio.StartLoading("missing");
  audio.StartLoading("BG");
  EXPECT_FALSE(audio.IsLoading("missing"));
  EXPECT_FALSE(audio.IsLoading("BG"));
  // Load has to hand back a finished clip however far the background decoder has got, so the sound
  // no longer counts as loading right afterwards.
  const auto click = audio.Load("通用点击按钮");  // waits for the decoder when it must
  ASSERT_TRUE(click.has_value());
  EXPECT_FALSE(audio.IsLoading("通用点击按钮"));
  EXPECT_EQ(audio.Load("通用点击按钮"), click);
  audio.StartLoading("通用点击按钮");  // loaded already: nothing more to read
  EXPECT_FALSE(audio.IsLoading("通用点击按钮"));
  EXPECT_TRUE(audio.IsPlaying(audio.Play(*click)));
  // A background read that fails shows itself here, as an empty result from Load.
  EXPECT_FALSE(audio.Load("broken").has_value());
  EXPECT_TRUE(audio.Load("BG").has_value());
  // A sound still being read when the system closes is let go with it.
  audio.StartLoading("broken");
}

TEST_F(AudioTest, MuteSilencesEffectsButNotMusic) {
  AudioSystem audio(index);
  const auto click = audio.Load("通用点击按钮");
  const auto music = audio.Load("BG");
  // Looped so that the 0.2 s click cannot end by itself, which would let the check after muting
  // pass for the wrong reason.
  const Voice playing = audio.Play(*click, true);
  audio.PlayMusic(*music);
  audio.SetMuted(true);
  EXPECT_FALSE(audio.IsPlaying(playing));
  // While muted, an effect gets an empty voice, which tests as false.
  EXPECT_FALSE(audio.Play(*click));
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.SetMuted(false);
  EXPECT_TRUE(audio.Play(*click));
}

TEST_F(AudioTest, MusicChannelSwitchesPausesAndKeepsItsVolume) {
  AudioSystem audio(index);
  const auto music = audio.Load("BG");
  const auto click = audio.Load("通用点击按钮");
  audio.SetMusicVolume(0);
  audio.PlayMusic(*music);
  EXPECT_EQ(audio.current_music(), music);
  EXPECT_EQ(audio.music_volume(), 0);
  // Passing -1 asks the mixer for its volume without changing it, so this confirms that starting
  // the music kept the 0 set earlier.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  // Switches tracks without a StopMusic in between. The clip is the same one that plays as an
  // effect elsewhere.
  audio.PlayMusic(*click);
  EXPECT_EQ(audio.current_music(), click);
  audio.PauseMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.current_music().has_value());
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnSilently) {
  // Copied into a string because the pointer from SDL_getenv may not survive the SDL_setenv that
  // follows.
  const std::string before = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // Lives in an inner block so that the system closes before the driver setting is put back.
    AudioSystem audio(index);
    // Falls back to the dummy device, or to silence where even that is missing.
    if (audio.has_device()) {
      EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    const auto click = audio.Load("通用点击按钮");
    ASSERT_TRUE(click.has_value());
    // Play may return an empty voice here, and Stop has to accept it. From here to the end of the
    // block nothing is compared: the calls just have to return normally.
    audio.Stop(audio.Play(*click));
    audio.PlayMusic(*audio.Load("BG"));
    audio.PauseAll();
    audio.ResumeAll();
  }
  SDL_setenv("SDL_AUDIODRIVER", before.c_str(), 1);
}

TEST(AudioCodecs, OggVorbisDecodes) {
  // Mix_Init returns a mask of the decoders that are ready, so the Ogg bit is picked out and not
  // the whole value compared.
  EXPECT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << Mix_GetError();
  Mix_Quit();
}

}  // namespace
}  // namespace hemline::audio
