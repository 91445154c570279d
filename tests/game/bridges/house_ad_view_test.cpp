/*
 * Builds a house advert view by hand from bare objects, moves simulated time on and clicks its
 * buttons, then checks the countdown text, the done mark and the answers. The fixture wires the
 * view's fields before Init; Show then presents a rewarded advert whose two callbacks raise the
 * counters the tests read.
 */
#include "game/bridges/house_ad_view.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

namespace hemline::game {
namespace {

class HouseAdViewTest : public engine::testing::EngineTest {
 protected:
  HouseAdViewTest() {
    auto& root = engine::GameObject::CreateRect("HouseAdView");
    view = &root.AddComponent<HouseAdView>();
    view->txtCountdown =
        engine::GameObject::CreateRect("count", &root).AddComponent<engine::Text>();
    view->btnClose = engine::GameObject::CreateRect("close", &root).AddComponent<engine::Button>();
    view->btnPoster =
        engine::GameObject::CreateRect("poster", &root).AddComponent<engine::Button>();
    view->doneMark = engine::GameObject::CreateRect("done", &root);
    view->Init(nullptr);
  }
  void Show(double seconds) {
    view->Present({platform::AdFormat::kRewarded, seconds},
                  {[this] { ++clicks; }, [this] { ++closes; }});
  }

  HouseAdView* view = nullptr;
  int clicks = 0;
  int closes = 0;
};

TEST_F(HouseAdViewTest, CountsDownInWholeSecondsThenShowsItIsDone) {
  Show(3);
  EXPECT_EQ(view->GetStatu(), ViewStatu::开启);
  EXPECT_EQ(view->txtCountdown->text(), "3");
  EXPECT_FALSE(view->doneMark->activeSelf());
  // After 1.2 of 3 seconds 1.8 are left and the text says 2, so it rounds up. The next 2 seconds
  // run past the end, where the count stops at 0.
  RunFor(1.2);
  EXPECT_EQ(view->txtCountdown->text(), "2");
  RunFor(2);
  EXPECT_EQ(view->SecondsLeft(), 0);
  EXPECT_TRUE(view->doneMark->activeSelf());
}

TEST_F(HouseAdViewTest, TheCloseButtonWorksAtOnceAndAnswersOnce) {
  Show(5);
  view->btnPoster->Click();
  view->btnClose->Click();
  // A second click on the same advert must not raise closes again.
  view->btnClose->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(view->GetStatu(), ViewStatu::关闭);

  Show(5);  // the next advert starts its own countdown
  EXPECT_EQ(view->txtCountdown->text(), "5");
  view->btnClose->Click();
  EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace hemline::game
