// The text form of look data and the new-post screen's crop geometry.

#include "game/social/compose/look_data.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/transform.h"
#include "game/social/compose/composer_items.h"
#include "game/social/compose/send_new_data_view.h"

namespace hemline::game::testing {
namespace {

// Checks how an element's position, rotation and scale become comma-separated text and come back,
// and the arithmetic behind the crop frame and the unlock countdown. The text tests take writing
// and reading apart first, then apply one element's placement to a second element. Text that
// cannot be read gives no value from the parser and a neutral placement from ApplyPlacement. Tests
// that build elements need the engine fixture; the rest work on plain numbers.
TEST(LookDataText, NumbersAreWrittenShortWithoutSpaces) {
  EXPECT_EQ(look_data::FormatTriple({0, 0, 0}), "0,0,0");
  EXPECT_EQ(look_data::FormatTriple({1, 1, 1}), "1,1,1");
  EXPECT_EQ(look_data::FormatTriple({-0.8f, 100, 0.25f}), "-0.8,100,0.25");
  // Minus zero equals zero as a float, so its sign is dropped; otherwise two equal positions could
  // have different texts.
  EXPECT_EQ(look_data::FormatTriple({-0.0f, 330, 12.5f}), "0,330,12.5");
}

TEST(LookDataText, OnlyThreeFiniteNumbersRead) {
  struct Case {
    const char* text;
    bool reads;
  };
  // The reader takes the whole text or nothing: a space, a trailing newline, an empty field or a
  // fourth number refuses it, while a leading plus is allowed. 1e40 is well formed but lies beyond
  // the largest float, about 3.4e38, so it does not count as finite.
  const Case cases[] = {
      {"1,2,3", true},     {"-0.8,100,0.25", true}, {"+1,2,3", true},
      {"1,2", false},      {"1,2,3,4", false},      {"a,b,c", false},
      {"nan,0,0", false},  {"inf,0,0", false},      {"1e40,0,0", false},
      {"", false},         {",,", false},           {"1 ,2,3", false},
      {"../x,0,0", false}, {"1,2,3\n", false},      {"1,,3", false},
      {" 1,2,3", false},   {"1,2,3 ", false},       {"1;2;3", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(look_data::ParseTriple(c.text).has_value(), c.reads) << c.text;
  EXPECT_EQ(*look_data::ParseTriple("-0.8,100,0.25"), glm::vec3(-0.8f, 100, 0.25f));
  EXPECT_EQ(*look_data::ParseTriple("430,610,0"), glm::vec3(430, 610, 0));
}

// Whole turns are added or removed: -30 + 360 = 330 and 725 - 720 = 5. The upper end is excluded,
// so 360 becomes 0.
TEST(LookDataText, AnglesComeFromZeroUpTo360) {
  EXPECT_FLOAT_EQ(look_data::NormalizedDegrees(-30), 330);
  EXPECT_FLOAT_EQ(look_data::NormalizedDegrees(360), 0);
  EXPECT_FLOAT_EQ(look_data::NormalizedDegrees(725), 5);
}

class LookDataElement : public engine::testing::EngineTest {};

TEST_F(LookDataElement, AMirroredTurnedElementWritesANegativeScaleAndAnAngleAbove180) {
  engine::GameObject& layer = engine::GameObject::CreateRect("layer");
  engine::GameObject& element = engine::GameObject::CreateRect("sticker", &layer);
  engine::GameObject& icon = engine::GameObject::CreateRect("icon", &element);
  element.transform().SetLocalScale({1.5f, 1.5f, 1});
  element.transform().SetLocalEulerAngles({0, 0, -30});
  element.transform().SetLocalPosition({120, -300, 0});
  // The mirroring sits on the icon child and the size on the element. ScaleText joins the two: 1.5
  // * -1 = -1.5 across and 1.5 * 1 = 1.5 up.
  icon.transform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(look_data::ScaleText(element), "-1.5,1.5,1");
  EXPECT_EQ(look_data::PositionText(element), "120,-300,0");
  const auto rotation = look_data::ParseTriple(look_data::RotationText(element));
  ASSERT_TRUE(rotation);
  EXPECT_NEAR(rotation->z, 330, 0.01);

  // Read back onto another element, the placement is the same; bad texts give neutral values.
  engine::GameObject& copy = engine::GameObject::CreateRect("copy", &layer);
  look_data::ApplyPlacement(copy, "120,-300,0", "0,0,330", "-1.5,1.5,1");
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(120, -300, 0));
  EXPECT_EQ(copy.transform().localScale(), glm::vec3(-1.5f, 1.5f, 1));
  // The copy still holds the placement applied above, so the zeros and ones below show that
  // unreadable text resets a value rather than leaving the old one.
  look_data::ApplyPlacement(copy, "x", "nan,0,0", "1,2");
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(0));
  EXPECT_EQ(copy.transform().localScale(), glm::vec3(1));
}

TEST_F(LookDataElement, ElementsTakeTheDrawingPlaceTheirIndexAsks) {
  engine::GameObject& layer = engine::GameObject::CreateRect("layer");
  // Made models first, then stickers, as a received picture is rebuilt.
  auto& a = engine::GameObject::CreateRect("model a", &layer);
  auto& b = engine::GameObject::CreateRect("model b", &layer);
  auto& s = engine::GameObject::CreateRect("sticker s", &layer);
  auto& t = engine::GameObject::CreateRect("sticker t", &layer);
  // The pairs come in creation order, so only the index can explain the result: t holds 0 and
  // moves from last to first, giving t, a, s, b.
  look_data::OrderByIndex(layer, {{&a, 1}, {&b, 3}, {&s, 2}, {&t, 0}});
  EXPECT_EQ(layer.GetChild(0).name(), "sticker t");
  EXPECT_EQ(layer.GetChild(1).name(), "model a");
  EXPECT_EQ(layer.GetChild(2).name(), "sticker s");
  EXPECT_EQ(layer.GetChild(3).name(), "model b");
}

TEST(CropGeometry, TheFrameStaysInsideThePictureForEachRatio) {
  struct Case {
    float ratio, lowest, highest;
  };
  // The ratio is height over width: 0.75 gives a frame 1080 * 0.75 = 810 high, which can move
  // (1920 - 810) / 2 = 555 down from the centre. The upper limit is 81 less, 474, and the same 81
  // is missing in the other two rows.
  const Case cases[] = {{1.0f, -420, 339}, {0.75f, -555, 474}, {1.3333334f, -240, 159}};
  for (const Case& c : cases) {
    const auto range = SendNewDataView::CropFrameRange(c.ratio, 1080, 1920);
    EXPECT_NEAR(range.lowest, c.lowest, 0.01) << c.ratio;
    EXPECT_NEAR(range.highest, c.highest, 0.01) << c.ratio;
  }
  // The offset is the frame's position with the sign turned, so -100 gives 100; 500 stops at -420
  // instead of reaching -500.
  EXPECT_FLOAT_EQ(SendNewDataView::OffsetForFrame(500), -420);
  EXPECT_FLOAT_EQ(SendNewDataView::OffsetForFrame(-100), 100);
}

TEST(ComposerUnlockClock, TheCountdownHasNoLeadingZerosAndEndsAtTwelveHours) {
  EXPECT_EQ(ComposerUnlocks::Countdown(43199), "11:59:59");
  EXPECT_EQ(ComposerUnlocks::Countdown(3605), "1:0:5");
  EXPECT_EQ(ComposerUnlocks::Countdown(-4), "0:0:0");
  // The wait is 12 * 3600 = 43200 seconds, counted from the first argument to the second.
  EXPECT_EQ(ComposerUnlocks::SecondsLeft(1000, 1000), 43200);
  EXPECT_EQ(ComposerUnlocks::SecondsLeft(1000, 1000 + 43200), 0);
  // Seconds from the start of year 1: past the start of 1970 by the span from year 1.
  EXPECT_GT(ComposerUnlocks::NowSeconds(), 62135596800);
}

}  // namespace
}  // namespace hemline::game::testing
