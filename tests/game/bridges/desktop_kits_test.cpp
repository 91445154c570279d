// The facade and its bridges over the desktop's own advert and social kits.

#include <gtest/gtest.h>

#include <optional>

#include "game/bridges/bridge_fixture.h"
#include "game/bridges/sdk_facade.h"
#include "platform/desktop/desktop_social.h"
#include "platform/desktop/house_ads.h"

namespace hemline::game::testing {
namespace {

class DesktopKits : public BridgeTest {
 protected:
  DesktopKits()
      : house(platform::desktop::HouseAdsOptions{.clock = [this] { return clock_->RealSeconds(); },
                                                 .mode = platform::desktop::AdsMode::kReward}) {
    // The base fixture has already begun with the fake kits; this second Begin puts the desktop
    // ones in their place and keeps the recording attribution. It must come before the facade's
    // Init, which starts the bridges on whatever kits are set.
    SdkKits::Begin(house, attribution, desktop_social, [](std::string_view) {
      return std::optional<std::string>(TestSettingsAsset());
    });
    Storage::SetIsGuideOver(true);
    Storage::SetCurrentPlayGameLevel(4);
    facade.Init();
    facade.OnFirstEnable();
  }
  // Polls the desktop kits, whereas the base fixture's Run polls the fakes and would leave these
  // without answers.
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds / engine::testing::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      house.Poll();
      desktop_social.Poll();
      Frame();
    }
  }

  platform::desktop::HouseAds house;
  platform::desktop::DesktopSocial desktop_social;
  SdkFacade facade{{}};
};

TEST_F(DesktopKits, AHouseAdvertWatchedToItsEndGrantsTheRewardAndPacesTheNextInterstitial) {
  Play(2);
  std::optional<bool> granted;
  facade.ShowReward([&](bool ok) { granted = ok; }, "转盘");
  Play(12);
  EXPECT_EQ(granted, true);

  std::optional<IvPlayEvent> answer;
  facade.ShowInterstitial([&](IvPlayEvent event) { answer = event; }, "相册界面点返回", 1);
  Play(0.1);
  // The reward has only just closed, so the shared pacing turns the interstitial down.
  EXPECT_EQ(answer, IvPlayEvent::InTheClearance);

  Play(61);
  // Cleared so that the earlier refusal cannot pass for the answer to the second request.
  answer.reset();
  facade.ShowInterstitial([&](IvPlayEvent event) { answer = event; }, "相册界面点返回", 1);
  Play(12);
  EXPECT_EQ(answer, IvPlayEvent::succeed);
  EXPECT_TRUE(FacebookPlugin::Instance().IsInitialized);
}

}  // namespace
}  // namespace hemline::game::testing
