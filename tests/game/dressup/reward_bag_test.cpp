// The pop-up that shows a newly unlocked item: it draws the item and can be dismissed only after
// its first two seconds.

#include "game/dressup/reward_views.h"
#include "game/photo/photo_fixture.h"
#include "game/studio/role/role_part_icon.h"

namespace hemline::game::testing {
namespace {

class RewardBagTest : public PhotoTest {};

TEST_F(RewardBagTest, DrawsTheItemAndClosesOnlyAfterTwoSeconds) {
  auto& bag = Make<RewardBagView>("RewardBagView");
  auto data = std::make_shared<RewardBagViewData>();
  data->dressID = FirstSticker();
  std::vector<int> closed;
  data->closeCallback = [&closed](int dress) { closed.push_back(dress); };
  bag.Init(data);
  bag.Open(data);
  ASSERT_TRUE(bag.rolePartIcon);
  EXPECT_TRUE(bag.rolePartIcon->gameObject().activeInHierarchy());

  RunFor(1.5);
  bag.btnBg->Click();  // too early: nothing happens
  EXPECT_TRUE(bag.gameObject().activeSelf());
  EXPECT_TRUE(closed.empty());

  RunFor(0.6);
  bag.btnBg->Click();
  EXPECT_FALSE(bag.gameObject().activeSelf());
  EXPECT_EQ(closed, std::vector<int>{data->dressID});
}

}  // namespace
}  // namespace hemline::game::testing
