// The facade's screen as its template builds it: the mask covers the screen with the loading tip
// while an advert is asked for.

#include <gtest/gtest.h>

#include "engine/template/template_library.h"
#include "game/bridges/applovin_loading_tip.h"
#include "game/bridges/bridge_fixture.h"
#include "game/bridges/house_ad_view.h"
#include "game/bridges/sdk_view.h"
#include "game/bridges/service_components.h"

namespace hemline::game::testing {
namespace {

class SdkViewTemplate : public BridgeTest {};

TEST_F(SdkViewTemplate, TheMaskAndItsLoadingTipShowOnlyWhileAnAdvertIsAskedFor) {
  Storage::SetIsGuideOver(true);
  RegisterServiceComponents();
  RegisterAdvertScreens();
  engine::TemplateLibrary library = engine::TemplateLibrary::FromFolder(
      std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates");
  auto* view = library.Instantiate("SDKView").GetComponent<SDKView>();
  ASSERT_NE(view, nullptr);
  view->Init(nullptr);
  view->Open();
  Run(0.1);
  auto* tip = view->MASK->GetComponentInChildren<Model::ApplovinLoadingTip>(true);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(view->MASK->activeSelf());

  std::optional<bool> granted;
  view->ShowReward([&](bool ok) { granted = ok; }, "转盘");
  EXPECT_TRUE(view->MASK->activeSelf());
  EXPECT_EQ(tip->Text_loading->text(), "Loading.");
  Run(0.1);
  EXPECT_EQ(granted, true);
  EXPECT_FALSE(view->MASK->activeSelf());
}

}  // namespace
}  // namespace hemline::game::testing
