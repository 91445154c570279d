/*
 * Runs the audio tool against a silent output that records what it is asked to play. The fixture
 * hangs the recorder on AudioView's static Output pointer, so whatever the tool plays through its
 * object's source ends up as an address in the played list. The tests compare that list, including
 * the case where the object has no source at all.
 */
#include "game/app/widgets/audio_tool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "game/app/audio/audio_source.h"
#include "game/app/audio/audio_view.h"
#include "game/app/audio/sound_out.h"

namespace hemline::game {
namespace {

// Knows every address and remembers which clips were started.
class RecordingOut final : public SoundOut {
 public:
  std::optional<audio::Clip> Load(std::string_view address) override {
    // The first address gets index 1, the next new one 2, and a repeated address keeps the index
    // it already has, because try_emplace leaves existing entries alone.
    auto [it, added] = clips.try_emplace(std::string(address), clips.size() + 1);
    return audio::Clip{it->second};
  }
  audio::Voice Play(audio::Clip clip, float) override {
    // Turns the index back into its address. Indices are unique, so one call to Play records at
    // most one address.
    for (const auto& [address, index] : clips)
      if (index == clip.index) played.push_back(address);
    return {static_cast<int>(played.size()), 0};
  }
  void Stop(audio::Voice) override { ++stops; }
  // A clip never runs out by itself here, so playback ends only when it is stopped.
  bool IsPlaying(audio::Voice) const override { return true; }
  void SetVolume(audio::Voice, float) override {}
  void PlayMusic(audio::Clip) override {}
  void StopMusic() override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void SetMusicVolume(float) override {}

  std::map<std::string, std::uint32_t> clips;
  std::vector<std::string> played;
  int stops = 0;
};

class AudioToolTest : public engine::testing::EngineTest {
 protected:
  AudioToolTest() { AudioView::Output = &out_; }
  // The pointer is static and outlives the test, so it is cleared before out_ is destroyed.
  ~AudioToolTest() override { AudioView::Output = nullptr; }

  RecordingOut out_;
};

TEST_F(AudioToolTest, ResumeWithNothingPlayedPlaysTheBackgroundTune) {
  engine::GameObject& object = engine::GameObject::Create("speaker");
  object.AddComponent<AudioSource>();
  auto& tool = object.AddComponent<AudioTool>();
  tool.Resume();
  EXPECT_EQ(out_.played, (std::vector<std::string>{"BG"}));
}

TEST_F(AudioToolTest, PlaysAnAddressPausesAndResumesItFromTheStart) {
  engine::GameObject& object = engine::GameObject::Create("speaker");
  object.AddComponent<AudioSource>();
  auto& tool = object.AddComponent<AudioTool>();
  EXPECT_EQ(tool.Play_Sound("快门声"), object.GetComponent<AudioSource>());
  tool.Pause();
  tool.Resume();
  // The address appears twice because resuming starts the clip again as a new play.
  EXPECT_EQ(out_.played, (std::vector<std::string>{"快门声", "快门声"}));
  EXPECT_GE(out_.stops, 1);
}

TEST_F(AudioToolTest, WithoutASourceNothingPlays) {
  auto& tool = engine::GameObject::Create("mute").AddComponent<AudioTool>();
  EXPECT_EQ(tool.Play_Audio("BG"), nullptr);
  tool.Resume();
  EXPECT_TRUE(out_.played.empty());
}

}  // namespace
}  // namespace hemline::game
