// The ad wrapper: pacing, the rewarded readiness wait and stand-by, answers, analytics, retries.

#include "game/bridges/app_lovin_max_sdk.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/bridges/bridge_fixture.h"
#include "game/net/log_capture.h"

namespace hemline::game::testing {
namespace {

using Lumo::Runtime::AppLovinMaxSdk;
using Lumo::Runtime::IvPlayEvent;
using Lumo::Runtime::QAdType;
using Format = platform::AdFormat;

class AdWrapper : public BridgeTest {
 protected:
  // Makes the wrapper, lets the kit start and the first loads land.
  AppLovinMaxSdk& Start() {
    // The attribution bridge is created first so that its open event has been sent before the
    // events are cleared; each test then counts only what the wrapper itself sends.
    AdJustManager::Instance();
    AppLovinMaxSdk& sdk = *AppLovinMaxSdk::Instance();
    // The kit answers one poll after each call, so initialising and then loading take several
    // frames.
    Run(0.1);
    attribution.events.clear();
    return sdk;
  }
  // Moves the clock on to `seconds` since start-up.
  void RunTo(double seconds) { Step(seconds - clock_->RealSeconds()); }

  // Stays empty when no answer arrives within 0.1 s, so a lost callback fails the comparison
  // instead of looking like a result.
  std::optional<IvPlayEvent> Interstitial(AppLovinMaxSdk& sdk, const char* place = "place") {
    std::optional<IvPlayEvent> answer;
    sdk.PlayIv([&](IvPlayEvent event) { answer = event; }, place, 1);
    Run(0.1);
    return answer;
  }
};

TEST_F(AdWrapper, PacesInterstitialsByRealTime) {
  AppLovinMaxSdk& sdk = Start();
  struct Case {
    double at;
    IvPlayEvent answer;
  };
  // Each request after a shown one is measured from when that one closed.
  const Case timeline[] = {
      {30, IvPlayEvent::InTheClearance}, {59.9, IvPlayEvent::InTheClearance},
      {60, IvPlayEvent::succeed},        {119.9, IvPlayEvent::InTheClearance},
      {120.2, IvPlayEvent::succeed},
  };
  // The first interstitial is allowed 60 s after start-up. The one shown at 60 closes a frame or
  // so later, when the kit answers, so 119.9 is still too early and the next success is asked for
  // at 120.2 rather than exactly 120.
  for (const Case& c : timeline) {
    SCOPED_TRACE(c.at);
    RunTo(c.at);
    EXPECT_EQ(Interstitial(sdk), c.answer);
  }
  // Five requests led to two showings: a request refused by the pacing never reaches the kit.
  EXPECT_EQ(ads.shows.size(), 2u);
}

TEST_F(AdWrapper, RefusedAndShownInterstitialsSendTheirAnalyticsInOrder) {
  AppLovinMaxSdk& sdk = Start();
  Interstitial(sdk, "early");
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_noads", "tok_ad_analysis"}));
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "Ivincd");
  EXPECT_EQ(Param("tok_ad_analysis", "type"), "1");
  // In this event type 0 stands for an interstitial; a failed rewarded advert sends the same event
  // with 1.
  EXPECT_EQ(Param("tok_noads", "type"), "0");
  EXPECT_EQ(Param("tok_noads", "id"), "early");

  attribution.events.clear();
  RunTo(61);
  Interstitial(sdk, "shown");
  // The order is the reverse of a refusal: here the analysis event goes out first and the advert
  // event follows.
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_ad_analysis", "tok_ad"}));
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "Iv");
  EXPECT_EQ(Param("tok_ad", "id"), "shown");
}

TEST_F(AdWrapper, AFailedDisplayDoesNotRestartThePacing) {
  AppLovinMaxSdk& sdk = Start();
  // 61 s is past the opening 60 s wait, so the answer below comes from the failed display and not
  // from the pacing.
  RunTo(61);
  ads.show_end[Format::kInterstitial] = FakeAdKit::ShowEnd::kDisplayFailed;
  EXPECT_EQ(Interstitial(sdk), IvPlayEvent::FailedLoading);
  ads.show_end[Format::kInterstitial] = FakeAdKit::ShowEnd::kHidden;
  Run(0.1);  // the failed unit reloads
  // Only a fraction of a second after the failure; had that counted as a showing, the answer would
  // be InTheClearance.
  EXPECT_EQ(Interstitial(sdk), IvPlayEvent::succeed);
}

TEST_F(AdWrapper, AnInterstitialThatIsNotReadyAnswersFailedLoading) {
  // Set before Start, because the first loads are requested and answered inside it.
  ads.loads_fail[Format::kInterstitial] = true;
  AppLovinMaxSdk& sdk = Start();
  RunTo(61);
  EXPECT_EQ(Interstitial(sdk), IvPlayEvent::FailedLoading);
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "NoIv");
}

TEST_F(AdWrapper, AGrantedRewardCountsAndRestartsThePacing) {
  AppLovinMaxSdk& sdk = Start();
  RunTo(70);
  int granted = 0;
  // The failure callback fails the test if it is ever called, so a grant must be the only outcome.
  sdk.PlayRv([&] { ++granted; }, [] { FAIL(); }, "reward");
  Run(0.1);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(sdk.TotalVideoPlayCount(), 1);
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_ad", "tok_ad_analysis"}));
  EXPECT_EQ(Param("tok_ad", "type"), "1");
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "RV");
  EXPECT_EQ(Param("tok_ad_analysis", "type"), "0");

  // At 100 s the opening wait is long over, but the reward closed at about 70 s, so only 30 s have
  // passed since. By 130.5 s the full 60 s have.
  RunTo(100);
  EXPECT_EQ(Interstitial(sdk), IvPlayEvent::InTheClearance);
  RunTo(130.5);
  EXPECT_EQ(Interstitial(sdk), IvPlayEvent::succeed);
}

TEST_F(AdWrapper, ARewardedAdvertClosedEarlyOrFailingToShowGrantsNothing) {
  // In the fake kit kHidden closes the advert without the reward callback and kDisplayFailed never
  // displays it; both must end in the failure callback.
  for (auto end : {FakeAdKit::ShowEnd::kHidden, FakeAdKit::ShowEnd::kDisplayFailed}) {
    // Calling Start again clears the events of the previous pass, so the single expected token
    // belongs to this one.
    AppLovinMaxSdk& sdk = Start();
    ads.show_end[Format::kRewarded] = end;
    int failed = 0;
    sdk.PlayRv([] { FAIL(); }, [&] { ++failed; }, "reward");
    Run(0.1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(sdk.TotalVideoPlayCount(), 0);
    EXPECT_EQ(Tokens(), std::vector<std::string>{"tok_noads"});
    EXPECT_EQ(Param("tok_noads", "type"), "1");
  }
}

TEST_F(AdWrapper, ARewardedUnitThatBecomesReadyIsShownAtTheNextCheck) {
  ads.loads_fail[Format::kRewarded] = true;
  AppLovinMaxSdk& sdk = Start();
  bool granted = false;
  sdk.PlayRv([&] { granted = true; }, [] { FAIL(); }, "reward");
  Run(2.5);
  // Becoming ready triggers nothing by itself. At 2.95 s after the request nothing has been shown
  // yet; the check that finds the unit ready falls between there and 3.15 s.
  ads.SetReady(Format::kRewarded, true);
  Run(0.45);
  EXPECT_TRUE(ads.shows.empty());
  Run(0.2);
  ASSERT_EQ(ads.shows.size(), 1u);
  EXPECT_EQ(ads.shows[0].first, Format::kRewarded);
  EXPECT_TRUE(granted);
}

TEST_F(AdWrapper, TheStandByInterstitialGrantsTheRewardHoweverItEnds) {
  for (auto end : {FakeAdKit::ShowEnd::kHidden, FakeAdKit::ShowEnd::kDisplayFailed}) {
    SCOPED_TRACE(static_cast<int>(end));
    ads.loads_fail[Format::kRewarded] = true;
    AppLovinMaxSdk& sdk = Start();
    ads.show_end[Format::kInterstitial] = end;
    int granted = 0;
    sdk.PlayRv([&] { ++granted; }, [] { FAIL(); }, "reward");
    // Nothing is granted at 5.9 s and the reward is there by 6.2 s, so the stand-by steps in after
    // about six seconds of waiting.
    Run(5.9);
    EXPECT_EQ(granted, 0);
    Run(0.3);
    EXPECT_EQ(granted, 1);
    ASSERT_FALSE(ads.shows.empty());
    // This showing comes a few seconds after start-up, when an ordinary interstitial would still
    // be refused, so the stand-by does not obey the pacing.
    EXPECT_EQ(ads.shows.back().first, Format::kInterstitial);
    ads.loads_fail[Format::kRewarded] = false;
  }
}

TEST_F(AdWrapper, WithNeitherUnitReadyTheRequestFailsAfterSixSeconds) {
  ads.loads_fail[Format::kRewarded] = true;
  ads.loads_fail[Format::kInterstitial] = true;
  AppLovinMaxSdk& sdk = Start();
  const double asked = clock_->RealSeconds();
  std::optional<double> failed_at;
  // The time is read inside the callback, so it is exact to a frame however long the run below
  // goes on.
  sdk.PlayRv([] { FAIL(); }, [&] { failed_at = clock_->RealSeconds(); }, "reward");
  Run(7);
  ASSERT_TRUE(failed_at);
  EXPECT_NEAR(*failed_at - asked, 6, 0.05);
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_ad_analysis", "tok_noads"}));
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "NoRv");
}

TEST_F(AdWrapper, LoadFailuresBackOffAndASuccessStartsOver) {
  ads.loads_fail[Format::kInterstitial] = true;
  Start();
  // The waits double from 2 s and stay at 64 s. They add up to 190 s, and one more second takes in
  // the last retry, giving the first load and seven retries: eight in all.
  Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  std::vector<double> at;
  for (const auto& [format, when] : ads.loads)
    if (format == Format::kInterstitial) at.push_back(when);
  ASSERT_EQ(at.size(), 8u);
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i < std::size(waits); ++i)
    EXPECT_NEAR(at[i + 1] - at[i], waits[i], 0.05) << i;

  ads.loads_fail[Format::kInterstitial] = false;
  // The last failure was about a second ago and its retry waits 64 s, so 65 s is enough to reach
  // it.
  Run(65);  // the next retry succeeds
  ads.loads_fail[Format::kInterstitial] = true;
  // With the success having reset the count, this failure is retried after 2 s; otherwise the wait
  // would still be 64 s.
  AppLovinMaxSdk::Instance()->IVListener->MAX_LoadInterstitial();
  const double failed_load = clock_->RealSeconds();
  Run(2.2);
  // The last load of any format is taken here. That works because the rewarded unit loaded at the
  // start and is never shown, so it asks for no further load.
  EXPECT_NEAR(ads.loads.back().second - failed_load, 2, 0.05);
}

TEST_F(AdWrapper, StartsWithTheConfiguredKeyAndNeverLogsIt) {
  // Has to be stored before Start, which reads the key and unit ids. These values win over the
  // settings asset, whose ids remain in _DefaultAdUnitId.
  prefs.SetString(Storage::KeyFor("_jsonconfig"),
                  R"({"_maxData":{"SdkKey":"override-key","RewardedAdUnitId":"rv-2",)"
                  R"("InterstitialAdUnitId":"iv-2"}})");
  LogCapture log;
  AppLovinMaxSdk& sdk = Start();
  EXPECT_EQ(ads.key, "override-key");
  EXPECT_EQ(AppLovinMaxSdk::MAX_RV_ID, "rv-2");
  EXPECT_EQ(AppLovinMaxSdk::MAX_IV_ID, "iv-2");
  EXPECT_EQ(sdk._DefaultAdUnitId[QAdType::Rewarded], "rv-unit");
  EXPECT_EQ(sdk._DefaultAdUnitId[QAdType::MRec], "mrec-unit");
  // Unit ids are logged on purpose while the key must not be, so finding this line also proves
  // that the capture was recording during the start.
  EXPECT_TRUE(log.Contains("MAX_RV_ID:rv-2"));
  EXPECT_EQ(log.All().find("override-key"), std::string::npos);
  // Nothing in this test starts the social plugin directly; starting the wrapper brings it up.
  EXPECT_TRUE(FacebookPlugin::Instance().IsInitialized);
}

}  // namespace
}  // namespace hemline::game::testing
