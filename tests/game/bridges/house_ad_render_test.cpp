// The desktop house advert drawn from its template: the poster, the countdown and the close button.

#include <gtest/gtest.h>

#include "game/app/global.h"
#include "game/app/prompt/screen_render.h"
#include "game/bridges/house_ad_view.h"
#include "game/bridges/service_components.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"

namespace hemline::game::testing {
namespace {

class HouseAdRender : public ScreenRenderTest {};

TEST_F(HouseAdRender, ThePosterShowsItsCountdownThenTheCheck) {
  Global::Begin();
  RegisterAdvertScreens();
  auto* view = Make("HouseAdView").GetComponent<HouseAdView>();
  ASSERT_NE(view, nullptr);
  view->Init(nullptr);
  view->Present({platform::AdFormat::kRewarded, 5}, {});
  RunFor(0.2);
  const render::Image counting = Draw("house-ad-counting");
  EXPECT_EQ(view->txtCountdown->text(), "5");
  // The close button's rose in the top right corner.
  const render::Rgba8 close = At(counting, 1080 - 100, 150);  // below the white cross
  EXPECT_GT(close.r, close.g + 60);

  RunFor(2.3);
  Draw("house-ad-half");
  EXPECT_NEAR(view->progressFill->fillAmount(), 0.5f, 0.02f);
  RunFor(3);
  Draw("house-ad-done");
  EXPECT_TRUE(view->doneMark->activeSelf());
  EXPECT_FALSE(view->countdownBadge->activeSelf());
}

TEST_F(HouseAdRender, TheAdvertMaskDimsTheScreenUnderItsLoadingTip) {
  MemoryPreferences prefs;
  Storage::Begin(prefs);
  RegisterServiceComponents();
  RegisterAdvertScreens();
  engine::GameObject& screen = Make("SDKView");
  screen.Find("MASK")->SetActive(true);  // as while an advert is asked for
  RunFor(1.1);
  const render::Image masked = Draw("advert-mask");
  EXPECT_LT(At(masked, 60, 300).g, 200);         // dimmed
  EXPECT_GT(At(masked, 540 - 180, 960).r, 230);  // the cream tip in the middle
}

}  // namespace
}  // namespace hemline::game::testing
