// The dress-up screen from its real template, tables and pictures: trying on and buying a locked
// item, the tuck toggle and the shaped masks, the make-up close-up, and what an opening starts
// from, and the hint's pill in every language. The pictures it draws land in build/.../screens
// for review.

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/ui/layout.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/prompt/dressed_screen_test.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/dressup/reward_views.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"

namespace hemline::game::testing {
namespace {

// Items of the winter theme's wardrobe, and of the festival's, which tucks tanks into jeans.
constexpr int kStreetLevel = 5, kStreetTheme = 5, kFestivalTheme = 6;
// kCableKnitPrice repeats the jumper's price in the real table. The purchase test checks it
// against both the price label and the cash left, so a new price in the table has to be copied
// here.
constexpr int kTuckTank = 40040, kCableKnit = 40020, kCableKnitPrice = 500;
constexpr int kSkinnyJeans = 50020, kLaceUpBoots = 100030, kFedora = 180050;
// A saved step of 2 registers no dress-up tutorial, while a step of 1 still does, so no guide
// stands in the way of the taps.
constexpr int kStepPastTutorial = 2;
constexpr int kLipstick = 300020;

// One view is built per test, and Open shows that same view again instead of making a new one.
// Whatever a test leaves on the screen is therefore still there at its next Open, which the
// make-up test relies on.
class DressUpScreen : public DressedScreenTest {
 protected:
  void SetUp() override {
    DressedScreenTest::SetUp();
    RegisterDressUpComponents();
    Storage::SetDressUpStep(kStepPastTutorial);
    Global::CTD = CustomThemeData::Build(kStreetLevel, kStreetTheme);
    view_ = Make("DressUpView").GetComponent<DressUpView>();
    // A fatal failure here leaves SetUp before the pointer is used, and GoogleTest then skips the
    // test body, so the tests use view_ without checking it again.
    ASSERT_NE(view_, nullptr);
    view_->Init(nullptr);
    Open();
  }

  // The id names a saved look and is given only together with Edit mode; the other openings leave
  // it at 0. The wait at the end lets the opening settle before the test acts.
  void Open(DressUpMode mode = DressUpMode::Fight, int id = 0) {
    auto data = std::make_shared<DressUpData>();
    data->DressMode = mode;
    data->ID = id;
    data->DressOpenType = ViewData::DressViewOpenType::Level;
    view_->Open(data);
    RunFor(0.6);
  }

  GoDressUp& Bar() { return *view_->_dressUpBar; }
  RoleBody& Model() { return *view_->_roleBody; }
  // Reads the look on show, try-ons included, whereas the bar's RecordBodyData leaves them out. An
  // empty slot reads as 0.
  int Worn(GoodsType type) { return WornIn(*view_->ShowRoleData(), type); }

  // Taps the tab of a category, then the tile that lists the dress.
  void Pick(GoodsType type, int dressid) {
    // The tab comes first because the tile is looked up among those the bar lists for it. A failed
    // ASSERT in this helper ends only the helper: the calling test carries on and reports its own
    // failures too.
    GoType* tab = Bar().TypeTab(type);
    ASSERT_NE(tab, nullptr) << static_cast<int>(type);
    tab->ToggleSelecet->Click();
    RunFor(0.1);
    GoShopList* tile = Bar().TileOfDress(dressid);
    ASSERT_NE(tile, nullptr) << dressid;
    tile->ToggleSelecet->Click();
    RunFor(0.6);
  }

  // Both halves are needed: a mask may be switched on and still hold the blank sprite, which gives
  // it no shape.
  static bool Shaped(const MaskList& masks, std::size_t index) {
    const engine::Mask* mask = masks.at(index).Get();
    const auto* image = mask->gameObject().GetComponent<CustomImage>();
    return mask->enabled() && !LayerSprites::IsBlank(image->sprite());
  }

  DressUpView* view_ = nullptr;
};

TEST_F(DressUpScreen, ALockedItemIsTriedOnAndThenBoughtForCash) {
  Storage::SetCash(5000);
  Pick(GoodsType::Top, kCableKnit);
  EXPECT_EQ(Worn(GoodsType::Top), kCableKnit) << "tried on at once";
  EXPECT_NE(WornIn(Bar().RecordBodyData(), GoodsType::Top), kCableKnit)
      << "a try-on stays out of the bar's record";
  ASSERT_TRUE(view_->BtnBottom->activeSelf());
  EXPECT_EQ(view_->textPrice->text(), std::to_string(kCableKnitPrice));
  RunFor(0.6);
  Draw("dressup-unlock-bar");

  view_->OnClickBuy(ItemID::Cash);
  view_->OnClickBuy(ItemID::Cash);  // a second tap finds the bar gone and charges nothing
  RunFor(0.6);
  // One charge leaves 5000 - 500 = 4500; if the second tap had paid as well, 4000 would be left.
  EXPECT_EQ(Storage::Cash(), 5000 - kCableKnitPrice);
  EXPECT_TRUE(Storage::GetIsItemUnlock(kCableKnit));
  EXPECT_FALSE(view_->BtnBottom->activeSelf());
  EXPECT_FALSE(Bar().TileOfDress(kCableKnit)->goLock->activeSelf());
}

TEST_F(DressUpScreen, AnUnlockedGarmentBurstsIntoStarsWhereItsTrailLands) {
  Storage::SetCash(5000);
  Pick(GoodsType::Top, kCableKnit);
  engine::GameObject& stars = *view_->starBurst;
  view_->OnClickBuy(ItemID::Cash);
  // The checks fall 1.0, 1.6 and 2.7 seconds after the purchase: no stars yet, stars on the
  // garment, stars gone. A change to the trail's or the burst's length has to keep to these
  // bounds.
  RunFor(1.0);
  EXPECT_FALSE(stars.activeSelf()) << "the trail is still on its way";
  RunFor(0.6);
  ASSERT_TRUE(stars.activeSelf());
  const engine::Transform* part = Model().GetRolePart(GoodsType::Top);
  ASSERT_NE(part, nullptr);
  EXPECT_LT(glm::distance(stars.transform().position(), part->position()), 0.5f);
  RunFor(0.3);
  Draw("dressup-star-burst");
  RunFor(0.8);
  EXPECT_FALSE(stars.activeSelf()) << "gone a second later";
}

TEST_F(DressUpScreen, ClosingTheOfferTakesTheTryOnOff) {
  Pick(GoodsType::Top, kCableKnit);
  // Without this the later check that the jumper is off would also pass if it had never been put
  // on.
  ASSERT_EQ(Worn(GoodsType::Top), kCableKnit);
  view_->OnClickCloseUnlockBox();
  RunFor(0.6);
  EXPECT_NE(Worn(GoodsType::Top), kCableKnit);
  EXPECT_FALSE(view_->BtnBottom->activeSelf());
  EXPECT_FALSE(Storage::GetIsItemUnlock(kCableKnit));
}

TEST_F(DressUpScreen, TheFourShapedMasksCutTheLayersBeneath) {
  // SetUp has already opened the screen on the street theme, so the theme is replaced first and
  // the screen opened again to list the festival's items.
  Global::CTD = CustomThemeData::Build(kStreetLevel, kFestivalTheme);
  Open();
  Pick(GoodsType::Top, kTuckTank);
  Pick(GoodsType::Pants, kSkinnyJeans);
  ASSERT_TRUE(view_->IsToggleMaskSwitchShow()) << "a tucking top over trousers";
  EXPECT_TRUE(Shaped(Model().ListMaskUnderwear, 0)) << "clothes cover the underwear";
  Draw("dressup-mask-untucked");
  // The toggle is offered only for a suitable pair, hence the ASSERT above. Its click tucks the
  // top in, so the top's mask is checked after it and not before.
  view_->toggleMaskSwitch->Click();
  RunFor(0.6);
  EXPECT_TRUE(Shaped(Model().ListMaskTop, 2)) << "the tuck";
  Pick(GoodsType::Shoes, kLaceUpBoots);
  EXPECT_TRUE(Shaped(Model().ListMaskPants, 1)) << "boots take the trousers in";
  Pick(GoodsType::Hat, kFedora);
  // Either hair mask will do, as the test does not fix which of the two the hat uses.
  EXPECT_TRUE(Shaped(Model().ListMaskHair, 0) || Shaped(Model().ListMaskHair, 1))
      << "the hat cuts the hair";
  RunFor(1.2);
  Draw("dressup-masks-at-work");
}

TEST_F(DressUpScreen, MakeUpZoomsOntoTheFaceAndTheNextOpeningIsInClothesMode) {
  view_->OnSwitchDressUpOrMakeUp(PrimpType::MakeUp);
  view_->OnSwitchDressUpOrMakeUp(PrimpType::DressUp);  // a tap during the zoom is ignored
  RunFor(2.5);
  EXPECT_EQ(view_->CurPrimpType(), PrimpType::MakeUp);
  // This comparison allows only rounding error, so the zoom has to be over and resting on its
  // final scale; the 2.5 seconds above leave time for that.
  EXPECT_FLOAT_EQ(Model().transform().localScale().x, DressUpView::kMakeUpScale);
  EXPECT_TRUE(view_->_makeUpBar->gameObject().activeSelf());
  EXPECT_TRUE(view_->btnBackDressUp->gameObject().activeSelf());
  Draw("dressup-make-up");

  // The screen is reopened straight from make-up, without switching back, so the opening itself
  // has to undo the mode, the zoom and the make-up bar.
  Open();
  EXPECT_EQ(view_->CurPrimpType(), PrimpType::DressUp);
  EXPECT_FLOAT_EQ(Model().transform().localScale().x, DressUpView::kDressScale);
  // The mode is held twice, by the view and by the model's data, and both have to return to
  // clothes.
  EXPECT_EQ(Model().Data()->primpType, PrimpType::DressUp);
  EXPECT_FALSE(view_->_makeUpBar->gameObject().activeSelf());
}

TEST_F(DressUpScreen, MakeUpSparklesOnTheFaceWhereItGoesOn) {
  view_->OnSwitchDressUpOrMakeUp(PrimpType::MakeUp);
  RunFor(2.5);
  view_->OnRoleDressReset(kLipstick, true);
  // A shorter wait than elsewhere, so that the checks and the picture fall early in the effect.
  RunFor(0.15);
  EXPECT_TRUE(view_->makeUpEffects->activeInHierarchy());
  EXPECT_TRUE(Model().parKouHong->activeSelf()) << "the lipstick's own sparkle";
  // The list holds the addresses of the model's own handles, so the loop reads them without
  // copying.
  for (const auto* other : {&Model().parMeiBi, &Model().parShuaZi, &Model().parJieMao})
    EXPECT_FALSE((*other)->activeSelf());
  EXPECT_EQ(Model().parKouHong->parent(), view_->makeUpEffects.Get());
  Draw("dressup-make-up-sparkle");
}

TEST_F(DressUpScreen, LeavingMakeUpCountsOnlyRealChanges) {
  view_->OnSwitchDressUpOrMakeUp(PrimpType::MakeUp);
  RunFor(2.5);
  // Entering make-up is no change in itself; the lipstick below then adds exactly one entry, filed
  // under its category.
  EXPECT_TRUE(view_->GetMakeUpChanges().empty());
  view_->OnRoleDressReset(300020, true);
  // Asserted rather than expected, because the next line reads the first entry and an empty map
  // has none.
  ASSERT_EQ(view_->GetMakeUpChanges().size(), 1u);
  EXPECT_EQ(view_->GetMakeUpChanges().begin()->first, GoodsType::Lipstick);
}

TEST_F(DressUpScreen, TheFirstFinishGoesToTheContestWithoutAnyCheck) {
  Storage::SetDressUpStep(0);
  // This gives the test its point: the look has no shoes, and finishing still moves the saved step
  // from 0 to 1.
  ASSERT_EQ(Worn(GoodsType::Shoes), 0);
  view_->OnClickedFinishDress();
  EXPECT_EQ(Storage::DressUpStep(), 1) << "the tutorial moves on to make-up";
}

TEST_F(DressUpScreen, EditingASavedLookStartsFromThatLook) {
  RoleEditData saved;
  saved.ID = 7;
  // Starting from the default body fills the other slots as usual, so the top is the one
  // deliberate difference. The look is saved before Open, which finds it by the same id, 7.
  saved.RoleData = GameDataTool::GetDefaultRoleBodyData();
  saved.RoleData.dicBodyID()[GoodsType::Top] = kTuckTank;
  Storage::SaveRoleEditData(saved);
  Open(DressUpMode::Edit, 7);
  EXPECT_EQ(Worn(GoodsType::Top), kTuckTank);
  // The look on show equals the saved one until the jeans go on, so the comparison turns from true
  // to false with that single pick.
  EXPECT_TRUE(view_->GetIsCurRoleCompareShowRole());
  Pick(GoodsType::Pants, kSkinnyJeans);
  EXPECT_FALSE(view_->GetIsCurRoleCompareShowRole());
}

TEST_F(DressUpScreen, TheRewardPopUpShowsTheUnlockedItem) {
  auto& bag = *Make("RewardBagView").GetComponent<RewardBagView>();
  auto data = std::make_shared<RewardBagViewData>();
  bag.Init(data);
  bag.Open(data);  // no item: an empty card
  RunFor(0.5);
  const render::Image empty = Draw("reward-bag-empty");
  data->dressID = kCableKnit;
  bag.Open(data);
  RunFor(0.5);
  const render::Image shown = Draw("reward-bag");
  // Both pictures show the same card, without and with the item, so the difference between them
  // comes from the item and no stored picture is needed.
  EXPECT_GT(ChangedPixels(empty, shown, 1), 20000) << "the jumper is drawn on the card";
}

TEST_F(DressUpScreen, TheHintPillHoldsItsLineInEveryLanguage) {
  view_->btnHideUI->Click();
  RunFor(1);
  engine::GameObject& pill = *view_->TipsText;
  ASSERT_TRUE(pill.activeInHierarchy());
  const auto* line = pill.GetChild(0).GetComponent<engine::Text>();
  ASSERT_NE(line, nullptr);
  const LangID played = Global::langID;
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    Global::langID = static_cast<LangID>(lang);
    pill.SetActive(false);  // the label takes the language's text as it is shown again
    pill.SetActive(true);
    RunFor(0.05);
    // Each drawn frame lays the screen out; this test draws none.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*pill.rectTransform());
    // Axis 0 is the horizontal one: this is the width the text wants, compared below with the
    // width the label got, with half a unit allowed for rounding.
    const float words = line->PreferredSize(0);
    ASSERT_GT(words, 0) << lang;
    // The whole line fits at the label's own size, inside a pill that stays on the screen.
    EXPECT_GE(line->rectTransform()->rect().width + 0.5f, words) << lang << " " << line->text();
    EXPECT_LT(pill.rectTransform()->rect().width, engine::kScreenWidth - 80) << lang;
  }
  Global::langID = played;
}

}  // namespace
}  // namespace hemline::game::testing
