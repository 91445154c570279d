/*
 * Checks the ribbon mesh behind lines and trails, then the two components that draw with it. The
 * ribbon tests call BakeRibbon directly with fixed points and look at vertex counts, positions and
 * colours. The trail tests move an object frame by frame and watch points being shed and expiring,
 * and the line test sets its points by index. Vertices come in pairs, two for each distinct point,
 * which is why the counts are twice the number of points.
 */
#include "engine/fx/line_renderer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace hemline::engine {
namespace {

struct RibbonCase {
  const char* name;
  std::vector<glm::vec2> points;
  std::size_t vertices;
};

TEST(RibbonTest, TwoVerticesAPointAndTwoTrianglesASpanOnlyForDistinctPoints) {
  // Points 0.001 apart count as one, and a lone point has no span to draw. The repeated middle
  // leaves three distinct points, so 6 vertices.
  const std::array cases = {
      RibbonCase{"nothing", {}, 0},
      RibbonCase{"one point", {{5, 5}}, 0},
      RibbonCase{"one point twice", {{5, 5}, {5, 5.001f}}, 0},
      RibbonCase{"a span", {{0, 0}, {10, 0}}, 4},
      RibbonCase{"a repeated middle", {{0, 0}, {10, 0}, {10, 0}, {20, 0}}, 6},
  };
  for (const RibbonCase& c : cases) {
    UiMesh mesh;
    BakeRibbon(mesh, c.points, RibbonStyle{}, Color::White());
    EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.name;
    // Each span takes 6 indices: 6 vertices are 3 points and 2 spans, so 12. The empty case is
    // split off because 0 / 2 - 1 would wrap round in unsigned arithmetic.
    EXPECT_EQ(mesh.indices.size(), c.vertices < 4 ? 0 : (c.vertices / 2 - 1) * 6) << c.name;
  }
}

TEST(RibbonTest, WidthAndColourRunFromStartToEndByDistanceWalked) {
  RibbonStyle style;
  style.width_start = 10;
  style.width_end = 2;
  style.colour_start = {1, 0, 0, 1};
  style.colour_end = {1, 0, 0, 0};
  // Spaced unevenly on purpose. By distance the middle point is at 0.25 and 8 wide; by its place
  // in the list it would be at 0.5 and 6 wide.
  const std::vector<glm::vec2> points = {{0, 0}, {25, 0}, {100, 0}};
  UiMesh mesh;
  BakeRibbon(mesh, points, style, Color::White());
  ASSERT_EQ(mesh.vertices.size(), 6u);
  // The even vertex of a pair lies to the left of the direction of travel and the odd one to the
  // right, each half the width away: 10 across gives 5 and -5.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 5);
  EXPECT_FLOAT_EQ(mesh.vertices[1].position.y, -5);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 4);  // a quarter of the way: 8 across
  EXPECT_FLOAT_EQ(mesh.vertices[5].position.y, -1);
  EXPECT_EQ(mesh.vertices[0].colour.a, 255);
  EXPECT_EQ(mesh.vertices[4].colour.a, 0);
  EXPECT_EQ(mesh.vertices[4].colour.r, 0);  // premultiplied: gone with its alpha
}

TEST(RibbonTest, CornersAreMitredAndHairpinsStayWithinTwiceTheWidth) {
  RibbonStyle style;
  style.width_start = style.width_end = 2;
  UiMesh corner;
  BakeRibbon(corner, std::vector<glm::vec2>{{0, 0}, {10, 0}, {10, 10}}, style, Color::White());
  ASSERT_EQ(corner.vertices.size(), 6u);
  // At a right angle the pair lies on the corner's diagonal: from (10, 0) one step in and up to
  // (9, 1), one step out and down to (11, -1). That keeps both arms 2 wide.
  EXPECT_NEAR(corner.vertices[2].position.x, 9, 1e-4);
  EXPECT_NEAR(corner.vertices[2].position.y, 1, 1e-4);
  EXPECT_NEAR(corner.vertices[3].position.x, 11, 1e-4);
  EXPECT_NEAR(corner.vertices[3].position.y, -1, 1e-4);

  UiMesh hairpin;
  BakeRibbon(hairpin, std::vector<glm::vec2>{{0, 0}, {10, 0}, {0, 0.5f}}, style, Color::White());
  ASSERT_EQ(hairpin.vertices.size(), 6u);
  // The path turns almost straight back, where a full mitre would shoot far out. The limit is
  // twice the width of 2 over both sides, so 2 from the point on this side.
  EXPECT_LE(glm::distance(hairpin.vertices[2].position, glm::vec2(10, 0)), 2 + 1e-4);
}

class TrailRendererTest : public testing::EngineTest {
 protected:
  GameObject& object_ = GameObject::CreateRect("comet");
  TrailRenderer& trail_ = object_.AddComponent<TrailRenderer>();

  // Moves first and then runs the frame, so the trail sees the new position in that frame.
  void MoveTo(float x) {
    object_.transform().SetPosition({x, 0, 0});
    Frame();
  }
};

TEST_F(TrailRendererTest, ShedsAPointPerStrideAndForgetsThemAfterItsTime) {
  trail_.time = 0.5f;
  trail_.min_vertex_distance = 10;
  Frame();
  // The stride is measured from the last point shed: 14 is 4 from the point at 10, and 25 is 15
  // from it.
  for (float x : {4.0f, 10.0f, 14.0f, 25.0f}) MoveTo(x);
  ASSERT_EQ(trail_.positionCount(), 3);  // 0, 10 and 25: the moves under a stride shed nothing
  EXPECT_FLOAT_EQ(trail_.GetPosition(1).x, 10);
  EXPECT_EQ(trail_.Mesh().vertices.size(), 6u);  // the head sits on the newest point
  // Longer than the trail's 0.5 s, so the points shed on the way have all expired.
  RunFor(0.6);
  EXPECT_EQ(trail_.positionCount(), 1);  // only the point shed where it now rests
}

TEST_F(TrailRendererTest, StopsEmittingThenFadesOutAndStartsAfreshWhenSwitchedOn) {
  trail_.time = 0.2f;
  trail_.min_vertex_distance = 1;
  for (float x : {0.0f, 10.0f, 20.0f}) MoveTo(x);
  trail_.emitting = false;
  // One frame is far shorter than the 0.2 s life, so the three old points remain and the move adds
  // none.
  MoveTo(30);
  EXPECT_EQ(trail_.positionCount(), 3);
  RunFor(0.3);
  EXPECT_EQ(trail_.positionCount(), 0);
  EXPECT_TRUE(trail_.Mesh().empty());

  trail_.emitting = true;
  for (float x : {40.0f, 50.0f}) MoveTo(x);
  // Switching off and on must drop the points just shed at once, without waiting for their time to
  // run out.
  trail_.SetEnabled(false);
  trail_.SetEnabled(true);
  EXPECT_EQ(trail_.positionCount(), 0);
}

class LineRendererTest : public testing::EngineTest {};

TEST_F(LineRendererTest, DrawsThroughThePointsItIsGivenAndIgnoresIndicesOutsideTheLine) {
  auto& line = GameObject::CreateRect("route").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {30, 40, 0});
  // Index 2 is one past the end of a two-point line, so the call must neither store the point nor
  // lengthen the line.
  line.SetPosition(2, {99, 99, 0});
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), glm::vec3(30, 40, 0));
  EXPECT_EQ(line.Mesh().vertices.size(), 4u);
  line.SetPositionCount(3);
  line.SetPosition(2, {30, 80, 0});
  // The mesh follows the new point count without a frame having to run in between.
  EXPECT_EQ(line.Mesh().vertices.size(), 6u);
  line.SetPositionCount(1);
  EXPECT_TRUE(line.Mesh().empty());
  EXPECT_FALSE(line.raycastTarget());
}

}  // namespace
}  // namespace hemline::engine
