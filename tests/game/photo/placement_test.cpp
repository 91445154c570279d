// Where a new sticker or model goes: never exactly on top of one already placed.

#include "game/studio/photo/placement.h"

#include <gtest/gtest.h>

namespace hemline::game::placement {
namespace {

constexpr float kStep = 100;
// The origin's y is 50 and not 0, so a spot computed without adding the origin would fail.
const glm::vec3 kOrigin{0, 50, 0};

// Around steps diagonally: the origin (0, 50) plus (100, -100) gives (100, -50), and then (-100,
// 100) gives (-100, 150). Sideways changes only x. A piece at (20, 40) is just 20 and 10 away from
// the origin, so it still blocks it.
TEST(PlacementTest, TheFirstFreeSpotOfTheSpread) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> taken;
    Spread spread;
    glm::vec3 expected;
  } cases[] = {
      {"an empty picture: the usual place", {}, Spread::Around, kOrigin},
      {"one in the middle: down and to the right", {kOrigin}, Spread::Around, {100, -50, 0}},
      {"one nearly in the middle counts as there", {{20, 40, 0}}, Spread::Around, {100, -50, 0}},
      {"the middle freed again is taken again", {{100, -50, 0}}, Spread::Around, kOrigin},
      {"two placed: up and to the left", {kOrigin, {100, -50, 0}}, Spread::Around, {-100, 150, 0}},
      {"a model beside the first", {kOrigin}, Spread::Sideways, {100, 50, 0}},
      {"then on the other side", {kOrigin, {100, 50, 0}}, Spread::Sideways, {-100, 50, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 spot = FreeSpot(c.taken, kOrigin, kStep, c.spread);
    EXPECT_FLOAT_EQ(spot.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(spot.y, c.expected.y) << c.what;
  }
}

TEST(PlacementTest, ACrowdedPictureStillGivesANewSpot) {
  std::vector<glm::vec3> taken;
  // Twelve pieces go well past the three spots in the table above. Each result is fed back as
  // taken, and only an exact match of x and y counts as a clash.
  for (int i = 0; i < 12; ++i) {
    const glm::vec3 spot = FreeSpot(taken, kOrigin, kStep, Spread::Sideways);
    for (const glm::vec3& other : taken)
      EXPECT_FALSE(spot.x == other.x && spot.y == other.y) << "piece " << i;
    taken.push_back(spot);
  }
}

}  // namespace
}  // namespace hemline::game::placement
