// The VIP club on its real template: advert progress, starting the normal tier, the two daily
// claims, rows paid one after another (and at once when the screen closes), and expiry.

#include <gtest/gtest.h>

#include "game/menu/menu_top_view.h"
#include "game/rewards/vip_store_view.h"
#include "reward_screen_fixture.h"

namespace hemline::game::testing {
namespace {

using namespace std::chrono_literals;

class VipStoreTest : public RewardScreenTest {
 protected:
  void WatchAds(int count) {
    VipInfoData info = Storage::GetVipInfoData();
    info.vipWatchADs = count;
    Storage::SaveVipInfoData(info);
  }
  struct Balance {
    int cash, diamonds;
  };
  static Balance Now() { return {Storage::Cash(), Storage::Diamond()}; }
};

TEST_F(VipStoreTest, TwentiethAdvertMakesTheBarPressableWithItsDot) {
  WatchAds(19);
  VipStoreView& vip = Open<VipStoreView>();
  EXPECT_EQ(vip.txtAdPer->text(), "19/20");
  EXPECT_FLOAT_EQ(vip.imgAdPerBar->fillAmount(), 0.95f);
  EXPECT_FALSE(vip.btnVipBar->interactable());
  EXPECT_FALSE(vip.goVipDot->activeSelf());
  EXPECT_EQ(vip.txtVipTime->text(), "0 Days 0 Hours");
  RunFor(0.5);
  Draw("vip-collecting");
  vip.Close();

  WatchAds(20);
  Open<VipStoreView>();
  EXPECT_TRUE(vip.btnVipBar->interactable());
  EXPECT_TRUE(vip.goVipDot->activeSelf());
  EXPECT_FALSE(vip.goAdPerBarbg->activeSelf());
}

TEST_F(VipStoreTest, StartingTheTierPaysItsRowsThreeSecondsApartAndCloseingPaysTheRest) {
  WatchAds(20);
  VipStoreView& vip = Open<VipStoreView>();
  const Balance before = Now();
  Click(vip.btnVipBar.Get());
  // Once rows: 1000 cash at the press, 50 diamonds 3 s later; the tier's other rows pay nothing.
  EXPECT_EQ(Now().cash, before.cash + 1000);
  EXPECT_EQ(Now().diamonds, before.diamonds);
  EXPECT_EQ(Storage::GetVipInfoData().vipWatchADs, 0);
  EXPECT_FALSE(Storage::GetVipInfoData().normalVipOverdueTimeStr.empty());
  RunFor(2.9);
  EXPECT_EQ(Now().diamonds, before.diamonds);
  RunFor(0.2);
  EXPECT_EQ(Now().diamonds, before.diamonds + 50);
  // Now today's daily reward is offered; closing before its second row pays it at once.
  EXPECT_EQ(vip._normal_vip_stute, VipStute::UnClaimedReward);
  Draw("vip-active");
  Click(vip.btnVipBar.Get());
  EXPECT_EQ(Now().cash, before.cash + 1000 + 200);
  vip.Close();
  EXPECT_EQ(Now().diamonds, before.diamonds + 50 + 10);
  RunFor(4);
  EXPECT_EQ(Now().diamonds, before.diamonds + 50 + 10);
}

TEST_F(VipStoreTest, EachTiersDailyClaimIsItsOwnAndComesBackTheNextDay) {
  VipStoreView& vip = Open<VipStoreView>();
  EXPECT_EQ(vip._super_vip_stute, VipStute::UnClaimedReward);
  EXPECT_TRUE(vip.goSuperDot->activeSelf());
  const Balance before = Now();
  Click(vip.btnGet.Get());
  RunFor(3.1);
  EXPECT_EQ(Now().cash, before.cash + 100);
  EXPECT_EQ(Now().diamonds, before.diamonds + 5);
  EXPECT_EQ(vip._super_vip_stute, VipStute::ClaimedReward);
  EXPECT_FALSE(vip.btnGet->interactable());
  Draw("vip-super-claimed");

  // Starting and claiming the normal tier leaves the super claim as it was.
  vip.Close();
  WatchAds(20);
  Open<VipStoreView>();
  Click(vip.btnVipBar.Get());
  Click(vip.btnVipBar.Get());
  EXPECT_TRUE(Storage::GetVipInfoData().hasGetSuperVipReward);
  EXPECT_TRUE(Storage::GetVipInfoData().hasGetNormalVipReward);
  vip.Close();

  MoveClock(24h);
  Open<VipStoreView>();
  EXPECT_EQ(vip._super_vip_stute, VipStute::UnClaimedReward);
  EXPECT_EQ(vip._normal_vip_stute, VipStute::UnClaimedReward);
  // Three days on the tier has run out: back to counting adverts.
  vip.Close();
  MoveClock(48h);
  Open<VipStoreView>();
  EXPECT_EQ(vip._normal_vip_stute, VipStute::AccumulateADs);
  EXPECT_EQ(vip.txtVipTime->text(), "0 Days 0 Hours");
  EXPECT_TRUE(Storage::GetVipInfoData().normalVipOverdueTimeStr.empty());
}

// With the menu made, each row flies to its top bar and is saved when it lands.
class VipWithMenuTest : public VipStoreTest {
 protected:
  VipWithMenuTest() { with_menu_ = true; }
  void SetUp() override {
    VipStoreTest::SetUp();
    vm_->OpenView("MenuView", nullptr);
  }
};

// A claim is saved as taken at the press, together with the rows it still owes; each row takes
// itself off the debt as it lands, so a second press claims nothing and a game killed at any
// moment of the claim is paid the rest on its next launch.
TEST_F(VipWithMenuTest, ADailyClaimOwesItsRowsUntilEachLands) {
  VipStoreView& vip = Open<VipStoreView>();
  const Balance before = Now();
  Click(vip.btnGet.Get());
  EXPECT_EQ(Now().cash, before.cash);
  EXPECT_TRUE(Storage::GetVipInfoData().hasGetSuperVipReward);
  EXPECT_EQ(vip._super_vip_stute, VipStute::ClaimedReward);
  using Owed = std::vector<std::pair<ItemID, int>>;
  EXPECT_EQ(Storage::GetVipRewardsOwed(), (Owed{{ItemID::Cash, 100}, {ItemID::Diamond, 5}}));
  Click(vip.btnGet.Get());
  RunFor(MenuTopView::kSlideSeconds + 0.1);
  EXPECT_EQ(Now().cash, before.cash + 100);
  EXPECT_EQ(Storage::GetVipRewardsOwed(), (Owed{{ItemID::Diamond, 5}}));
  RunFor(3.5);
  EXPECT_EQ(Now().cash, before.cash + 100);
  EXPECT_EQ(Now().diamonds, before.diamonds + 5);
  EXPECT_TRUE(Storage::GetVipRewardsOwed().empty());
}

// What the next launch does with a claim that a kill cut off between its first and second rows.
TEST_F(VipWithMenuTest, TheNextLaunchPaysWhatAKilledClaimStillOwed) {
  const Balance before = Now();
  Storage::AddVipRewardsOwed({{ItemID::Diamond, 50}, {ItemID::Cash, 30}});
  Storage::ResetStorgeData();
  EXPECT_EQ(Now().diamonds, before.diamonds + 50);
  EXPECT_EQ(Now().cash, before.cash + 30);
  EXPECT_TRUE(Storage::GetVipRewardsOwed().empty());
  Storage::ResetStorgeData();
  EXPECT_EQ(Now().diamonds, before.diamonds + 50);
}

TEST_F(VipWithMenuTest, StartingTheTierIsSavedAtThePressAndItsRowsLandInTurn) {
  WatchAds(20);
  VipStoreView& vip = Open<VipStoreView>();
  const Balance before = Now();
  Click(vip.btnVipBar.Get());
  EXPECT_EQ(Storage::GetVipInfoData().vipWatchADs, 0);
  EXPECT_FALSE(Storage::GetVipInfoData().normalVipOverdueTimeStr.empty());
  EXPECT_EQ(Storage::GetVipRewardsOwed().size(), 2u);
  RunFor(MenuTopView::kSlideSeconds + 0.1);
  EXPECT_EQ(Now().cash, before.cash + 1000);
  EXPECT_EQ(vip._normal_vip_stute, VipStute::UnClaimedReward);
  vip.Close();  // the diamonds still waiting are paid as it closes
  RunFor(MenuTopView::kSlideSeconds + 0.1);
  EXPECT_EQ(Now().diamonds, before.diamonds + 50);
  EXPECT_TRUE(Storage::GetVipRewardsOwed().empty());
}

}  // namespace
}  // namespace hemline::game::testing
