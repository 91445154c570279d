/*
 * Drives HouseAds on a clock that moves only when a test moves it, with the fixture itself acting
 * as the screen that presents adverts. Each listener callback is appended to one list of texts, so
 * a test compares both which callbacks came and their order. The usual path is load, run past the
 * load delay, show, run a few more frames, then take the list. The frames matter because callbacks
 * are delivered from Poll and not from inside the call that causes them.
 */
#include "platform/desktop/house_ads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hemline::platform::desktop {
namespace {

constexpr std::string_view kRewardedUnit = "rv-unit";
constexpr std::string_view kInterstitialUnit = "iv-unit";

// A kit on a clock the test moves, with every callback written down as "event unit".
class HouseAdsTest : public ::testing::Test, public HouseAdPresenter {
 protected:
  // The clock lambda reads now_ through `this` on every call, so changing now_ is all it takes to
  // move the kit's time.
  HouseAdsTest()
      : ads_({.clock = [this] { return now_; }, .load_seconds = 0.5, .countdown_seconds = 5}) {
    for (AdFormat format : {AdFormat::kRewarded, AdFormat::kInterstitial}) {
      ads_.AddListener(format, Owner::Forever(), Recorder());
    }
    // Bound to lifetime_ and not to Owner::Forever(), so that a test can take the screen away
    // while the kit lives on.
    ads_.SetPresenter(*this, lifetime_->Token());
  }

  // The eight entries fill AdListener by position, so they must stay in the order of its fields.
  // The generic lambda keeps the unit and swallows whatever further arguments a callback has,
  // which lets one recorder serve all of them.
  AdListener Recorder() {
    auto note = [this](const char* what) {
      return [this, what](const std::string& unit, const auto&...) {
        events_.push_back(std::string(what) + " " + unit);
      };
    };
    return {note("loaded"),  note("load_failed"), note("displayed"), note("display_failed"),
            note("clicked"), note("revenue"),     note("hidden"),    note("reward")};
  }

  // Only keeps what it was given: the advert stays open until the test calls the replies itself. A
  // later showing overwrites both.
  void Present(const HouseAd& ad, HouseAdReplies replies) override {
    presented_ = ad;
    replies_ = std::move(replies);
  }

  // Runs frames of 1/60 s for `seconds`.
  void Run(double seconds) {
    // The clock moves before each poll, so a poll sees the new time. The run ends on a whole frame
    // and can pass `seconds` by a fraction of one.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      now_ += 1.0 / 60;
      ads_.Poll();
    }
  }

  void LoadBoth() {
    ads_.Load(AdFormat::kRewarded, kRewardedUnit);
    ads_.Load(AdFormat::kInterstitial, kInterstitialUnit);
    // 0.6 s is past the 0.5 s load delay. The "loaded" events are then dropped so that a test
    // starts from an empty list.
    Run(0.6);
    events_.clear();
  }

  // Empties the list as it returns it, so each expectation covers just what happened since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  // Must stay above ads_: members are initialised in this order, and the kit's clock reads this
  // one.
  double now_ = 10;
  HouseAds ads_;
  std::optional<Lifetime> lifetime_{std::in_place};
  std::vector<std::string> events_;
  std::optional<HouseAd> presented_;
  HouseAdReplies replies_;
};

using Events = std::vector<std::string>;

TEST_F(HouseAdsTest, StartsAndLoadsAfterAShortDelay) {
  bool started = false;
  ads_.Initialize(Owner::Forever(), [&] { started = true; });
  ads_.Load(AdFormat::kRewarded, kRewardedUnit);
  // The start is reported from a poll too, never from within Initialize.
  EXPECT_FALSE(started);
  // 0.4 s is short of the 0.5 s delay; the 0.2 s that follow carry the clock to about 0.6 s and
  // past it.
  Run(0.4);
  EXPECT_TRUE(started);
  EXPECT_FALSE(ads_.IsReady(AdFormat::kRewarded, kRewardedUnit));
  EXPECT_EQ(Take(), Events{});
  Run(0.2);
  EXPECT_TRUE(ads_.IsReady(AdFormat::kRewarded, kRewardedUnit));
  // Readiness belongs to the pair of format and unit: a unit loaded as rewarded is not ready as an
  // interstitial.
  EXPECT_FALSE(ads_.IsReady(AdFormat::kInterstitial, kRewardedUnit));
  EXPECT_EQ(Take(), Events{"loaded rv-unit"});
}

TEST_F(HouseAdsTest, EachModeEndsAShowingTheWayItSays) {
  struct Case {
    AdsMode mode;
    AdFormat format;
    std::string_view unit;
    Events events;
  };
  // An interstitial earns no reward even in kReward, and kSkip differs from kReward only by the
  // missing reward.
  const Case cases[] = {
      {AdsMode::kReward,
       AdFormat::kRewarded,
       kRewardedUnit,
       {"displayed rv-unit", "revenue rv-unit", "reward rv-unit", "hidden rv-unit"}},
      {AdsMode::kReward,
       AdFormat::kInterstitial,
       kInterstitialUnit,
       {"displayed iv-unit", "revenue iv-unit", "hidden iv-unit"}},
      {AdsMode::kSkip,
       AdFormat::kRewarded,
       kRewardedUnit,
       {"displayed rv-unit", "revenue rv-unit", "hidden rv-unit"}},
      {AdsMode::kFail, AdFormat::kRewarded, kRewardedUnit, {"display_failed rv-unit"}},
      {AdsMode::kNoFill, AdFormat::kRewarded, kRewardedUnit, {"display_failed rv-unit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(static_cast<int>(c.mode)) + " " + std::string(c.unit));
    LoadBoth();
    // Set after loading, so kNoFill meets an advert that is already there and shows up as a failed
    // display, not a failed load.
    ads_.SetMode(c.mode);
    ads_.Show(c.format, c.unit);
    EXPECT_EQ(Take(), Events{}) << "a callback ran inside Show";
    Run(0.1);
    EXPECT_EQ(Take(), c.events);
    EXPECT_FALSE(ads_.Showing());
    // A showing uses up its advert even when the display failed; the next case has to load again.
    EXPECT_FALSE(ads_.IsReady(c.format, c.unit));
    // LoadBoth runs in whatever mode is left here, and under kNoFill it would load nothing.
    ads_.SetMode(AdsMode::kManual);
  }
}

TEST_F(HouseAdsTest, NoFillFailsEveryLoadUntilTheModeChanges) {
  ads_.SetMode(AdsMode::kNoFill);
  ads_.Load(AdFormat::kRewarded, kRewardedUnit);
  Run(0.6);
  EXPECT_EQ(Take(), Events{"load_failed rv-unit"});
  // The failure does not stick to the unit: a Load asked for after the change fills as usual.
  ads_.SetMode(AdsMode::kReward);
  ads_.Load(AdFormat::kRewarded, kRewardedUnit);
  Run(0.6);
  EXPECT_EQ(Take(), Events{"loaded rv-unit"});
}

TEST_F(HouseAdsTest, AManualAdvertEarnsItsRewardOnlyWhenKeptOpenToTheEnd) {
  struct Case {
    double open_for;
    Events ending;
  };
  // Against a countdown of 5 s, closing after 2 s gives only "hidden", while closing after 5 s
  // gives "reward" and then "hidden".
  const Case cases[] = {{2.0, {"hidden rv-unit"}}, {5.0, {"reward rv-unit", "hidden rv-unit"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open_for);
    LoadBoth();
    ads_.Show(AdFormat::kRewarded, kRewardedUnit);
    // Present is called inside Show, unlike the listener callbacks, so no frame is needed before
    // this check.
    ASSERT_TRUE(presented_);
    EXPECT_EQ(presented_->countdown_seconds, 5);
    Run(c.open_for);
    EXPECT_EQ(Take(), (Events{"displayed rv-unit", "revenue rv-unit"}));
    replies_.clicked();
    replies_.closed();
    replies_.closed();  // a second close is ignored
    Run(0.05);
    Events expected{"clicked rv-unit"};
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(Take(), expected);
    // Without this the next case's check could pass on the advert left from this one.
    presented_.reset();
  }
}

TEST_F(HouseAdsTest, EveryShowingEndsExactlyOnceEvenWhenItCannotRun) {
  LoadBoth();
  ads_.Show(AdFormat::kRewarded, kRewardedUnit);
  ads_.Show(AdFormat::kInterstitial, kInterstitialUnit);  // while the first is on screen
  ads_.Show(AdFormat::kRewarded, "unknown-unit");
  // The banner adds nothing to the expected list: neither a display nor a failure is reported for
  // it.
  ads_.Show(AdFormat::kBanner, "banner");
  Run(0.05);
  EXPECT_EQ(Take(), (Events{"displayed rv-unit", "revenue rv-unit", "display_failed iv-unit",
                            "display_failed unknown-unit"}));
  // The screen goes away without closing the advert: it ends unwatched.
  lifetime_.reset();
  Run(0.05);
  EXPECT_EQ(Take(), Events{"hidden rv-unit"});
  EXPECT_FALSE(ads_.Showing());
  // With no screen at all, a manual showing fails to display.
  ads_.Load(AdFormat::kRewarded, kRewardedUnit);
  Run(0.6);
  // Throws away the "loaded" event of the reload.
  Take();
  ads_.Show(AdFormat::kRewarded, kRewardedUnit);
  Run(0.05);
  EXPECT_EQ(Take(), Events{"display_failed rv-unit"});
}

TEST_F(HouseAdsTest, RepliesAfterTheKitIsGoneAndListenersWhoseOwnerIsGoneDoNothing) {
  // Declared outside the block so that the replies outlive the kit they lead back to.
  HouseAdReplies late;
  {
    HouseAds kit({.clock = [this] { return now_; }});
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    kit.AddListener(AdFormat::kRewarded, Owner(owner), {.loaded = [&](auto&&...) { ++calls; }});
    kit.SetPresenter(*this, Owner::Forever());
    kit.Load(AdFormat::kRewarded, kRewardedUnit);
    // The owner goes after Load but before the poll that would report it, so the listener is
    // already registered when its turn comes.
    owner.reset();
    // Run polls only ads_, so this kit gets its own step of time and its own poll.
    now_ += 1;
    kit.Poll();
    EXPECT_EQ(calls, 0);
    kit.Show(AdFormat::kRewarded, kRewardedUnit);
    late = replies_;
  }
  late.clicked();
  late.closed();
}

TEST(AdsMode, NamesAreThePlaytestWords) {
  EXPECT_EQ(AdsModeNamed("reward"), AdsMode::kReward);
  EXPECT_EQ(AdsModeNamed("skip"), AdsMode::kSkip);
  EXPECT_EQ(AdsModeNamed("nofill"), AdsMode::kNoFill);
  EXPECT_EQ(AdsModeNamed("fail"), AdsMode::kFail);
  EXPECT_EQ(AdsModeNamed("manual"), AdsMode::kManual);
  // The match is exact: the same word with a space in it is no mode.
  EXPECT_EQ(AdsModeNamed("no fill"), std::nullopt);
}

}  // namespace
}  // namespace hemline::platform::desktop
