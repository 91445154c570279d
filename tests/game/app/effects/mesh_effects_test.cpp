// The mesh effects: text gradients and the spotlight cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/app/effects/text_gradient_color.h"
#include "game/app/effects/ui_hollow_out_image.h"

namespace hemline::game {
namespace {

using engine::Color;
using engine::UiMesh;

// Two characters, 100 units high, side by side, in white.
UiMesh TwoGlyphs() {
  UiMesh mesh;
  // The characters are 50 wide with a gap of 10 between them, at x 0 to 50 and 60 to 110.
  mesh.AddQuad({0, 0}, {50, 100}, {0, 1}, {1, 0}, {255, 255, 255, 255});
  mesh.AddQuad({60, 0}, {110, 100}, {0, 1}, {1, 0}, {255, 255, 255, 255});
  return mesh;
}

std::set<float> CutHeights(const UiMesh& mesh) {
  // A set folds equal heights into one, so both characters have to be cut at exactly the same
  // heights or extra entries show.
  std::set<float> heights;
  for (const auto& v : mesh.vertices) heights.insert(v.position.y);
  return heights;
}

class GradientTest : public engine::testing::EngineTest {
 protected:
  TextGradientColor& effect_ =
      engine::GameObject::CreateRect("label").AddComponent<TextGradientColor>();
};

TEST_F(GradientTest, ThreeKeysGiveEveryCharacterTwoBandsTopToBottom) {
  effect_.gradientColor.colorKeys = {{{1, 0, 0, 1}, 0}, {Color::White(), 0.5f}, {{0, 0, 1, 1}, 1}};
  UiMesh mesh = TwoGlyphs();
  effect_.ModifyMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 24u);  // 6 x (keys - 1) per character
  ASSERT_EQ(mesh.indices.size(), 24u);
  // Each character owns 12 consecutive vertices, 6 x (3 - 1). The middle key at 0.5 puts the edge
  // between the bands at y 50, which must be white in both of them; y 100 takes the first key and
  // y 0 the last.
  for (std::size_t glyph = 0; glyph < 2; ++glyph) {
    for (std::size_t i = glyph * 12; i < glyph * 12 + 12; ++i) {
      const auto& v = mesh.vertices[i];
      const render::Rgba8 expected = v.position.y == 100  ? render::Rgba8{255, 0, 0, 255}
                                     : v.position.y == 50 ? render::Rgba8{255, 255, 255, 255}
                                                          : render::Rgba8{0, 0, 255, 255};
      EXPECT_EQ(v.colour, expected) << "vertex " << i << " at y " << v.position.y;
    }
  }
}

TEST_F(GradientTest, EachCutFallsThatShareOfTheWayThroughWhatIsLeft) {
  effect_.gradientColor.colorKeys = {
      {Color::White(), 0}, {Color::White(), 0.25f}, {Color::White(), 0.5f}, {Color::White(), 1}};
  UiMesh mesh = TwoGlyphs();
  effect_.ModifyMesh(mesh);
  // 25 below the top, then halfway from there to the bottom: 62.5 below the top.
  EXPECT_EQ(CutHeights(mesh), (std::set<float>{0, 37.5f, 75, 100}));
}

TEST_F(GradientTest, SidewaysAndMultipliedGradientsKeepTheTextsOwnColour) {
  effect_.isVertical = false;
  effect_.isMultiplyTextColor = true;
  effect_.gradientColor.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
  UiMesh mesh;
  mesh.AddQuad({0, 0}, {40, 80}, {0, 1}, {1, 0}, {200, 100, 50, 255});
  effect_.ModifyMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  for (const auto& v : mesh.vertices) {
    // The first key lies on the left edge here. A full key channel leaves the text's value one
    // short, which fits value x 255 / 256 rounded down: 200 gives 199, 50 gives 49 and alpha 255
    // gives 254.
    const render::Rgba8 expected =
        v.position.x == 0 ? render::Rgba8{199, 0, 0, 254} : render::Rgba8{0, 0, 49, 254};
    EXPECT_EQ(v.colour, expected) << v.position.x;
  }
}

TEST_F(GradientTest, OneKeyPaintsTheWholeCharacter) {
  effect_.gradientColor.colorKeys = {{{0, 1, 0, 1}, 0.3f}};
  UiMesh mesh = TwoGlyphs();
  effect_.ModifyMesh(mesh);
  // Six vertices per character remain, where 6 x (keys - 1) would leave none, and the key's
  // position of 0.3 has no effect.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  for (const auto& v : mesh.vertices) EXPECT_EQ(v.colour, (render::Rgba8{0, 255, 0, 255}));
}

TEST(HollowOutTest, CornerRadiusIsAShareOfTheHoleCappedAtHalfItsWidth) {
  struct Case {
    float width, divisor, radius;
  };
  // 200 / 10 gives 20, while 200 / 1 would give 200 and is cut to 100. A divisor of zero or below
  // also gives the cap.
  for (Case c : {Case{200, 10, 20}, Case{200, 1, 100}, Case{200, 0, 100}, Case{200, -3, 100},
                 Case{80, 4, 20}}) {
    EXPECT_FLOAT_EQ(UIHollowOutImage::CornerRadius(c.width, c.divisor), c.radius);
  }
}

class HollowOutImageTest : public engine::testing::EngineTest {};

TEST_F(HollowOutImageTest, CoversAroundTheHoleAndRoundsItsCorners) {
  engine::GameObject& cover_object = engine::GameObject::CreateRect("cover");
  cover_object.rectTransform()->SetSizeDelta({1000, 1000});
  engine::GameObject& hole = engine::GameObject::CreateRect("hole", &cover_object);
  hole.rectTransform()->SetSizeDelta({200, 100});
  hole.rectTransform()->SetAnchoredPosition({100, 50});
  // The cover stays inactive until its hole and triangle count are set; the corner fields are
  // checked right after activation, with no frame in between.
  cover_object.SetActive(false);
  auto& cover = cover_object.AddComponent<UIHollowOutImage>();
  cover.inner_trans = *hole.rectTransform();
  cover.TriangleNum = 0;  // taken as 1
  cover_object.SetActive(true);
  // The hole is 200 x 100 centred on (100, 50), so it reaches from (0, 0) to (200, 100).
  EXPECT_EQ(cover.inner_lb, glm::vec2(0, 0));
  EXPECT_EQ(cover.inner_rt, glm::vec2(200, 100));
  EXPECT_EQ(cover.outer_lb, glm::vec2(-500, -500));

  const UiMesh& mesh = cover.Mesh();
  // Eight triangles surround the hole, and each of its four corners adds TriangleNum more, one
  // here.
  EXPECT_EQ(mesh.indices.size(), (8u + 4u) * 3u);
  // The bottom-left fan runs from (0, 20) round to (20, 0).
  EXPECT_NEAR(mesh.vertices[8].position.x, 0, 1e-4);
  EXPECT_NEAR(mesh.vertices[8].position.y, 20, 1e-4);
  EXPECT_NEAR(mesh.vertices[9].position.x, 20, 1e-4);
  EXPECT_NEAR(mesh.vertices[9].position.y, 0, 1e-4);

  cover.ShowHollowOut = false;
  // The flag is a plain field, so the mesh has to be marked stale before it is read again.
  cover.SetVerticesDirty();
  EXPECT_TRUE(cover.Mesh().empty());
}

}  // namespace
}  // namespace hemline::game
