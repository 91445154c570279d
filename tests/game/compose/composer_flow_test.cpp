// The post flow on the real templates, tables and interface kit: the composer places the look, a
// sticker and a second model, Next writes the picture as look data, and the new-post screen shows
// the same picture for cropping and in its preview, however often the player goes back and forth.
// The pictures are kept in build/.../tests/screens for review.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/app/global.h"
#include "game/app/prompt/screen_render.h"
#include "game/app/start/screen_folders.h"
#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/social/compose/composer_items.h"
#include "game/social/compose/look_data.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/model_list_view.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game::testing {
namespace {

// Texts shown by id come from the loaded language table, as in the game.
class TableTexts : public engine::TextResolver {
 public:
  // Both a table that is not loaded and the table's "NA" answer count as no text.
  std::optional<std::string> Find(std::string_view id) const override {
    const auto* texts = Global::GetData<LanguageConfig>();
    if (texts == nullptr) return std::nullopt;
    std::string text = texts->Get_Text(id);
    if (text == "NA") return std::nullopt;
    return text;
  }
};

// Holds what the flow tests share. The screens pass the picture on through static lists in
// RoleBoadyData, not through each other, so these are begun anew before and after each test. Tab,
// Slot and OpenCropStep work on composer_, so OpenComposer has to come first.
class ComposerFlow : public ScreenRenderTest {
 protected:
  void SetUp() override {
    ScreenRenderTest::SetUp();
    // A skip here leaves out the test body, but TearDown still runs, so it must work when the
    // lines below never did.
    if (!std::filesystem::exists(std::filesystem::path(HEMLINE_ASSET_DIR) / "index/wardrobe.json"))
      GTEST_SKIP() << "the wardrobe is not built";
    Global::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs_);
    LayerSprites::Begin();
    RoleBoadyData::Begin();
    LoadBuiltTables(*index_);
    engine::UiServices::Get().texts = &texts_;
    RegisterComposeComponents();
    RegisterPhotoComponents();  // the selection handles of the placed elements
    // Comes last because it fills RoleBoadyData, which is begun anew above.
    CaptureDefaultLook();
  }
  // The stores are static and outlive the fixture; begun again here, they carry nothing into the
  // next test.
  void TearDown() override {
    RoleBoadyData::Begin();
    LayerSprites::Begin();
    Global::Begin();
    ScreenRenderTest::TearDown();
  }

  // The dress-up screen's capture of its model, which the composer shows as model 0.
  void CaptureDefaultLook() {
    engine::GameObject& holder = engine::GameObject::CreateRect("dress-up");
    RoleBody& model = BuildRoleBodyTree(holder);
    model.ReView(std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData()));
    RunFor(0.1);
    // Emptied first, so that the capture holds this one model's entries and nothing from before.
    RoleBoadyData::RoleBoadyImageList.clear();
    RoleBoadyData::RoleRoadyImageObjActiveName.clear();
    RoleBoadyData::RoleRoadyImageObjActiveBool.clear();
    RoleBoadyData::GetRoleBoadyImageList(model.gameObject());
    // Copies, so that later captures into the static lists leave look_ unchanged for comparison.
    look_.imagelist = RoleBoadyData::RoleBoadyImageList;
    look_.objnamelist = RoleBoadyData::RoleRoadyImageObjActiveName;
    look_.objboollist = RoleBoadyData::RoleRoadyImageObjActiveBool;
    // Hidden, so that the source model does not appear in the pictures drawn later.
    holder.SetActive(false);
  }

  SetImageView& OpenComposer() {
    composer_ = Make("SetImageView").GetComponent<SetImageView>();
    EXPECT_NE(composer_, nullptr);
    composer_->OnOpen(nullptr);
    RunFor(0.1);
    return *composer_;
  }
  engine::GameObject& Tab(const char* name) {
    return *composer_->gameObject().Find(std::string("m_DownBtnList/tabs/") + name);
  }
  RoleBodyitem& Slot(int id) {
    return *composer_->m_RoleBodyitemList.at(static_cast<std::size_t>(id));
  }

  // A sticker and a second model added by taps, the sticker moved, turned and mirrored.
  void ComposeThreeElements() {
    composer_->OnClickBtn(Tab("OrnBtn"));
    SetImageViewItem& cell = *composer_->m_SetImageViewItemList.at(0);
    // Marked as bought, so that the tap places the sticker instead of offering it for sale.
    if (cell.m_DressData) Storage::SetComposerItemBought(cell.m_DressData->ID);
    // The sticker tab's tap takes its dress from the shop list's entry at the same place.
    for (const auto* row : Global::GetData<DressConfig>()->GetDataListByType(GoodsType::Sticker))
      Storage::SetComposerItemBought(row->ID);
    cell.OnClickBtn();
    RunFor(0.1);
    ASSERT_EQ(composer_->m_ClickOrnDic.size(), 1u);
    engine::GameObject& sticker = composer_->m_ClickOrnDic.begin()->second->gameObject();
    // These values are checked again as text after Next. The turn of -30 is read back as 330, and
    // the scale of 1.4 times the child's mirroring of -1 gives "-1.4,1.4,1".
    sticker.transform().SetLocalPosition({180, 420, 0});
    sticker.transform().SetLocalEulerAngles({0, 0, -30});
    sticker.transform().SetLocalScale({1.4f, 1.4f, 1});
    // Mirroring is set on the child, apart from the element's own scale, and the two are only
    // joined when the look data is written.
    sticker.GetChild(0).transform().SetLocalScale({-1, 1, 1});

    composer_->OnClickBtn(Tab("ModelBtn"));
    // The purchase leaves 10 of these 60, so the slot costs 50.
    Storage::SetDiamond(60);
    Slot(1).m_Btn->onClick.Raise();  // the slot for sale shows its tip
    EXPECT_TRUE(Slot(1).m_TipsView->activeSelf());
    Slot(1).OnClickBuy();
    EXPECT_EQ(Storage::Diamond(), 10);
    EXPECT_EQ(composer_->m_SaveImageRole.m_LockCount, 1);
    Slot(1).m_Btn->onClick.Raise();  // an empty bought slot asks for a saved look
    EXPECT_EQ(composer_->m_CurrentIndex, 1);
    // Takes the part of the saved-looks screen handing over a look, which goes to the slot that
    // asked for it, here slot 1.
    composer_->RefreshBodyItem(look_);
    Slot(1).m_Btn->onClick.Raise();  // and now places its model
    RunFor(0.1);
    engine::GameObject& second = *composer_->m_RoleBodyDic.at(1).Get();
    // A new model stands beside the one already in the picture, not on top of it.
    const glm::vec3 first = composer_->m_RoleBodyDic.at(0)->transform().localPosition();
    EXPECT_GT(std::abs(second.transform().localPosition().x - first.x), 200);
    EXPECT_EQ(second.transform().localPosition().y, first.y);
    second.transform().SetLocalPosition({-260, 60, 0});
    second.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  }

  // Call it after OnClickNextBtn, since the screen shows what Next wrote to RoleBoadyData. The
  // open type makes it start at the cropping step, and the composer goes along as the view it came
  // from.
  SendNewDataView& OpenCropStep() {
    auto* screen = Make("SendNewDataView").GetComponent<SendNewDataView>();
    auto data = std::make_shared<ViewData>();
    data->DressOpenType = ViewData::DressViewOpenType::SendNewData;
    data->m_CurrentView = composer_;
    screen->Open(data);
    RunFor(0.1);
    return *screen;
  }

  TableTexts texts_;
  MemoryPreferences prefs_;
  SendTweetParamImg look_;
  SetImageView* composer_ = nullptr;
};

TEST_F(ComposerFlow, NextWritesEachElementWithItsDrawingIndexAndPlacement) {
  OpenComposer();
  // Opening the composer is enough to choose a background; nothing has been tapped yet.
  ASSERT_FALSE(RoleBoadyData::m_ImageBg.empty());
  ComposeThreeElements();
  Draw("compose_composer");

  composer_->OnClickNextBtn();
  ASSERT_EQ(RoleBoadyData::m_NewModelList.size(), 2u);
  ASSERT_EQ(RoleBoadyData::m_OrnList.size(), 1u);
  // The index is one running count over models and stickers together. They are saved in two
  // separate lists, so only this number tells that the sticker lies between the models: 0, then 1,
  // then 2.
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].index, 0);
  EXPECT_EQ(RoleBoadyData::m_OrnList[0].index, 1);
  EXPECT_EQ(RoleBoadyData::m_NewModelList[1].index, 2);
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].imagelist.size(), 56u);
  // Both models wear look_, so their image lists must be equal.
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].imagelist, RoleBoadyData::m_NewModelList[1].imagelist);
  // The test never moves model 0, so this is the place and size the composer gives it.
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].m_pos, "0,100,0");
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].m_scale, "0.8,0.8,0.8");
  const OrnList& sticker = RoleBoadyData::m_OrnList[0];
  EXPECT_EQ(sticker.m_scale, "-1.4,1.4,1");
  EXPECT_EQ(sticker.m_pos, "180,420,0");
  EXPECT_NEAR(look_data::ParseTriple(sticker.m_rot)->z, 330, 0.01);
  EXPECT_FALSE(sticker.m_IconName.empty());

  // The sticker one place up is drawn last.
  composer_->m_CurrentOrnObj = &composer_->m_ClickOrnDic.begin()->second->gameObject();
  // The sticker goes from place 1 to 2, and the second model, which it passes, drops to 1.
  composer_->SetCurrentOrnIndexUp();
  composer_->SetCurrentOrnIndexUp();  // already last: nothing moves
  // Next writes the lists anew. Were they added to, entry 1 would still be the second model with
  // its old index of 2.
  composer_->OnClickNextBtn();
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].index, 0);
  EXPECT_EQ(RoleBoadyData::m_NewModelList[1].index, 1);
  EXPECT_EQ(RoleBoadyData::m_OrnList[0].index, 2);
}

TEST_F(ComposerFlow, TheCropStepAndThePreviewShowThePictureTheComposerShowed) {
  OpenComposer();
  ComposeThreeElements();
  composer_->m_CurrentOrnObj = &composer_->m_ClickOrnDic.begin()->second->gameObject();
  composer_->SetCurrentOrnIndexDown();  // sticker behind model 0's neighbour: model, sticker...
  composer_->OnClickNextBtn();
  const std::string background = RoleBoadyData::m_ImageBg;

  SendNewDataView& screen = OpenCropStep();
  // The placed elements are children of this first child, not of the background image itself.
  engine::GameObject& layer = screen.m_SetImageBg->gameObject().GetChild(0);
  // Read from the composer and not written out here, so the later steps are compared with the
  // order it really shows.
  std::vector<bool> expected;
  for (const OrnImageItem* tag : composer_->PlacedElements()) expected.push_back(tag->IsModel());
  ASSERT_EQ(expected.size(), 3u);

  // Lists the children in drawing order, true for a model and false for a sticker; a sticker is
  // told by the Image on its own object.
  const auto kinds = [](const engine::GameObject& parent) {
    std::vector<bool> models;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
      const engine::GameObject& child = parent.GetChild(i);
      // A destroyed object can still be among the children for a while. Counting it would make a
      // rebuilt picture look doubled.
      if (!child.isDestroying()) models.push_back(child.GetComponent<engine::Image>() == nullptr);
    }
    return models;
  };
  EXPECT_EQ(kinds(layer), expected);
  EXPECT_EQ(screen.m_SetImageBg->spriteName(), background);
  Draw("compose_crop");

  screen.OnClickImage43();
  // The height is 3/4 of the width: 1080 * 0.75 = 810.
  EXPECT_FLOAT_EQ(screen.m_SetImagePostionY, 0.75f);
  EXPECT_EQ(screen.m_ImageTransform->sizeDelta(), glm::vec2(1080, 810));
  screen.m_Rectran->SetAnchoredPosition({0, 200});
  screen.OnClickSetImageNextBtn();
  RunFor(0.1);
  // The offset is kept with its sign turned: the picture moved to 200 is saved, and later posted,
  // as -200.
  EXPECT_FLOAT_EQ(RoleBoadyData::m_Offsety, -200);
  EXPECT_EQ(kinds(screen.m_Image->gameObject()), expected);
  EXPECT_EQ(screen.m_Image->spriteName(), background);
  Draw("compose_preview");

  // Back to cropping and forward again: still the one picture.
  screen.TextBack();
  EXPECT_TRUE(screen.m_SetObj->activeSelf());
  screen.OnClickSetImageNextBtn();
  RunFor(0.1);
  // Going forward a second time must replace the elements of the first preview, not add three
  // more.
  EXPECT_EQ(kinds(screen.m_Image->gameObject()), expected);

  const SendParam post = screen.BuildPost();
  EXPECT_EQ(post.tweet.img.imageBg, background);
  EXPECT_DOUBLE_EQ(post.tweet.img.imageScreenY, 0.75);
  EXPECT_DOUBLE_EQ(post.tweet.img.imagePosY, -200);
  // Both models travel in ornmodellist, each with its own images, which is why the post's single
  // imagelist stays empty.
  EXPECT_EQ(post.tweet.img.ornmodellist.size(), 2u);
  EXPECT_EQ(post.tweet.img.ornlist.size(), 1u);
  EXPECT_TRUE(post.tweet.img.imagelist.empty());
}

TEST_F(ComposerFlow, ATextPostCarriesNoneOfAnEarlierUnsentPicture) {
  OpenComposer();
  ComposeThreeElements();
  composer_->OnClickNextBtn();
  // Makes sure there is a picture left in the static lists; without one the test would prove
  // nothing.
  ASSERT_FALSE(RoleBoadyData::m_NewModelList.empty());

  auto* screen = Make("SendNewDataView").GetComponent<SendNewDataView>();
  auto data = std::make_shared<ViewData>();
  data->DressOpenType = ViewData::DressViewOpenType::socialData;
  screen->Open(data);
  screen->StartTextPost();
  screen->m_DescribeText->SetText("hello");
  // "hello" has 5 characters. The space after the slash is part of the shown text.
  EXPECT_EQ(screen->m_TextCount->text(), "5/ 300");
  const SendParam post = screen->BuildPost();
  EXPECT_EQ(post.tweet.text, "hello");
  EXPECT_TRUE(post.tweet.img.imageBg.empty());
  EXPECT_TRUE(post.tweet.img.ornlist.empty());
  EXPECT_TRUE(post.tweet.img.ornmodellist.empty());
  EXPECT_DOUBLE_EQ(post.tweet.img.imageScreenY, 0);
  // Every post, text or picture, tells the screen width it was made on.
  EXPECT_DOUBLE_EQ(post.tweet.img.imageScreenW, 1080);
}

TEST_F(ComposerFlow, AFailedSendLiftsTheWaitAndKeepsTheTextAndThePicture) {
  OpenComposer();
  composer_->OnClickNextBtn();
  SendNewDataView& screen = OpenCropStep();
  screen.OnClickSetImageNextBtn();
  screen.m_DescribeText->SetText("my look");
  RunFor(1.1);
  ASSERT_TRUE(screen.m_SendBtn->interactable());
  // Counted before sending, to show afterwards that the failure removed nothing from the preview.
  const std::size_t elements = screen.m_Image->gameObject().childCount();

  screen.Send();  // no server client in this test: the request fails at once
  RunFor(1.1);
  // The player must be able to try again at once: no wait mask, a working button, the same text
  // and picture, and the screen still open.
  EXPECT_FALSE(screen.m_WaitMask->activeSelf());
  EXPECT_TRUE(screen.m_SendBtn->interactable());
  EXPECT_EQ(screen.m_DescribeText->text(), "my look");
  EXPECT_EQ(screen.m_Image->gameObject().childCount(), elements);
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_FALSE(screen.m_TipsObj->activeSelf());
}

TEST_F(ComposerFlow, AnUnlockedBackgroundIsPostedAsTheSpriteTheComposerShows) {
  OpenComposer();
  const auto rows = Global::GetData<DressConfig>()->GetDataListByType(GoodsType::BackGround);
  // The list's size stands for "none found". The loop does not stop at a hit, so it ends with the
  // last locked background.
  std::size_t locked = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!ComposerUnlocks::IsUnlocked(*rows[i])) locked = i;
  if (locked == rows.size()) GTEST_SKIP() << "every background is free";
  // Relies on the cells being in the same order as the table rows.
  SetImageViewItem& cell = *composer_->m_SetImageViewItemList.at(locked);
  const std::string before = RoleBoadyData::m_ImageBg;
  cell.OnClickBtn();
  EXPECT_TRUE(composer_->m_BuyView->gameObject().activeSelf());
  EXPECT_EQ(RoleBoadyData::m_ImageBg, before);  // a preview only
  Draw("compose_unlock");
  composer_->m_BuyView->Close();
  // Closing without paying puts the earlier background back on the screen as well.
  EXPECT_EQ(composer_->m_BgImage->spriteName(), before);

  cell.OnClickBtn();
  // Plenty of both currencies, so that the payment goes through whichever of them the price is in.
  Storage::SetDiamond(100000);
  Storage::SetCash(100000);
  composer_->m_BuyView->Pay();
  EXPECT_TRUE(Storage::IsComposerItemBought(rows[locked]->ID));
  // Only after payment do the background to be posted and the one on screen agree on the new
  // sprite.
  EXPECT_EQ(RoleBoadyData::m_ImageBg, composer_->m_BgImage->spriteName());
  EXPECT_EQ(RoleBoadyData::m_ImageBg, SetImageView::BackgroundSprite(*rows[locked]));
}

}  // namespace
}  // namespace hemline::game::testing

namespace hemline::game::testing {
namespace {

TEST_F(ComposerFlow, ThePlacedItemsTabListsOnlyWhatIsStillInThePicture) {
  OpenComposer();
  ComposeThreeElements();
  composer_->OnClickBtn(Tab("OrnBtn"));
  // Cell 1, because cell 0's sticker is already in the picture and a tap would take that one away.
  SetImageViewItem& second = *composer_->m_SetImageViewItemList.at(1);
  second.OnClickBtn();  // a second sticker
  second.OnClickBtn();  // tapped again: taken away
  // Lets the removal take effect before the tab builds its list.
  RunFor(0.1);
  composer_->OnClickBtn(Tab("NowBtn"));
  // Cells that are not needed stay in the list but hidden, so the list's size says nothing; only
  // active cells count.
  const auto shown = [](const auto& cells) {
    int count = 0;
    for (const auto& cell : cells)
      if (cell && cell->gameObject().activeSelf()) ++count;
    return count;
  };
  EXPECT_EQ(shown(composer_->m_SetImageViewitem), 1);
  EXPECT_EQ(shown(composer_->m_RoleBodyitem), 1);  // the second model; model 0 is never listed
  Draw("compose_placed");

  // Tapping the model's cell takes the model out of the picture and the list.
  composer_->m_RoleBodyitem.at(0)->m_Btn->onClick.Raise();
  RunFor(0.1);
  // The tab is tapped again to list the picture as it is now.
  composer_->OnClickBtn(Tab("NowBtn"));
  EXPECT_EQ(shown(composer_->m_RoleBodyitem), 0);
  composer_->OnClickNextBtn();
  // Only model 0 is left to be written.
  EXPECT_EQ(RoleBoadyData::m_NewModelList.size(), 1u);
}

TEST_F(ComposerFlow, PreviewHidesTheControlsAndComesBack) {
  OpenComposer();
  ComposeThreeElements();
  composer_->OnClickLookBtn();
  EXPECT_TRUE(composer_->m_LookMask->activeSelf());
  EXPECT_FALSE(composer_->m_DownBtnList->activeSelf());
  // In preview each placed element has IsShow set, and leaving the preview must clear it on all of
  // them.
  for (const OrnImageItem* tag : composer_->PlacedElements()) EXPECT_TRUE(tag->IsShow);
  Draw("compose_look");
  composer_->m_LookExitBtn->onClick.Raise();
  EXPECT_FALSE(composer_->m_LookMask->activeSelf());
  EXPECT_TRUE(composer_->m_BtnList->activeSelf());
  for (const OrnImageItem* tag : composer_->PlacedElements()) EXPECT_FALSE(tag->IsShow);
}

}  // namespace
}  // namespace hemline::game::testing

namespace hemline::game::testing {
namespace {

TEST_F(ComposerFlow, SavedLooksSaveIntoASlotAndHandItToTheComposer) {
  auto* looks = Make("ModelListView").GetComponent<ModelListView>();
  ASSERT_NE(looks, nullptr);
  engine::GameObject& holder = engine::GameObject::CreateRect("dress-up model");
  RoleBody& model = BuildRoleBodyTree(holder);
  model.ReView(std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData()));
  looks->m_DressUpModel = &model;
  std::optional<SendTweetParamImg> handed;
  looks->OnHandToComposer = [&](const SendTweetParamImg& look) { handed = look; };
  // Opened without a mode, as from the dress-up screen, the view offers its slots for saving.
  looks->OnOpen(std::nullopt);
  RunFor(0.1);
  ASSERT_EQ(looks->m_ModelListItem.size(), 3u);
  // Choosing a slot is what brings up the save button.
  looks->m_ModelListItem[0]->m_Btn->onClick.Raise();
  EXPECT_TRUE(looks->m_SaveBtn->gameObject().activeSelf());
  looks->m_SaveBtn->onClick.Raise();
  RunFor(0.1);
  // A later capture of another look leaves the saved slot as it was.
  const auto saved = looks->m_ImgList.m_SendTweetParamImgList[0].imagelist;
  ASSERT_EQ(saved.size(), 56u);
  RoleBoadyData::SetRoleBoadyImageList(saved, {}, {});
  // Overwrites the shared capture list with 56 empty names; a slot that still depended on that
  // list would change with it.
  RoleBoadyData::RoleBoadyImageList.assign(56, "");
  EXPECT_EQ(looks->m_ImgList.m_SendTweetParamImgList[0].imagelist, saved);
  looks->m_ModelListItem[0]->m_Btn->onClick.Raise();
  Draw("compose_saved_looks");

  // In the composer's mode only the saved slot shows, and it is handed over.
  looks->OnOpen(std::string(ModelListView::kComposerMode));
  EXPECT_TRUE(looks->m_ModelListItem[0]->gameObject().activeSelf());
  EXPECT_FALSE(looks->m_ModelListItem[1]->gameObject().activeSelf());
  looks->m_ModelListItem[0]->m_Btn->onClick.Raise();
  ASSERT_TRUE(looks->m_OrnSave->gameObject().activeSelf());
  // This both calls OnHandToComposer with the chosen look and closes the screen.
  looks->m_OrnSave->onClick.Raise();
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->imagelist, saved);
  EXPECT_FALSE(looks->gameObject().activeSelf());
}

}  // namespace
}  // namespace hemline::game::testing

namespace hemline::game::testing {
namespace {

TEST_F(ComposerFlow, StartingOverPlacesTheDressUpLookEvenAfterASavedLookWasPlaced) {
  OpenComposer();
  composer_->OnClickBtn(Tab("ModelBtn"));
  // Exactly the price of the slot.
  Storage::SetDiamond(50);
  Slot(1).OnClickBuy();
  // The tap on the empty bought slot makes it the one that receives the next look.
  Slot(1).m_Btn->onClick.Raise();
  SendTweetParamImg other = look_;
  // Ten emptied images make this look differ from look_, so the checks below can tell which of the
  // two was placed.
  std::fill(other.imagelist.begin(), other.imagelist.begin() + 10, std::string());
  composer_->RefreshBodyItem(other);
  Slot(1).m_Btn->onClick.Raise();
  composer_->OnClickNextBtn();
  ASSERT_EQ(RoleBoadyData::m_NewModelList.size(), 2u);
  EXPECT_EQ(RoleBoadyData::m_NewModelList[1].imagelist, other.imagelist);

  composer_->OnClickClearBtn();
  // Gives the cleared elements time to go before Next reads the picture.
  RunFor(0.1);
  composer_->OnClickNextBtn();
  ASSERT_EQ(RoleBoadyData::m_NewModelList.size(), 1u);
  // Model 0 must come back in the dress-up look, not in the look that was handed over last.
  EXPECT_EQ(RoleBoadyData::m_NewModelList[0].imagelist, look_.imagelist);
}

}  // namespace
}  // namespace hemline::game::testing
