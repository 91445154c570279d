// The sticker handle's turn-and-scale rule and the mirror press, from screen points alone.

#include <gtest/gtest.h>

#include <cmath>

#include "game/studio/photo/selected_controller.h"

namespace hemline::game {
namespace {

constexpr float kMin = 0.4f, kMax = 3;

RotateScaleStep Drag(glm::vec2 press, glm::vec2 pointer, float press_angle = 0,
                     float init_distance = 100, float last = 0) {
  return SelectedController::RotateAndScale({0, 0}, press, pointer, press_angle, init_distance,
                                            last, kMin, kMax);
}

glm::vec2 AtDegrees(float degrees, float radius) {
  const float r = degrees * 3.14159265f / 180;
  return {radius * std::cos(r), radius * std::sin(r)};
}

TEST(StickerGesture, TurnsByTheSignedAngleAboutTheCentre) {
  // Counter-clockwise is positive (y up); the press angle is added, not wrapped.
  EXPECT_FLOAT_EQ(Drag({100, 0}, {0, 100}, 350).rotation, 440);
  EXPECT_FLOAT_EQ(Drag({100, 0}, {0, -100}, 10).rotation, -80);
  EXPECT_FLOAT_EQ(Drag({100, 0}, {100, 0}, 30).rotation, 30);
}

TEST(StickerGesture, RoundsToWholeDegreesHalfToEven) {
  struct Case {
    float degrees, expected;
  } cases[] = {{12.5f, 12}, {13.5f, 14}, {12.4f, 12}, {-12.5f, -12}, {89.6f, 90}};
  for (const Case& c : cases) {
    // Press on the x axis, pointer at the angle: the law of cosines gives back the angle.
    const RotateScaleStep step = Drag(AtDegrees(0, 100), AtDegrees(c.degrees, 100));
    EXPECT_FLOAT_EQ(step.rotation, c.expected) << c.degrees;
  }
}

TEST(StickerGesture, ScalesOnlyStrictlyInsideTheRange) {
  EXPECT_FLOAT_EQ(*Drag({100, 0}, {250, 0}).scale, 2.5f);
  EXPECT_FALSE(Drag({100, 0}, {320, 0}).scale);  // 3.2 keeps the last scale
  EXPECT_FALSE(Drag({100, 0}, {300, 0}).scale);  // exactly 3 is outside
  EXPECT_FALSE(Drag({100, 0}, {40, 0}).scale);   // exactly 0.4 is outside
  EXPECT_FLOAT_EQ(*Drag({100, 0}, {41, 0}).scale, 0.41f);
  // A sticker measured with no handle distance cannot be scaled.
  EXPECT_FALSE(Drag({100, 0}, {250, 0}, 0, 0).scale);
}

TEST(StickerGesture, ThroughTheCentreKeepsTheLastTurnAndScale) {
  for (const auto& [press, pointer] :
       {std::pair<glm::vec2, glm::vec2>{{0, 0}, {50, 50}}, {{100, 0}, {0, 0}}, {{0, 0}, {0, 0}}}) {
    const RotateScaleStep step = Drag(press, pointer, 200, 100, 123);
    EXPECT_FLOAT_EQ(step.rotation, 123);
    EXPECT_FALSE(step.scale);
    EXPECT_FALSE(std::isnan(step.rotation));
  }
}

TEST(StickerGesture, MirrorSwapsOnlyPlainFaces) {
  EXPECT_EQ(SelectedController::MirroredX(1), -1);
  EXPECT_EQ(SelectedController::MirroredX(-1), 1);
  EXPECT_EQ(SelectedController::MirroredX(SelectedController::MirroredX(1)), 1);
  EXPECT_EQ(SelectedController::MirroredX(0.5f), 0.5f);
}

}  // namespace
}  // namespace hemline::game
