// The facade's screen: its input mask over the whole screen while an advert request is open.

#include "game/bridges/sdk_view.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/bridges/bridge_fixture.h"

namespace hemline::game::testing {
namespace {

class SdkViewTest : public BridgeTest {
 protected:
  SdkViewTest() {
    Storage::SetIsGuideOver(true);
    auto& root = engine::GameObject::CreateRect("SDKView");
    view = &root.AddComponent<SDKView>();
    auto& mask = engine::GameObject::CreateRect("MASK", &root);
    view->MASK = mask;
    view->Init(nullptr);
    view->Open();
    Run(0.1);
  }
  bool Masked() const { return view->MASK->activeSelf(); }

  SDKView* view = nullptr;
};

TEST_F(SdkViewTest, TheMaskCoversTheScreenOnlyWhileAnAdvertIsAskedFor) {
  EXPECT_EQ(Global::SDK.Get(), view);
  EXPECT_FALSE(Masked());
  std::optional<bool> granted;
  view->ShowReward([&](bool ok) { granted = ok; }, "转盘");
  EXPECT_TRUE(Masked());
  Run(0.1);
  EXPECT_EQ(granted, true);
  EXPECT_FALSE(Masked());
}

TEST_F(SdkViewTest, CommonParametersAreReadWhenTheScreenIsFirstShown) {
  Storage::SetGold(40);
  view->AdjustEvent("guide");
  EXPECT_EQ(Param("tok_guide", "g_total_coin"), "0");  // read once, when first shown
}

}  // namespace
}  // namespace hemline::game::testing
