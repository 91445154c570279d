// The facade's screen: registered as the run's facade, its mask up only while an advert is open.

#include "game/bridges/sdk_view.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/app/global.h"
#include "game/bridges/bridge_fixture.h"
#include "game/bridges/service_components.h"

namespace hemline::game::testing {
namespace {

using SdkScreen = BridgeTest;

TEST_F(SdkScreen, BecomesTheFacadeAndShowsItsMaskOnlyDuringAnAdvert) {
  Storage::SetIsGuideOver(true);
  Storage::SetGold(5);
  engine::GameObject& screen = engine::GameObject::CreateRect("SDKView");
  engine::GameObject& mask = engine::GameObject::CreateRect("MASK", &screen);
  SDKView& view = screen.AddComponent<SDKView>();
  // Wired by hand here; a template does this through the field name.
  view.MASK = mask;
  view.Init(nullptr);
  view.Open();
  Run(0.1);
  EXPECT_EQ(Global::SDK.Get(), &view);
  EXPECT_FALSE(mask.activeSelf());
  // Gold was set to 5 before Init, and the first common pair carries it.
  EXPECT_EQ(view.commonEvent().front(), (std::pair<std::string, std::string>{"g_total_coin", "5"}));

  std::optional<bool> granted;
  view.ShowReward([&](bool ok) { granted = ok; }, "转盘");
  // The mask is up as soon as ShowReward returns; the answer, and the mask's fall, need time to
  // run.
  EXPECT_TRUE(mask.activeSelf());
  Run(0.1);
  EXPECT_EQ(granted, true);
  EXPECT_FALSE(mask.activeSelf());

  // Drops the earlier events, so that the list below holds only the stage event, sent through the
  // global handle to prove it reaches this view.
  attribution.events.clear();
  Global::SDK->StageStart(4);
  EXPECT_EQ(Tokens(), std::vector<std::string>{"tok_stage_start"});
  EXPECT_EQ(Param("tok_stage_start", "id"), "4");
}

// Templates refer to components and fields by text, so a renamed class or field has to be renamed
// in the templates too.
TEST(ServiceComponents, TemplatesCanNameThemWithTheirMaskField) {
  RegisterServiceComponents();
  const engine::ComponentType* screen = engine::ComponentRegistry::Find("SDKView");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->field_names(), std::vector<std::string>{"MASK"});
  EXPECT_NE(engine::ComponentRegistry::Find("HttpServerManager"), nullptr);
  EXPECT_NE(engine::ComponentRegistry::Find("AppLovinMaxSdk"), nullptr);
}

}  // namespace
}  // namespace hemline::game::testing
