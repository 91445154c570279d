#pragma once
// A launch for tests of the bridges: an engine on a manual clock, saved state in memory, fake
// advert and social kits, a recording attribution kit and a settings asset with event tokens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/bridges/ad_just_manager.h"
#include "game/bridges/app_lovin_max_sdk.h"
#include "game/bridges/facebook_plugin.h"
#include "game/bridges/fake_kits.h"
#include "game/bridges/json_data_config.h"
#include "game/bridges/sdk_kits.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "platform/fakes/recording_attribution.h"

namespace hemline::game::testing {

// The settings asset of the tests; each event's token is "tok_" and its name.
inline std::string TestSettingsAsset() {
  std::string events;
  for (const char* name : {"ad", "ad_analysis", "noads", "open", "stage_end", "stage_start",
                           "guide", "takePhoto", "unlockItem", "publish_post"}) {
    if (!events.empty()) events += ",";
    events += std::string(R"({"Key":")") + name + R"(","Value":"tok_)" + name + R"("})";
  }
  return R"({"_adjustData":{"Vaild":true,"AppID":"app-token-123","events":[)" + events +
         R"(]},"_maxData":{"Vaild":true,"SdkKey":"sdk-key-secret","InterstitialAdUnitId":"iv-unit",)"
         R"("RewardedAdUnitId":"rv-unit","BannerAdUnitId":"banner-unit","OpenAdUnitId":"",)"
         R"("MRecAdUnitId":"mrec-unit"}})";
}

class BridgeTest : public engine::testing::EngineTest {
 protected:
  BridgeTest() {
    Global::Begin();
    EventHub::Begin();
    Storage::Begin(prefs);
    ads.clock = [this] { return clock_->RealSeconds(); };
    SdkKits::Begin(ads, attribution, social, [this](std::string_view address) {
      return address == JsonDataConfig::kAddress ? asset : std::optional<std::string>();
    });
  }
  ~BridgeTest() override { SdkKits::End(); }

  // Runs frames for this many seconds, letting the kits answer each frame.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / engine::testing::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) Step(engine::testing::kFrame);
  }
  void Step(double seconds) {
    ads.Poll();
    social.Poll();
    Frame(seconds);
  }

  // The tokens of the events recorded so far.
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const auto& event : attribution.events) tokens.push_back(event.token);
    return tokens;
  }
  // The value of `key` in the last event with `token`; empty when there is none.
  std::string Param(const std::string& token, const std::string& key) const {
    for (auto event = attribution.events.rbegin(); event != attribution.events.rend(); ++event) {
      if (event->token != token) continue;
      for (const auto& [k, v] : event->parameters)
        if (k == key) return v;
    }
    return "";
  }

  std::optional<std::string> asset = TestSettingsAsset();
  MemoryPreferences prefs;
  FakeAdKit ads;
  FakeSocialKit social;
  platform::fakes::RecordingAttribution attribution;
};

}  // namespace hemline::game::testing
