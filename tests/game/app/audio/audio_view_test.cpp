/*
 * Drives an AudioView one frame at a time against a fake sound device and checks which clips it
 * loads, plays and gives back. The fixture makes the view and points its shared Output at the
 * fake, so a request made through PlaySound, PlayMusic or UiSound ends up as entries in the fake's
 * maps. Loading and collecting finished effects happen as frames pass, so tests call Frame()
 * between a request and the check on it. The fake never ends a voice by itself: FinishAll does
 * that, and a further frame lets the view take its sources back.
 */
#include "game/app/audio/audio_view.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_library.h"
#include "game/app/global.h"
#include "game/app/widgets/ui_sound.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/net/log_capture.h"

namespace hemline::game {
namespace {

// A sound device whose effects play until the test ends them.
class FakeSoundOut final : public SoundOut {
 public:
  // Counts each request before looking at missing, so failed loads show up in the count too.
  // Loading a known address again returns the same clip index, because next_clip moves on only
  // when an address is new.
  std::optional<audio::Clip> Load(std::string_view address) override {
    ++loads[std::string(address)];
    if (missing.contains(std::string(address))) return std::nullopt;
    auto [it, added] = known.try_emplace(std::string(address), next_clip);
    if (added) ++next_clip;
    return audio::Clip{it->second};
  }
  void StartLoading(std::string_view address) override {
    // With read_frames at 0 nothing is queued, so IsLoading is false straight away. Asking again
    // for an address already being read keeps its countdown.
    if (read_frames > 0) reading.try_emplace(std::string(address), read_frames);
  }
  bool IsLoading(std::string_view address) const override {
    const auto it = reading.find(std::string(address));
    return it != reading.end() && it->second > 0;
  }
  // One frame of background reading has passed.
  void ReadOn() {
    // Counts may run below zero; IsLoading treats whatever is not above zero as read.
    for (auto& [address, left] : reading) --left;
  }
  audio::Voice Play(audio::Clip clip, float) override {
    // Each play takes a fresh channel, so two voices of the same clip stay apart in the map.
    audio::Voice voice{next_channel++, 0};
    voices[voice.channel] = clip.index;
    return voice;
  }
  void Stop(audio::Voice voice) override { voices.erase(voice.channel); }
  bool IsPlaying(audio::Voice voice) const override { return voices.contains(voice.channel); }
  void SetVolume(audio::Voice, float) override {}
  void PlayMusic(audio::Clip clip) override { music = clip.index; }
  void StopMusic() override { music.reset(); }
  void PauseMusic() override { paused = true; }
  void ResumeMusic() override { paused = false; }
  void SetMusicVolume(float volume) override { music_volume = volume; }

  void FinishAll() { voices.clear(); }
  // Looks the index up without going through Load, so a check does not change the load counts.
  std::optional<std::uint32_t> ClipOf(std::string_view address) const {
    auto it = known.find(std::string(address));
    return it == known.end() ? std::nullopt : std::optional(it->second);
  }

  std::map<std::string, int> loads;
  int read_frames = 0;  // frames a clip takes to read in the background; 0 reads in Load
  std::map<std::string, int> reading;
  std::set<std::string> missing;
  std::map<std::string, std::uint32_t> known;
  std::map<int, std::uint32_t> voices;
  std::optional<std::uint32_t> music;
  // Starts outside the range of real volumes, so a test expecting 0 passes only if the view really
  // set it.
  float music_volume = -1;
  bool paused = false;
  std::uint32_t next_clip = 1;
  int next_channel = 0;
};

class AudioViewTest : public engine::testing::EngineTest {
 protected:
  // The globals, the storage and the output are in place before the view is created and
  // initialised. The cell is switched off, as it serves as the pattern for effect sources.
  AudioViewTest() {
    Global::Begin();
    Storage::Begin(prefs);
    AudioView::Output = &out;
    auto& cell = engine::GameObject::Create("SoundCell");
    cell.AddComponent<AudioSource>();
    cell.SetActive(false);
    auto& holder = engine::GameObject::Create("AudioView");
    view = &holder.AddComponent<AudioView>();
    view->audio_pool_cell = cell;
    view->Init(nullptr);
  }
  // The output and the widget player are global, while the fake is a member that dies before the
  // base fixture does. Clearing both here leaves no pointer to a dead device during the rest of
  // the teardown.
  ~AudioViewTest() override {
    AudioView::Output = nullptr;
    UiSound::SetPlayer({});
  }

  testing::MemoryPreferences prefs;
  FakeSoundOut out;
  AudioView* view = nullptr;
};

TEST_F(AudioViewTest, OpeningLoadsAndPlaysTheMainMusicAndSetsGlobal) {
  view->Open();
  EXPECT_EQ(Global::A.Get(), view);
  Frame();
  EXPECT_EQ(out.music, out.ClipOf("BG"));
  EXPECT_EQ(out.music_volume, 1);

  view->PlayMusic(Audio::BGM换装);
  Frame();
  EXPECT_EQ(out.music, out.ClipOf("BGM换装"));
}

TEST_F(AudioViewTest, MusicSwitchedOffStillChangesTrackAtVolumeZero) {
  Storage::SetMusic(false);
  view->Open();
  Frame();
  EXPECT_EQ(out.music, out.ClipOf("BG"));
  EXPECT_EQ(out.music_volume, 0);
  view->PlayMusic(Audio::BGM换装);
  Frame();
  EXPECT_EQ(out.music, out.ClipOf("BGM换装"));
  EXPECT_EQ(out.music_volume, 0);
}

TEST_F(AudioViewTest, TwoRequestsForAnUnloadedClipBothPlayAndTheMapKeepsOneEntry) {
  view->Open();
  // No frame passes between the two requests, so neither finds the clip in the map and each loads
  // it for itself. That gives two loads, one map entry and one shared clip index.
  AudioSource* first = view->PlaySound(Audio::Select);
  AudioSource* second = view->PlaySound(Audio::Select);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  Frame();
  EXPECT_EQ(out.loads["Select"], 2);
  EXPECT_EQ(view->clips().count("Select"), 1u);
  EXPECT_EQ(first->clip(), second->clip());
  // Once loaded, the clip is played from the map with no new load.
  view->PlaySound(Audio::Select);
  EXPECT_EQ(out.loads["Select"], 2);
}

TEST_F(AudioViewTest, AClipReadInTheBackgroundIsLoadedAndPlayedOnceItIsIn) {
  out.read_frames = 3;
  view->Open();
  AudioSource* source = view->PlaySound(Audio::计分音效);
  ASSERT_TRUE(source);
  // The frames run with 3, 2 and 1 left to read, so none may load. The last ReadOn brings the
  // count to 0, and the two frames after the loop leave time to load and start.
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    EXPECT_EQ(out.loads["计分音效"], 0) << "taken before it was read, frame " << frame;
    out.ReadOn();
  }
  Frame();
  Frame();
  EXPECT_EQ(out.loads["计分音效"], 1);
  EXPECT_EQ(source->clip(), audio::Clip{*out.ClipOf("计分音效")});
  EXPECT_TRUE(view->clips().contains("计分音效"));
}

TEST_F(AudioViewTest, TenEffectsMakeTenSourcesThatAreReusedFirstFreedFirst) {
  view->Open();
  view->PlaySound(Audio::Dress);  // loads the clip, so later effects start at once
  Frame();
  out.FinishAll();
  Frame();
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 10; ++i) sources.push_back(view->PlaySound(Audio::Dress));
  EXPECT_EQ(std::set<AudioSource*>(sources.begin(), sources.end()).size(), 10u);
  EXPECT_EQ(view->playing().size(), 10u);

  // The other eight sources are still busy, so only these two are free. They must come back in the
  // order they were given up: 7, then 3.
  view->CollectSound(sources[7]);
  view->CollectSound(sources[3]);
  EXPECT_EQ(view->PlaySound(Audio::Dress), sources[7]);
  EXPECT_EQ(view->PlaySound(Audio::Dress), sources[3]);

  out.FinishAll();
  Frame();
  EXPECT_TRUE(view->playing().empty());
  // Still ten after twelve more plays, so the last two made no new source.
  EXPECT_EQ(view->free_sources().size(), 10u);
}

TEST_F(AudioViewTest, EffectsOffGiveNothingAndCollectingNothingOrAFreedSourceIsHarmless) {
  view->Open();
  Storage::SetSound(false);
  EXPECT_EQ(view->PlaySound(Audio::Hair), nullptr);
  view->CollectSound(nullptr);

  Storage::SetSound(true);
  AudioSource* source = view->PlaySound(Audio::Hair);
  Frame();
  out.FinishAll();
  Frame();
  ASSERT_EQ(view->free_sources().size(), 1u);
  // The source is already free by now. A second entry for it in the free list would let two
  // effects share one source.
  view->CollectSound(source);
  EXPECT_EQ(view->free_sources().size(), 1u);
  EXPECT_TRUE(view->playing().empty());
}

TEST_F(AudioViewTest, AnAddressWithoutASoundPlaysNothingAndIsNotLoadedAgain) {
  out.missing.insert("Light");
  view->Open();
  AudioSource* source = view->PlaySound(Audio::Light);
  Frame();
  EXPECT_FALSE(source->clip().has_value());
  ASSERT_TRUE(view->clips().contains("Light"));
  // The failure is kept as an entry with no clip. The second request finds that entry, which is
  // why the load count stays at 1.
  EXPECT_FALSE(view->clips().at("Light").has_value());
  view->PlaySound(Audio::Light);
  Frame();
  EXPECT_EQ(out.loads["Light"], 1);
}

TEST_F(AudioViewTest, FadingOutLogsAndSilencesTheMusicOverItsTime) {
  testing::LogCapture log;
  view->Open();
  Frame();
  view->StartRoutine(view->fadeOutBgm());
  // Halfway the volume must still be audible, and by 1.1 seconds in all it must be exactly 0, so a
  // sudden cut fails as surely as a slow fade.
  RunFor(0.5);
  EXPECT_GT(view->music()->volume(), 0.3f);
  RunFor(0.6);
  EXPECT_EQ(view->music()->volume(), 0);
  EXPECT_TRUE(log.Contains("fadeOutBgm渐出111111111111111"));
  EXPECT_TRUE(log.Contains("fadeOutBgm渐出2222222222222222"));

  view->StartRoutine(view->fadeInBgm(view->music()));
  RunFor(1.1);
  EXPECT_EQ(view->music()->volume(), 1);
}

TEST_F(AudioViewTest, WidgetSoundsNamedByTextPlayAsEffects) {
  view->Open();
  UiSound::Play(UiSound::kClick);
  // An unknown name is dropped without taking a source, so just the click is left playing.
  UiSound::Play("no such sound");
  Frame();
  EXPECT_EQ(view->playing().size(), 1u);
  EXPECT_EQ(view->playing()[0]->clip(), audio::Clip{*out.ClipOf("通用点击按钮")});
}

TEST_F(AudioViewTest, ItsTemplateCarriesTheMusicSourceAndTheEffectCell) {
  RegisterAudioComponents();
  engine::TemplateLibrary library = engine::TemplateLibrary::FromFolder(
      std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates");
  auto* built = library.Instantiate("AudioView").GetComponent<AudioView>();
  ASSERT_NE(built, nullptr);
  built->Init(nullptr);
  built->Open();
  Frame();
  EXPECT_EQ(built->music(), built->GetComponent<AudioSource>());
  AudioSource* effect = built->PlaySound(Audio::快门声);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->gameObject().parent()->name(), "Effects");
}

}  // namespace
}  // namespace hemline::game
