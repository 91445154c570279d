// The advert and analytics facade: its gates, its mask and its common parameters.

#include "game/bridges/sdk_facade.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/bridges/bridge_fixture.h"

namespace hemline::game::testing {
namespace {

// Records each mask change in order. The stored values pass the advert gates (tutorial over, level
// 3), and the three amounts differ so that each can be recognised in an event's parameters.
class Facade : public BridgeTest {
 protected:
  Facade() : facade([this](bool shown) { mask.push_back(shown); }) {
    Storage::SetIsGuideOver(true);
    Storage::SetCurrentPlayGameLevel(3);
    Storage::SetGold(40);
    Storage::SetCash(7);
    Storage::SetAmazon(2.5f);
  }
  // Starts the facade, then drops the mask changes and events of the start, so that a test sees
  // only its own.
  void Open() {
    facade.Init();
    facade.OnFirstEnable();
    Run(0.1);
    mask.clear();
    attribution.events.clear();
  }
  int VipAdverts() { return Storage::GetVipInfoData().vipWatchADs; }

  // Declared before the facade, whose callback writes to it, so it is destroyed after it.
  std::vector<bool> mask;
  SdkFacade facade;
};

TEST_F(Facade, InterstitialsWaitForTheTutorialAndLevelThree) {
  struct Case {
    bool guide_over;
    int level;
    bool asked;
  };
  // Both conditions are needed: level 5 without the tutorial and level 2 with it are each refused,
  // and only level 3 with the tutorial over passes.
  const Case cases[] = {{false, 5, false}, {true, 2, false}, {true, 3, true}, {false, 2, false}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Storage::SetIsGuideOver(c.guide_over);
    Storage::SetCurrentPlayGameLevel(c.level);
    mask.clear();
    // A call stopped by the gates still answers succeed, so the caller can go on, and the mask
    // never rises. A call that passes them raises and lowers the mask even when the advert is
    // refused.
    std::optional<IvPlayEvent> answer;
    facade.ShowInterstitial([&](IvPlayEvent event) { answer = event; }, "相册界面点返回", 1);
    Run(0.1);
    // Within the first minute the wrapper itself refuses.
    EXPECT_EQ(answer, c.asked ? IvPlayEvent::InTheClearance : IvPlayEvent::succeed);
    EXPECT_EQ(mask, (c.asked ? std::vector<bool>{true, false} : std::vector<bool>{}));
  }
}

TEST_F(Facade, BeforeTheTutorialIsOverEveryRewardIsGrantedAtOnce) {
  Storage::SetIsGuideOver(false);
  Open();
  std::optional<bool> granted;
  facade.ShowReward([&](bool ok) { granted = ok; }, "转盘");
  // Nothing runs between the call and this check: the grant comes from inside ShowReward, without
  // mask, advert or VIP count.
  EXPECT_EQ(granted, true);
  EXPECT_TRUE(mask.empty());
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_EQ(VipAdverts(), 0);
}

TEST_F(Facade, ARewardedAdvertHoldsTheMaskAndCountsTowardVip) {
  Open();
  std::optional<bool> granted;
  facade.ShowReward([&](bool ok) { granted = ok; }, "转盘");
  EXPECT_EQ(mask, std::vector<bool>{true});
  // Tests that the optional is still empty, meaning no answer yet, not that the answer was false.
  EXPECT_FALSE(granted);
  Run(0.1);
  EXPECT_EQ(granted, true);
  EXPECT_EQ(mask, (std::vector<bool>{true, false}));
  EXPECT_EQ(VipAdverts(), 1);

  // An advert hidden without its reward answers false and leaves the VIP count at 1.
  ads.show_end[platform::AdFormat::kRewarded] = FakeAdKit::ShowEnd::kHidden;
  facade.ShowReward([&](bool ok) { granted = ok; }, "转盘");
  Run(0.1);
  EXPECT_EQ(granted, false);
  EXPECT_EQ(VipAdverts(), 1);
  facade.ShowReward({}, "no callback");
  Run(0.1);
  EXPECT_EQ(mask.back(), false);
}

TEST_F(Facade, EventsCarryTheStartValuesThenTheirOwnPairs) {
  Open();
  // Changed after Init, yet the event below still carries 7: the common values are those read at
  // the start.
  Storage::SetCash(99);
  facade.StageEnd(5, true);
  ASSERT_EQ(Tokens(), std::vector<std::string>{"tok_stage_end"});
  EXPECT_EQ(attribution.events[0].parameters,
            (EventPairs{{"g_total_coin", "40"},
                        {"g_total_diamond", "7"},
                        {"value", "2.5"},
                        {"install_version", std::string(kApplicationVersion)},
                        {"id", "5"},
                        {"result", "1"}}));
}

// Names are compared with case: "value" loses its common entry of 2.5 and appears among the
// event's own pairs as 9, while "Value" is a separate name.
TEST_F(Facade, AGivenPairReplacesTheCommonOneAtTheEnd) {
  Open();
  facade.AdjustEvent("guide", {{"value", "9"}, {"Value", "case"}});
  EXPECT_EQ(attribution.events.at(0).parameters,
            (EventPairs{{"g_total_coin", "40"},
                        {"g_total_diamond", "7"},
                        {"install_version", std::string(kApplicationVersion)},
                        {"value", "9"},
                        {"Value", "case"}}));
}

TEST_F(Facade, NamedEventsSendTheirNamesAndTexts) {
  Open();
  facade.Guide("dress", 3);
  facade.TakePhoto();
  facade.PublishPost(1);
  facade.UnlockItem();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_guide", "tok_takePhoto", "tok_publish_post",
                                                "tok_unlockItem"}));
  EXPECT_EQ(Param("tok_guide", "id"), "3");
  EXPECT_EQ(Param("tok_guide", "type"), "dress");
  EXPECT_EQ(Param("tok_takePhoto", "id"), "拍照打点");
  EXPECT_EQ(Param("tok_publish_post", "id"), "1");
}

TEST_F(Facade, AnAnswerAfterTheFacadeIsGoneDoesNothing) {
  Open();
  bool called = false;
  {
    SdkFacade gone([&](bool) { called = true; });
    gone.Init();
    gone.ShowReward([&](bool) { called = true; }, "转盘");
    // The mask callback may already have set this inside ShowReward. Cleared here, it can only be
    // set again by a late answer.
    called = false;
  }
  Run(0.1);
  EXPECT_FALSE(called);
  EXPECT_EQ(VipAdverts(), 0);
}

TEST(AdDesNames, ArePlacementTexts) {
  // The enumerator's own name is the text, so renaming one changes the placement text.
  EXPECT_EQ(serial::EnumName(AdDes::相册界面点返回), "相册界面点返回");
  EXPECT_EQ(static_cast<int>(AdDes::评审结束返回主界面), 15);
}

}  // namespace
}  // namespace hemline::game::testing
