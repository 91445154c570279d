// Settings and the rating box on their real templates: the avatar reaches the server only once it
// is confirmed, the switches are saved, and every rating opening shows a fresh star board.

#include "game/rewards/setting_view.h"

#include <gtest/gtest.h>

#include "game/app/net/http_server_manager.h"
#include "game/rewards/reputation_view.h"
#include "reward_screen_fixture.h"

namespace hemline::game::testing {
namespace {

// Keeps what the game sends; answers nothing.
class RecordingWeb final : public platform::WebClient {
 public:
  std::vector<platform::WebRequest> sent;
  platform::RequestId Send(platform::WebRequest request, platform::Owner,
                           platform::WebCallback) override {
    // The request is stored before the id is taken from the size, so ids start at 1.
    sent.push_back(std::move(request));
    return sent.size();
  }
  void Cancel(platform::RequestId) override {}
  void Poll() override {}
  std::size_t InFlight() const override { return 0; }
};

// Opens the settings as a player who logged in as Mia with avatar head_1003. What the view reports
// is read from the requests that web_ has kept.
class SettingViewTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    HttpServerManager::Begin(web_);
    engine::GameObject::Create("ServerClient").AddComponent<HttpServerManager>();
    PlayerServerData::m_ResLogin.name = "Mia";
    PlayerServerData::m_ResLogin.avatar = "head_1003";
  }
  void TearDown() override {
    // The manager is ended here, while web_ still exists, since the fixture's members are
    // destroyed only after TearDown.
    HttpServerManager::End();
    RewardScreenTest::TearDown();
  }
  // The avatar and name of the last profile report.
  std::string LastReport() const { return web_.sent.empty() ? "" : web_.sent.back().body; }
  // Cells are found by their index as a name, and index 7 stands for avatar 1007. A failed ASSERT
  // leaves only this helper, so the calling test goes on.
  void TapAvatar(SettingView& view, int index) {
    engine::GameObject* cell = view.avatarParent->Find(std::to_string(index));
    ASSERT_NE(cell, nullptr);
    Click(cell->GetComponent<engine::Button>());
  }
  static bool Selected(SettingView& view, int index) {
    return view.avatarParent->Find(std::to_string(index) + "/sele")->activeSelf();
  }

  RecordingWeb web_;
};

TEST_F(SettingViewTest, OnlyAConfirmedAvatarIsSavedAndReported) {
  SettingView& view = Open<SettingView>();
  EXPECT_EQ(view.avatarParent->childCount(), 128u);
  // The login avatar head_1003 gives index 3, which is 1003 less 1000.
  EXPECT_EQ(view.clickAvatarIndex, 3);
  EXPECT_TRUE(Selected(view, 3));
  EXPECT_EQ(view.m_IputText->text(), "Mia");
  RunFor(0.5);
  Draw("settings");

  Click(view.MyAvatar.Get());
  TapAvatar(view, 7);
  EXPECT_TRUE(Selected(view, 7));
  EXPECT_FALSE(Selected(view, 3));
  RunFor(0.5);
  Draw("settings-avatars");
  // The list is closed without pressing seleAvatar, so the tap on 7 must be dropped. Closing the
  // settings then sends the single report, still with 1003.
  Click(view.closeAvatarList.Get());
  Click(view.btnCloseSetting.Get());
  ASSERT_EQ(web_.sent.size(), 1u);
  EXPECT_NE(LastReport().find("\"head_1003\""), std::string::npos) << LastReport();
  // The login avatar is shown and reported but not saved: the stored id is 1000, not 1003.
  EXPECT_EQ(Storage::GetPlayerInfoData().playIconID, 1000);

  int redrawn = 0;
  EventHub::FreshRoleHead.Add([&] { ++redrawn; });
  // Opening again reuses the same view object, so the earlier reference still holds, and the mark
  // must be back on 3 instead of the unconfirmed 7.
  Open<SettingView>();
  EXPECT_TRUE(Selected(view, 3));
  Click(view.MyAvatar.Get());
  TapAvatar(view, 9);
  // This press is what confirms the choice: the head is redrawn once and index 9 is saved as 1009
  // before the settings close.
  Click(view.seleAvatar.Get());
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(Storage::GetPlayerInfoData().playIconID, 1009);
  view.m_IputText->SetText("");
  Click(view.btnCloseSetting.Get());
  EXPECT_NE(LastReport().find("\"head_1009\""), std::string::npos) << LastReport();
  // An emptied name goes back to the login name.
  EXPECT_NE(LastReport().find("\"Mia\""), std::string::npos) << LastReport();
}

TEST_F(SettingViewTest, AServerAvatarThatIsNoKnownAvatarLeavesTheSavedOne) {
  PlayerInfoData saved = Storage::GetPlayerInfoData();
  saved.playIconID = 1042;
  Storage::SavePlayerInfoData(saved);
  // Among these are a number outside the known avatars, a number without the prefix, a letter
  // after the digits and a different prefix. In each case the saved 1042 must be kept, marked at
  // index 42 and reported.
  for (const char* avatar : {"head_5000", "0", "", "head_10x", "face_1003"}) {
    PlayerServerData::m_ResLogin.avatar = avatar;
    SettingView& view = Open<SettingView>();
    EXPECT_EQ(view.MyInfo.playIconID, 1042) << avatar;
    EXPECT_TRUE(Selected(view, 42)) << avatar;
    // Closing sends the report, so it has to come before LastReport() is read, or the check would
    // see the previous round's body.
    view.Close();
    EXPECT_NE(LastReport().find("\"head_1042\""), std::string::npos) << avatar;
  }
}

TEST_F(SettingViewTest, SwitchesAreSavedAndTheNameFieldNamesThePlayer) {
  SettingView& view = Open<SettingView>();
  EXPECT_TRUE(view.btnMusic->gameObject().Find("on")->activeSelf());
  Click(view.btnMusic.Get());
  Click(view.btnSound.Get());
  EXPECT_FALSE(Storage::Music());
  EXPECT_FALSE(Storage::Sound());
  EXPECT_TRUE(view.btnMusic->gameObject().Find("off")->activeSelf());
  view.SubmitInputName("");
  EXPECT_NE(Storage::GetPlayerInfoData().playerName, "");
  // A name of multi-byte characters must come back unchanged.
  view.SubmitInputName("小美");
  EXPECT_EQ(Storage::GetPlayerInfoData().playerName, "小美");
}

TEST_F(SettingViewTest, TheRatingBoxIsOfferedOnlyAfterOneUnfinishedRating) {
  struct Case {
    int opened, last, picked;
    bool offered;
  };
  // The box is offered when it was opened exactly once, the last rating was below five stars and
  // fewer than two ratings were given. So {1, 3, 1} qualifies, while {2, 3, 1}, {1, 5, 1} and {1,
  // 3, 2} each break one of the conditions.
  const Case cases[] = {{1, 3, 1, true},  {1, 0, 0, true},  {0, 0, 0, false},
                        {2, 3, 1, false}, {1, 5, 1, false}, {1, 3, 2, false}};
  for (const Case& c : cases) {
    // The three counters are set before Open because the offer is decided as the view opens.
    Storage::SetRepuOpenCount(c.opened);
    Storage::SetLastRepuSeleStar(c.last);
    Storage::SetRepuSeleCount(c.picked);
    SettingView& view = Open<SettingView>();
    EXPECT_EQ(view.RepuView->activeSelf(), c.offered)
        << c.opened << " " << c.last << " " << c.picked;
    if (c.offered) {
      // Answered, then offered again: a fresh star board.
      EXPECT_TRUE(view.repu->board1->activeInHierarchy());
      // Declining leaves the counters such that the offer still stands, so the next opening shows
      // the box again.
      Click(view.repu->btnNothx.Get());
      EXPECT_FALSE(view.RepuView->activeSelf());
      view.Close();
      Open<SettingView>();
      EXPECT_TRUE(view.repu->board1->activeInHierarchy());
    }
    // Each case ends with the view closed, so the next one opens it anew with its own counters.
    view.Close();
  }
}

// Stars are named from 0 to 4, while Storage keeps the rating from 1 to 5: pressing star 2 saves
// 3.
class RatingTest : public RewardScreenTest {
 protected:
  static bool Lit(repuBox& box, int star) {
    return box.starsBox->Find(std::to_string(star) + "/on")->activeSelf();
  }
  static void Star(repuBox& box, int star) {
    Click(box.starsBox->Find(std::to_string(star))->GetComponent<engine::Button>());
  }
};

TEST_F(RatingTest, ThreeStarsLightThreeAndShowTheFeedbackBoardHalfASecondLater) {
  ReputationView& view = Open<ReputationView>();
  EXPECT_EQ(Storage::RepuOpenCount(), 1);
  repuBox& box = *view.box;
  RunFor(0.3);
  Draw("rating-stars");
  Star(box, 2);
  EXPECT_TRUE(Lit(box, 0) && Lit(box, 1) && Lit(box, 2));
  EXPECT_FALSE(Lit(box, 3) || Lit(box, 4));
  EXPECT_EQ(Storage::LastRepuSeleStar(), 3);
  EXPECT_EQ(Storage::RepuSeleCount(), 1);
  // At 0.4 seconds the star board must still be up. The next 0.2 bring the total to 0.6, past the
  // half second at which the feedback board replaces it.
  RunFor(0.4);
  EXPECT_TRUE(box.board1->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(box.board1->activeSelf());
  EXPECT_TRUE(box.board2->activeSelf());
  Draw("rating-feedback");
  Click(box.btnEnter.Get());
  EXPECT_FALSE(vm_->IsViewOpened<ReputationView>());
}

TEST_F(RatingTest, EveryOpeningShowsAFreshStarBoardAndFiveStarsCloseIt) {
  ReputationView& view = Open<ReputationView>();
  Click(view.box->btnNothx.Get());
  EXPECT_FALSE(vm_->IsViewOpened<ReputationView>());

  Open<ReputationView>();
  // The count rises with each opening, even though the first one was declined without a rating.
  EXPECT_EQ(Storage::RepuOpenCount(), 2);
  repuBox& box = *view.box;
  EXPECT_TRUE(box.gameObject().activeInHierarchy());
  EXPECT_TRUE(box.board1->activeSelf());
  EXPECT_FALSE(Lit(box, 0));
  Star(box, 4);
  // Five stars lead to no feedback board: the view itself is closed within the same delay.
  RunFor(0.6);
  EXPECT_EQ(Storage::LastRepuSeleStar(), 5);
  EXPECT_FALSE(vm_->IsViewOpened<ReputationView>());
}

}  // namespace
}  // namespace hemline::game::testing
