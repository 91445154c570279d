// The image widgets and the one way buttons are bound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/app/widgets/button_extension.h"
#include "game/app/widgets/cust_image.h"
#include "game/app/widgets/icon_shake.h"
#include "game/app/widgets/ui_sound.h"

namespace hemline::game {
namespace {

using engine::GameObject;

TEST(CustImageTest, HueSaturationAndValueGiveOneOpaqueColour) {
  struct Case {
    float h, s, v;
    render::Rgba8 expected;
  };
  // Hue runs from 0 to 1 round the colour circle, so thirds land on red, green and blue.
  // Saturation 0 gives white whatever the hue, and value 0 gives black. In the half-way case red
  // is 0.5 * (1 - 0.5) = 0.25, or 63.75 of 255. The last row goes past the range and must still
  // give plain red, with no channel wrapping round.
  for (Case c : {Case{0, 1, 1, {255, 0, 0, 255}}, Case{0, 1, 0, {0, 0, 0, 255}},
                 Case{1.0f / 3, 1, 1, {0, 255, 0, 255}}, Case{2.0f / 3, 1, 1, {0, 0, 255, 255}},
                 Case{0.4f, 0, 1, {255, 255, 255, 255}},
                 Case{0.5f, 0.5f, 0.5f, {64, 128, 128, 255}},  // 63.75 and 127.5 round to even
                 Case{0, 2, 1.5f, {255, 0, 0, 255}}}) {
    EXPECT_EQ(CustImage::HsvColour(c.h, c.s, c.v), c.expected) << c.h << " " << c.s << " " << c.v;
  }
}

class ImageWidgetTest : public engine::testing::EngineTest {
 protected:
  // The player set by the button test captures a local journal by reference, so it must not stay
  // installed after the test ends.
  ~ImageWidgetTest() override { UiSound::SetPlayer({}); }
};

TEST_F(ImageWidgetTest, CustImageIgnoresItsTintAndAddsAScanLineOnlyWhenVisible) {
  GameObject& object = GameObject::CreateRect("swatch");
  object.rectTransform()->SetSizeDelta({100, 50});
  auto& image = object.AddComponent<CustImage>();
  image.SetColor({0, 0, 1, 0.2f});
  image.SetTint({0, 1, 0, 1});
  const engine::UiMesh& plain = image.Mesh();
  ASSERT_EQ(plain.vertices.size(), 4u);
  // Neither the blue colour nor the green tint set above may show; the vertices stay opaque red.
  for (const auto& vertex : plain.vertices)
    EXPECT_EQ(vertex.colour, (render::Rgba8{255, 0, 0, 255}));

  image.scanLineColor = {1, 1, 1, 1};
  // scanLineColor is written directly, so the mesh has to be marked as out of date before it is
  // asked for again.
  image.SetVerticesDirty();
  const engine::UiMesh& lined = image.Mesh();
  ASSERT_EQ(lined.vertices.size(), 8u);
  // The line's four vertices follow the four of the picture, so they start at index 4. This edge
  // runs from x 0 to 100, the full width of the widget.
  EXPECT_EQ(lined.vertices[4].position, glm::vec2(0, -25));
  EXPECT_EQ(lined.vertices[5].position, glm::vec2(100, -25));
  EXPECT_EQ(lined.vertices[4].colour, (render::Rgba8{255, 255, 255, 255}));
}

TEST_F(ImageWidgetTest, CustomImageLetsTouchesThrough) {
  auto& layer = GameObject::CreateRect("layer").AddComponent<CustomImage>();
  EXPECT_FALSE(layer.raycastTarget());
}

TEST_F(ImageWidgetTest, IconShakeSwingsAboutItsStartAndRenewsEveryTwoHundredSteps) {
  GameObject& icon = GameObject::Create("icon");
  icon.transform().SetPosition({1, 2, 0});
  auto& shake = icon.AddComponent<IconShake>();
  Frame();
  shake.isNeedShake = true;
  float widest = 0;
  bool renewed = false;
  for (int i = 0; i < 600 && !renewed; ++i) {
    const int before = shake.count;
    Frame();
    widest = std::max(widest, std::abs(icon.transform().position().x - 1));
    EXPECT_FLOAT_EQ(icon.transform().position().y, 2);
    // The count climbs while the icon shakes, so a drop marks a renewal, which also restores the
    // full distance. On the steps before it the distance must already be below its starting value.
    if (shake.count < before) {
      renewed = true;
      EXPECT_EQ(shake.count, 0);
      EXPECT_FLOAT_EQ(shake.shakeDistance, IconShake::StartShakeDistance);
    } else if (shake.count > 0) {
      EXPECT_LT(shake.shakeDistance, IconShake::StartShakeDistance);
    }
  }
  EXPECT_TRUE(renewed);
  EXPECT_GT(widest, 0.002f);
  EXPECT_LE(widest, 0.005f);
}

TEST_F(ImageWidgetTest, ButtonRunsEveryHandlerInOrderWithASoundForEachThatAsked) {
  std::vector<std::string> journal;
  // Sounds and handlers write to the same journal, which makes their relative order visible.
  UiSound::SetPlayer([&](std::string_view sound) { journal.emplace_back(sound); });
  auto& button = GameObject::CreateRect("button").AddComponent<engine::Button>();
  ButtonExtension::AddListener(button, [&] { journal.push_back("first"); });
  ButtonExtension::AddListener(
      button, [&] { journal.push_back("second"); }, false);
  // An empty handler that asks for a sound must still click, and must not be called.
  ButtonExtension::AddListener(button, {}, true);
  button.Click();
  const std::string click(UiSound::kClick);
  // The first handler asks for the sound by default and its click comes before it; the second
  // declined, and the last click belongs to the empty handler.
  EXPECT_EQ(journal, (std::vector<std::string>{click, "first", "second", click}));
}

}  // namespace
}  // namespace hemline::game
