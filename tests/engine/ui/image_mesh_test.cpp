/*
 * Builds image meshes from made-up sprites and checks their shape by numbers alone, without
 * drawing anything. Sprite makes the input geometry, a builder fills an empty UiMesh, and two
 * readers take the result apart: Pieces lists the quads in the order they were written, and Area
 * adds up the triangles. Tests with quads check single corners and texture coordinates by index.
 * Radial fills are not made of plain quads, so those tests look at the area or at the vertices
 * themselves.
 */
#include "engine/ui/image_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hemline::engine {
namespace {

// Without a trim the sprite counts as stored whole. A negative trim_max.x stands for "not given",
// as the default cannot refer to size: Sprite({10, 10}) gets a stored part from (0, 0) to (10,
// 10).
render::SpriteGeometry Sprite(glm::vec2 size, glm::vec4 border = {}, glm::vec2 trim_min = {0, 0},
                              glm::vec2 trim_max = {-1, -1}) {
  render::SpriteGeometry sprite;
  sprite.size = size;
  sprite.border = border;
  sprite.trim_min = trim_min;
  sprite.trim_max = trim_max.x < 0 ? size : trim_max;
  sprite.blank = false;
  return sprite;
}

// The v coordinate is 1 at the lower end and 0 at the upper, so a sprite's bottom-left corner is
// expected at uv (0, 1).
const render::SpriteTexture kTexture{{}, {0, 1}, {1, 0}};

// Half the cross product of two edges gives each triangle's area. The absolute value makes winding
// irrelevant, and it also means that overlapping or flipped triangles add to the sum instead of
// cancelling out.
float Area(const UiMesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// The quads of a mesh made of quads, as (min, max, uv at min).
struct Piece {
  glm::vec2 min, max, uv_min;
};
// Relies on four vertices per quad, with the lower-left one first and the opposite corner third. A
// mesh laid out otherwise, such as a radial fill, gives meaningless pieces.
std::vector<Piece> Pieces(const UiMesh& mesh) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
    pieces.push_back(
        {mesh.vertices[i].position, mesh.vertices[i + 2].position, mesh.vertices[i].uv});
  }
  return pieces;
}

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
  UiMesh mesh;
  // The border reads left, bottom, right, top. In a 300 x 200 rectangle the centre therefore runs
  // from (10, 20) to (300 - 30, 200 - 40) = (270, 160). Pieces go row by row from the bottom left,
  // which puts the centre at index 4 and the top-right corner at 8.
  BuildSlicedImage(mesh, Sprite({100, 100}, {10, 20, 30, 40}), kTexture, {0, 0, 300, 200}, {});
  const auto pieces = Pieces(mesh);
  ASSERT_EQ(pieces.size(), 9u);
  // Bottom-left corner: the left border wide, the bottom border tall, the texture's corner.
  EXPECT_EQ(pieces[0].min, glm::vec2(0, 0));
  EXPECT_EQ(pieces[0].max, glm::vec2(10, 20));
  EXPECT_FLOAT_EQ(pieces[0].uv_min.y, 1);
  // Centre: from the inner edges of the borders.
  EXPECT_EQ(pieces[4].min, glm::vec2(10, 20));
  EXPECT_EQ(pieces[4].max, glm::vec2(270, 160));
  // The left border takes 10 of the sprite's 100 units, so the centre starts a tenth of the way
  // across the texture.
  EXPECT_FLOAT_EQ(pieces[4].uv_min.x, 0.1f);
  // Top-right corner.
  EXPECT_EQ(pieces[8].min, glm::vec2(270, 160));
  EXPECT_EQ(pieces[8].max, glm::vec2(300, 200));
  EXPECT_FLOAT_EQ(Area(mesh), 300 * 200);
}

TEST(NineSlice, BordersShrinkTogetherWhenTheRectangleIsSmallerThanThem) {
  UiMesh mesh;
  BuildSlicedImage(mesh, Sprite({100, 100}, {40, 40, 40, 40}), kTexture, {0, 0, 40, 200}, {});
  for (const Piece& piece : Pieces(mesh)) {
    EXPECT_GE(piece.min.x, 0);
    EXPECT_LE(piece.max.x, 40);
  }
  // This catches borders that cross. Unshrunk, the inner edges would lie at 40 and at 40 - 40 = 0,
  // and the three columns would still pass the bounds above, but their absolute areas would add up
  // to 120 x 200.
  EXPECT_FLOAT_EQ(Area(mesh), 40 * 200);
}

TEST(NineSlice, WithoutCentreLeavesAHole) {
  UiMesh mesh;
  BuildSlicedImage(mesh, Sprite({100, 100}, {10, 10, 10, 10}), kTexture, {0, 0, 100, 100}, {},
                   false);
  EXPECT_EQ(Pieces(mesh).size(), 8u);
  EXPECT_FLOAT_EQ(Area(mesh), 100 * 100 - 80 * 80);
}

TEST(NineSlice, TrimmedSpriteDrawsOnlyItsStoredPartInPlace) {
  // 100 x 100 with a transparent margin of 6 trimmed away, borders of 20.
  UiMesh mesh;
  BuildSlicedImage(mesh, Sprite({100, 100}, {20, 20, 20, 20}, {6, 6}, {94, 94}), kTexture,
                   {0, 0, 200, 200}, {});
  const auto pieces = Pieces(mesh);
  ASSERT_EQ(pieces.size(), 9u);
  // Borders keep their size while the centre stretches, so the trimmed margin of 6 inside them
  // stays 6 wide: the drawing runs from 6 to 200 - 6 = 194.
  EXPECT_EQ(pieces[0].min, glm::vec2(6, 6));
  EXPECT_EQ(pieces[0].uv_min, glm::vec2(0, 1));  // the stored part starts at uv 0
  EXPECT_EQ(pieces[8].max, glm::vec2(194, 194));
}

TEST(TiledImage, RepeatsTheSpriteAndCutsTheLastTile) {
  UiMesh mesh;
  // 100 / 40 is two and a half tiles, so the third is cut to 20 wide.
  BuildTiledImage(mesh, Sprite({40, 40}), kTexture, {0, 0, 100, 40}, {});
  const auto pieces = Pieces(mesh);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_FLOAT_EQ(pieces[2].max.x - pieces[2].min.x, 20);
  EXPECT_FLOAT_EQ(Area(mesh), 100 * 40);
}

TEST(FilledImage, ShowsTheFilledShare) {
  struct Case {
    FillSettings fill;
    float area_share;
    glm::vec2 first_corner;  // bottom-left of the drawn part, for straight fills
  };
  // Origin 0 fills from the left or the bottom, origin 1 from the right or the top. A quarter of
  // 200 is 50, so a fill from the right starts at x = 150.
  const Case cases[] = {
      {{FillMethod::kHorizontal, 0, 0.25f}, 0.25f, {0, 0}},
      {{FillMethod::kHorizontal, 1, 0.25f}, 0.25f, {150, 0}},
      {{FillMethod::kVertical, 0, 0.5f}, 0.5f, {0, 0}},
      {{FillMethod::kVertical, 1, 0.5f}, 0.5f, {0, 50}},
      {{FillMethod::kHorizontal, 0, 0}, 0, {0, 0}},
      {{FillMethod::kRadial360, 0, 0.25f, true}, 0.25f, {}},
      {{FillMethod::kRadial360, 2, 0.5f, false}, 0.5f, {}},
      {{FillMethod::kRadial360, 1, 1}, 1, {}},
  };
  for (const Case& c : cases) {
    UiMesh mesh;
    BuildFilledImage(mesh, Sprite({10, 10}), kTexture, {0, 0, 200, 100}, {}, c.fill);
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method) << " origin "
                                    << c.fill.origin << " amount " << c.fill.amount);
    EXPECT_NEAR(Area(mesh), 200 * 100 * c.area_share, 1);
    // An empty fill may have no first vertex to read, and a radial one has no fixed first corner
    // to compare.
    if (c.fill.method != FillMethod::kRadial360 && c.area_share > 0) {
      EXPECT_EQ(mesh.vertices[0].position, c.first_corner);
    }
  }
}

TEST(FilledImage, RadialFromTheBottomClockwiseTakesTheLowerLeftQuarterFirst) {
  UiMesh mesh;
  BuildFilledImage(mesh, Sprite({10, 10}), kTexture, {0, 0, 100, 100}, {},
                   {FillMethod::kRadial360, 0, 0.25f, true});
  for (const render::Vertex& vertex : mesh.vertices) {
    EXPECT_LE(vertex.position.x, 50.001f);
    EXPECT_LE(vertex.position.y, 50.001f);
  }
}

TEST(FilledImage, RadialEdgeTurnsWithTheAmountLikeAClockHand) {
  // From the top, anticlockwise, 0.6 of a turn: the edge points 90 + 216 degrees round.
  UiMesh mesh;
  BuildFilledImage(mesh, Sprite({10, 10}), kTexture, {0, 0, 100, 100}, {},
                   {FillMethod::kRadial360, 2, 0.6f, false});
  // The last vertex lies on the moving edge of the fill, so its direction from the centre is the
  // angle of the clock hand.
  const glm::vec2 edge = mesh.vertices.back().position - glm::vec2(50, 50);
  // atan2 answers between -180 and 180 degrees, so 306 comes back as -54.
  EXPECT_NEAR(std::atan2(edge.y, edge.x) * 180 / 3.14159265f, 306 - 360, 0.01);
}

TEST(SimpleImage, PreserveAspectCentresTheSpriteShape) {
  // The height limits the scale to 1, which leaves 200 - 50 = 150 of width, 75 on each side.
  const Rect fitted = PreserveAspect({0, 0, 200, 100}, {50, 100});
  EXPECT_EQ(fitted, (Rect{75, 0, 50, 100}));
}

}  // namespace
}  // namespace hemline::engine
