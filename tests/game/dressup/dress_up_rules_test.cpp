// The dress-up screen's rules over hand-made looks and category rows.

#include "game/dressup/dress_up_rules.h"

#include <gtest/gtest.h>

#include "game/dressup/ad_unlock_view.h"
#include "game/dressup/trail_effect.h"

namespace hemline::game {
namespace {

// Makes a category row. The default id matters for make-up: wearing exactly that item does not
// count as a change.
TypeData Row(GoodsType id, std::vector<GoodsType> exclusion, int def = 0,
             PrimpType primp = PrimpType::DressUp) {
  TypeData row;
  row.ID = id;
  row.ListExclusion = std::move(exclusion);
  row.DefID = def;
  row.PrimpTy = primp;
  row.IsOpen = true;
  return row;
}

// Assigns through the index operator, so a category listed twice keeps its last id. An id of 0
// still makes an entry, which the rules treat as not worn.
RoleBodyData Look(std::vector<std::pair<GoodsType, int>> worn) {
  RoleBodyData look;
  for (auto [type, id] : worn) look.dicBodyID()[type] = id;
  return look;
}

class FinishCheck : public ::testing::Test {
 protected:
  FinishVerdict Check(const RoleBodyData& look, std::vector<GoodsType> theme, int step = 2) {
    FinishInput in;
    in.dressUpStep = step;
    in.look = &look;
    in.themeTypes = std::move(theme);
    // The input holds pointers into the fixture's vectors and to the caller's look, so neither may
    // be resized or destroyed before CheckFinish returns.
    for (auto& row : clothes) in.clothesTypes.push_back(&row);
    for (auto& row : makeUp) in.makeUpTypes.push_back(&row);
    return CheckFinish(in);
  }

  // The exclusions tie the clothes together, while Shoes and Bag exclude nothing. Skirts has no
  // row of its own; it matters only as something that Pants and Dress exclude.
  std::vector<TypeData> clothes = {
      Row(GoodsType::Top, {GoodsType::Dress}),
      Row(GoodsType::Pants, {GoodsType::Skirts, GoodsType::Dress}),
      Row(GoodsType::Dress, {GoodsType::Top, GoodsType::Pants, GoodsType::Skirts}),
      Row(GoodsType::Shoes, {}),
      Row(GoodsType::Bag, {}),
  };
  std::vector<TypeData> makeUp = {
      Row(GoodsType::Lipstick, {}, 300010, PrimpType::MakeUp),
      Row(GoodsType::Blusher, {}, 0, PrimpType::MakeUp),
  };
  const std::vector<GoodsType> city = {GoodsType::Top,   GoodsType::Pants,    GoodsType::Dress,
                                       GoodsType::Shoes, GoodsType::Lipstick, GoodsType::Bag};
};

TEST_F(FinishCheck, TutorialStepsComeBeforeAnyCheck) {
  const RoleBodyData bare = Look({});
  // Steps up to 1 are answered without looking at the clothes, so even a bare look passes. The
  // other tests rely on the default step 2 to reach the checks.
  EXPECT_EQ(Check(bare, city, 0), FinishVerdict::TutorialContest);
  EXPECT_EQ(Check(bare, city, -1), FinishVerdict::TutorialContest);
  EXPECT_EQ(Check(bare, city, 1), FinishVerdict::MakeUpPrompt);
}

TEST_F(FinishCheck, ShoesAndTheThemesClothesAreRequired) {
  const struct {
    const char* what;
    RoleBodyData look;
    FinishVerdict verdict;
  } cases[] = {
      {"nothing", Look({}), FinishVerdict::Incomplete},
      {"a dress without shoes", Look({{GoodsType::Dress, 70050}}), FinishVerdict::Incomplete},
      {"a dress with shoes", Look({{GoodsType::Dress, 70050}, {GoodsType::Shoes, 100020}}),
       FinishVerdict::Choice},
      {"a top and shoes, no bottom", Look({{GoodsType::Top, 40010}, {GoodsType::Shoes, 100020}}),
       FinishVerdict::Incomplete},
      {"a top, trousers and shoes",
       Look({{GoodsType::Top, 40010}, {GoodsType::Pants, 50010}, {GoodsType::Shoes, 100020}}),
       FinishVerdict::Choice},
      {"a top, a skirt and shoes",
       Look({{GoodsType::Top, 40010}, {GoodsType::Skirts, 60010}, {GoodsType::Shoes, 100020}}),
       FinishVerdict::Choice},
      {"an entry of 0 is not worn", Look({{GoodsType::Dress, 70050}, {GoodsType::Shoes, 0}}),
       FinishVerdict::Incomplete},
  };
  // A theme category with exclusions is met when it, or something it excludes, is worn. A top with
  // shoes fails because Pants finds no trousers, skirt or dress; adding a skirt meets Pants, and
  // the top already meets Dress. Shoes have to be worn themselves, as nothing can stand in for
  // them.
  for (const auto& c : cases) EXPECT_EQ(Check(c.look, city), c.verdict) << c.what;
}

TEST_F(FinishCheck, ThemesWithoutExclusionsOnlyAskForShoes) {
  const std::vector<GoodsType> accessories = {GoodsType::Shoes, GoodsType::Bag};
  // The bag is in the theme but excludes nothing, so going without one is accepted; going without
  // shoes is not.
  EXPECT_EQ(Check(Look({{GoodsType::Shoes, 100020}}), accessories), FinishVerdict::Choice);
  EXPECT_EQ(Check(Look({{GoodsType::Bag, 160020}}), accessories), FinishVerdict::Incomplete);
}

TEST_F(FinishCheck, AChangedThemeMakeUpGoesStraightToTheContest) {
  const auto dressed = [](int lipstick, int blusher) {
    return Look({{GoodsType::Dress, 70050},
                 {GoodsType::Shoes, 100020},
                 {GoodsType::Lipstick, lipstick},
                 {GoodsType::Blusher, blusher}});
  };
  EXPECT_EQ(Check(dressed(300010, 0), city), FinishVerdict::Choice) << "the default lipstick";
  // Lipstick 300020 differs from its row's default 300010, and that one change skips the choice.
  EXPECT_EQ(Check(dressed(300020, 0), city), FinishVerdict::Contest);
  // Blusher is not one of the theme's categories, so it never counts.
  EXPECT_EQ(Check(dressed(300010, 240020), city), FinishVerdict::Choice);
}

TEST(DressUpRules, LockedItemsAskForTheirCurrency) {
  DressData dress;
  for (auto [sell, currency] : {std::pair{UnlockType::Gold, ItemID::Cash},
                                {UnlockType::AD, ItemID::Cash},
                                {UnlockType::Activity, ItemID::Cash},
                                {UnlockType::Diamond, ItemID::Diamond}}) {
    // Of the four ways of selling tried here, only Diamond asks for diamonds; the others ask for
    // cash.
    dress.SellType = sell;
    EXPECT_EQ(CurrencyOf(dress), currency);
  }
}

TEST(DressUpRules, TheTuckToggleNeedsATuckableTopAndABottom) {
  DressData tucks, plain;
  tucks.IsTrck = true;
  EXPECT_TRUE(TuckToggleShown(&tucks, 50010));
  // A bottom id of 0 means none is worn, just as a null top means there is no top, and either one
  // hides the toggle.
  EXPECT_FALSE(TuckToggleShown(&tucks, 0));
  EXPECT_FALSE(TuckToggleShown(&plain, 50010));
  EXPECT_FALSE(TuckToggleShown(nullptr, 50010));
}

TEST(DressUpRules, MakeUpChangesListWhatWasWornBefore) {
  RoleBodyData look = Look({{GoodsType::Lipstick, 300010}, {GoodsType::Eyes, 250010}});
  const auto record = RecordMakeUpOf(look);
  // The look wears two make-up items, but the record has seven entries, so categories with nothing
  // on are recorded too.
  EXPECT_EQ(record.size(), 7u);
  EXPECT_TRUE(MakeUpChanges(record, look).empty());
  look.dicBodyID()[GoodsType::Lipstick] = 300020;
  look.dicBodyID()[GoodsType::Top] = 40010;  // clothes never count
  const auto changes = MakeUpChanges(record, look);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes.at(GoodsType::Lipstick), 300010);
}

TEST(DressUpRules, SoundsAndTutorialStepsByCategory) {
  EXPECT_EQ(KindSound(GoodsType::Shoes, Audio::Eyelash), Audio::Dress);
  EXPECT_EQ(KindSound(GoodsType::Belt, Audio::Eyelash), Audio::Jewelry);
  EXPECT_EQ(KindSound(GoodsType::Eyelash, Audio::Eyelash), Audio::Eyelash);
  // The second argument is the sound to use for eyelashes, so the caller picks it; shoes and belts
  // ignore it.
  EXPECT_EQ(KindSound(GoodsType::Eyelash, Audio::睫毛眉毛眼线), Audio::睫毛眉毛眼线);
  EXPECT_EQ(KindSound(GoodsType::BackGround, Audio::Eyelash), std::nullopt);
  EXPECT_EQ(MakeUpTileSound(GoodsType::Eyeshadow), Audio::腮红眼影);
  EXPECT_EQ(MakeUpTileSound(GoodsType::Top), std::nullopt);
  // The flag moves hair from step 2 to step 3, and a category without a tutorial step gives an
  // empty optional.
  EXPECT_EQ(GuideStepOf(GoodsType::Hair, false), 2);
  EXPECT_EQ(GuideStepOf(GoodsType::Hair, true), 3);
  EXPECT_EQ(GuideStepOf(GoodsType::Shoes, true), 9);
  EXPECT_EQ(GuideStepOf(GoodsType::Top, false), std::nullopt);
}

TEST(DressUpRules, LooksCompareEntriesAndMaskSwitches) {
  RoleBodyData a = Look({{GoodsType::Top, 40010}});
  RoleBodyData b = a;
  EXPECT_TRUE(SameLook(a, b));
  // The worn items still match here, so the mask switch alone has to make the looks differ.
  b.dicMaskSwitch()[GoodsType::Top] = true;
  EXPECT_FALSE(SameLook(a, b));
  RoleBodyData c = Look({{GoodsType::Top, 40011}});
  EXPECT_FALSE(SameLook(a, c));
}

TEST(TrailEffectPath, BendsByTheDrawAndEndsOnTheTarget) {
  EXPECT_EQ(TrailEffect::BendFor(0), -0.2f);
  // The split lies between 50 and 51: draws from 0 to 50 bend by -0.2 and those from 51 to 99 by
  // 0.2.
  EXPECT_EQ(TrailEffect::BendFor(50), -0.2f);
  EXPECT_EQ(TrailEffect::BendFor(51), 0.2f);
  EXPECT_EQ(TrailEffect::BendFor(99), 0.2f);

  const auto path = TrailEffect::FlightPath({0, 0, 0}, {2, 0, 0}, 0.2f);
  // The points stand at t = 0.2, 0.4, 0.6, 0.8 and 1; the start itself is not among them.
  ASSERT_EQ(path.size(), 5u);
  EXPECT_NEAR(path.back().x, 2, 1e-5);
  EXPECT_NEAR(path.back().y, 0, 1e-5);
  // The second point (t = 0.4) is pulled up by the bend of the control point.
  EXPECT_NEAR(path[1].x, 0.896f, 1e-5);
  // These numbers fit a quadratic curve whose control point is the midpoint (1, 0) moved by the
  // bend on both axes, to (1.2, 0.2). At t = 0.4, x is 0.48 × 1.2 + 0.16 × 2 = 0.896 and y is 0.48
  // × 0.2 = 0.096.
  EXPECT_NEAR(path[1].y, 0.096f, 1e-5);

  // Start and end at one point: out along the bend and back.
  const auto still = TrailEffect::FlightPath({1, 1, 0}, {1, 1, 0}, -0.2f);
  // The control point falls at (0.8, 0.8), so x at t = 0.4 is 0.36 + 0.48 × 0.8 + 0.16 = 0.904.
  EXPECT_LT(still[1].x, 1);
  EXPECT_NEAR(still.back().x, 1, 1e-5);
  EXPECT_NEAR(still.back().y, 1, 1e-5);
}

TEST(ADUnlockTip, NeverShowsMoreThanTheDailyAllowance) {
  EXPECT_EQ(ADUnlockView::ShownLeft(3), 3);
  EXPECT_EQ(ADUnlockView::ShownLeft(5), 5);
  // A larger count is cut to 5 for display, while 5 and below pass through unchanged.
  EXPECT_EQ(ADUnlockView::ShownLeft(40), 5);
}

}  // namespace
}  // namespace hemline::game
