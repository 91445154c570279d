/*
 * Checks the social feed's text rules and the rules that turn a post's image data into a picture.
 * The text tests pass literal values straight to the helpers; the picture tests fill a
 * SendTweetParamImg, mostly through Model and Sticker, and look at the kind, stacking and limits
 * that come back. There is no fixture or shared state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/social/look_picture.h"
#include "game/social/social_common.h"

namespace hemline::game {
namespace {

TEST(SocialRules, TimeSincePostingPicksTheUnitAndTruncates) {
  struct Case {
    int minutes;
    NumberedText expected;
  };
  // Each pair straddles a unit boundary. 1439 minutes is 23 hours 59 minutes and reads as 23
  // hours; 4319 is one minute short of three days and reads as 2. A negative age is treated like
  // zero and carries no number.
  const Case cases[] = {
      {-5, {"10210", std::nullopt}}, {0, {"10210", std::nullopt}}, {1, {"10211", 1}},
      {59, {"10211", 59}},           {60, {"10212", 1}},           {1439, {"10212", 23}},
      {1440, {"10213", 1}},          {4319, {"10213", 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeSince(c.minutes), c.expected) << c.minutes;
}

TEST(SocialRules, BracketedCountsReadBack) {
  EXPECT_EQ(CountInBrackets(7, "10164"), "(7)");
  EXPECT_EQ(NumberInBrackets("(7)"), 7);
  EXPECT_EQ(NumberInBrackets("Like"), std::nullopt);
  EXPECT_EQ(NumberInBrackets("(x)"), std::nullopt);
}

TEST(SocialRules, StrangersTextIsShownSafely) {
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, \x01
  // followed by c would be one character. The tab and the control character each become a space,
  // while the line break stays.
  EXPECT_EQ(ShownText("a\tb\x01"
                      "c\nd",
                      50),
            "a b c\nd");
  EXPECT_EQ(ShownText("line\none", 50, false), "line one");
  // Characters, not bytes, are counted, so a cut never splits one.
  EXPECT_EQ(ShownText("ééééé", 3), "ééé");
  EXPECT_EQ(CharacterCount("ééé"), 3u);
  EXPECT_EQ(AvatarOrDefault("0"), "head_1000");
  EXPECT_EQ(AvatarOrDefault(""), "head_1000");
  EXPECT_EQ(AvatarOrDefault("head_1007"), "head_1007");
}

NewModelList Model(int index, std::string pos = "0,0,0") {
  NewModelList model;
  model.m_pos = std::move(pos);
  model.m_rot = "0,0,0";
  model.m_scale = "0.8,0.8,1";
  model.index = index;
  return model;
}

OrnList Sticker(int index, std::string scale = "1,1,1") {
  OrnList sticker;
  sticker.m_IconName = "sticker_sparkles";
  sticker.m_pos = "0,0,0";
  sticker.m_rot = "0,0,330";
  sticker.m_scale = std::move(scale);
  sticker.index = index;
  return sticker;
}

TEST(LookPicture, WhichKindOfPictureAPostHas) {
  SendTweetParamImg text_post;
  EXPECT_EQ(KindOfLook(text_post), LookKind::kNone);
  // A text post keeps no picture even with lists left over from an earlier composition.
  text_post.ornmodellist = {Model(0)};
  EXPECT_EQ(KindOfLook(text_post), LookKind::kNone);

  SendTweetParamImg stickers_only;
  stickers_only.imageBg = "bg_ballroom";
  stickers_only.ornlist = {Sticker(0)};
  EXPECT_EQ(KindOfLook(stickers_only), LookKind::kNone);

  SendTweetParamImg elements = stickers_only;
  elements.ornmodellist = {Model(1)};
  EXPECT_EQ(KindOfLook(elements), LookKind::kElements);

  // The copy still has its model and stickers, so this shows that the body lists win over them.
  SendTweetParamImg one_body = elements;
  one_body.imagelist = {"Body_model_light_figure"};
  one_body.objnamelist = {"Body"};
  one_body.objboollist = {true};
  EXPECT_EQ(KindOfLook(one_body), LookKind::kOneBody);
}

TEST(LookPicture, ElementsStackByTheirIndex) {
  SendTweetParamImg img;
  img.imageBg = "bg_ballroom";
  img.ornmodellist = {Model(1)};
  img.ornlist = {Sticker(2), Sticker(0)};
  const auto stacked = StackedElements(img);
  ASSERT_EQ(stacked.size(), 3u);
  // The model is drawn over the sticker of index 0 and under the one of index 2.
  EXPECT_FALSE(stacked[0].model);
  // entry is the position in the element's own list, not its index: the sticker of index 0 was put
  // second in ornlist, so its entry is 1.
  EXPECT_EQ(stacked[0].entry, 1u);
  EXPECT_TRUE(stacked[1].model);
  EXPECT_FALSE(stacked[2].model);
  EXPECT_EQ(stacked[2].entry, 0u);
  EXPECT_FLOAT_EQ(stacked[2].place.rotation.z, 330);
}

TEST(LookPicture, UnsoundElementsAreLeftOut) {
  SendTweetParamImg img;
  img.imageBg = "bg_ballroom";
  img.ornmodellist = {Model(0), Model(1, "nan,0,0")};
  // Six elements go in and two come out. The nan position, the indices 7 and -1 and the huge scale
  // each cost only their own element.
  img.ornlist = {Sticker(2), Sticker(7), Sticker(-1), Sticker(3, "1e6,1e6,1")};
  const auto stacked = StackedElements(img);
  ASSERT_EQ(stacked.size(), 2u);
  EXPECT_EQ(stacked[0].index, 0);
  EXPECT_EQ(stacked[1].index, 2);

  SendTweetParamImg crowded;
  crowded.imageBg = "bg_ballroom";
  for (int i = 0; i < 5000; ++i) crowded.ornlist.push_back(Sticker(i % 40));
  EXPECT_LE(StackedElements(crowded).size(), kMaxLookStickers);
}

TEST(LookPicture, WindowRatioAndBackgroundOffsetStayInTheFrame) {
  EXPECT_FLOAT_EQ(PictureRatio(1.3333334), 1.3333334f);
  EXPECT_FLOAT_EQ(PictureRatio(0.75), 0.75f);
  EXPECT_FLOAT_EQ(PictureRatio(1000), kMaxPictureRatio);
  EXPECT_FLOAT_EQ(PictureRatio(0), kMinPictureRatio);
  // NaN compares false with both limits, so a plain clamp would let it through; it needs an answer
  // of its own, 1 here and 0 for the offset.
  EXPECT_FLOAT_EQ(PictureRatio(std::nan("")), 1);
  EXPECT_FLOAT_EQ(BackgroundOffset(-420), -420);
  EXPECT_FLOAT_EQ(BackgroundOffset(1e9), kMaxBackgroundOffset);
  EXPECT_FLOAT_EQ(BackgroundOffset(std::nan("")), 0);
}

}  // namespace
}  // namespace hemline::game
