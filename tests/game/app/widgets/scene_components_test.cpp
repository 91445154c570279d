// The scene-bound extras: spinner, material setter, two-finger control and the praise pop-up.

#include "game/app/widgets/scene_components.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/widgets/number_scroller.h"
#include "game/app/widgets/praise_cell.h"
#include "game/app/widgets/touch_controller.h"
#include "game/app/widgets/widget_components.h"

namespace hemline::game {
namespace {

using engine::GameObject;
using engine::Touch;

class SceneComponentsTest : public engine::testing::EngineTest {};

TEST_F(SceneComponentsTest, RotationTurnsBySpeedTimesDirectionEachSecond) {
  auto& spinner = GameObject::Create("spinner").AddComponent<Rotation>();
  spinner.Speed = 90;
  spinner.Direction = {0, 0, 1};
  RunFor(1);
  // At 90 degrees a second, 2 degrees allow for about a fiftieth of a second of frame rounding.
  EXPECT_NEAR(spinner.transform().localEulerAngles().z, 90, 2);
}

TEST_F(SceneComponentsTest, MaterialSetterAppliesThreeNamedFloats) {
  GameObject& object = GameObject::CreateRect("glow");
  auto& image = object.AddComponent<engine::Image>();
  auto& setter = object.AddComponent<test_mask>();
  setter.propertiesSet1 = 0.25f;
  // The name is looked up from the shader, so the setter gets the very name that the material is
  // read back by below.
  const auto hue = image.material().shader().PropertyName(render::Shader::kHuePosition);
  setter.propertiesName1 = std::string(hue);
  // The setter works from the frame step, so the material is only checked after one has run.
  Frame();
  EXPECT_FLOAT_EQ(image.material().GetFloat(render::Shader::kHuePosition), 0.25f);
}

TEST_F(SceneComponentsTest, PinchScalesWithinItsLimitsAndTwistTurns) {
  struct Case {
    float spread;  // extra distance between the fingers since the last frame
    float start;
    float expected;
  };
  // The old distance is 200 and each 100 of spread adds 1 to the scale: 50 gives 1.5 and -15 gives
  // 0.85. A step that would pass a limit is refused, not clamped: -50 would give 0.5 and stays at
  // 1, while 100 from 4 would give 5 and stays at 4. The step to 4.9 is still accepted.
  for (Case c : {Case{50, 1, 1.5f}, Case{-50, 1, 1}, Case{-15, 1, 0.85f}, Case{100, 4, 4},
                 Case{90, 4, 4.9f}}) {
    GameObject& object = GameObject::Create("photo");
    auto& control = object.AddComponent<TouchController>();
    object.transform().SetLocalScale(glm::vec3(c.start));
    // Stands for the previous frame, which Step compares with to find how far the fingers have
    // spread.
    control.oldTouch1.position = {400, 500};
    control.oldTouch2.position = {600, 500};
    Touch first{0, {400, 500}, {7, 0}, Touch::Phase::kMoved};
    Touch second{1, {600 + c.spread, 500}, {c.spread, 0}, Touch::Phase::kMoved};
    control.Step(first, second);
    EXPECT_NEAR(object.transform().localScale().x, c.expected, 1e-4) << c.spread;
    EXPECT_NEAR(object.transform().localScale().z, c.expected, 1e-4) << c.spread;
    // The same 7 for every spread, so the turn follows the sideways movement of the first finger
    // and ignores the second.
    EXPECT_FLOAT_EQ(object.transform().localEulerAngles().z, 7);
  }
}

TEST_F(SceneComponentsTest, ASecondFingerJustDownTurnsButDoesNotScale) {
  GameObject& object = GameObject::Create("photo");
  auto& control = object.AddComponent<TouchController>();
  // A finger that has just landed has no earlier position of its own, so a distance measured now
  // would make the scale jump.
  control.Step({0, {0, 0}, {3, 0}, Touch::Phase::kMoved},
               {1, {900, 0}, {0, 0}, Touch::Phase::kBegan});
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
  // The landing point is stored all the same, as the starting point for the next frame's
  // comparison.
  EXPECT_EQ(control.oldTouch2.position, glm::vec2(900, 0));
}

TEST_F(SceneComponentsTest, PraiseRevealsExactlyOnePictureAfterASecond) {
  int first_shown = 0;
  for (int run = 0; run < 20; ++run) {
    GameObject& cell = GameObject::CreateRect("praise");
    auto& praise = cell.AddComponent<PraiseCell>();
    praise.img1 = GameObject::CreateRect("img1", &cell);
    praise.img2 = GameObject::CreateRect("img2", &cell);
    praise.Open();
    // Open hides both pictures at once, before any frame, so neither shows during the wait.
    EXPECT_FALSE(praise.img1->activeSelf());
    EXPECT_FALSE(praise.img2->activeSelf());
    RunFor(1.02);
    // Differing flags mean exactly one is shown; both or neither would make them equal.
    EXPECT_NE(praise.img1->activeSelf(), praise.img2->activeSelf());
    first_shown += praise.img1->activeSelf() ? 1 : 0;
  }
  // The pick is random, so only the spread is checked: from 3 to 17 out of 20 passes. With even
  // odds a run falls outside that about once in 2500 times.
  EXPECT_GT(first_shown, 2);
  EXPECT_LT(first_shown, 18);
}

// Both empty routine carriers are nested classes named MonoStub; each keeps its own name, so
// neither hides the other from templates.
TEST(WidgetComponentsTest, NestedClassesOfOneNameRegisterApart) {
  // The registry is asked by name below, so the types have to be registered first.
  RegisterWidgetComponents();
  const engine::ComponentType& picture = engine::ComponentType::Of<TextureTool::MonoStub>();
  const engine::ComponentType* bridge = engine::ComponentRegistry::Find("BridgeTool.MonoStub");
  EXPECT_EQ(engine::ComponentRegistry::Find("TextureTool.MonoStub"), &picture);
  ASSERT_NE(bridge, nullptr);
  EXPECT_NE(bridge, &picture);
  // The bare class name must find nothing, since it could mean either of the two.
  EXPECT_EQ(engine::ComponentRegistry::Find("MonoStub"), nullptr);
}

TEST(WidgetComponentsTest, TemplatesCanNameEveryWidgetAndSetItsFields) {
  RegisterWidgetComponents();
  // These are the names templates use, so their spelling and case have to match the registration
  // exactly.
  for (const char* name :
       {"AnimTool", "UIParticle", "EffectView", "ScreenClickEffect", "test_mask",
        "BridgeTool.MonoStub", "inputWidthAdaptive", "TextGradientColor", "ParticleSystem"}) {
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
  }
  const engine::ComponentType* scroller = engine::ComponentRegistry::Find("NumberScroller");
  ASSERT_NE(scroller, nullptr);
  auto made = scroller->create();
  // A false result means the field was accepted: the text "1.5" is read as a number and stored, as
  // the next check shows.
  EXPECT_FALSE(scroller->set_field(*made, "duration", "1.5"));
  EXPECT_FLOAT_EQ(static_cast<NumberScroller&>(*made).duration, 1.5f);
}

}  // namespace
}  // namespace hemline::game
