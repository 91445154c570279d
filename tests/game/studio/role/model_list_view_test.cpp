// The saved-look slots: first use, buying a slot, saving, changing, using and the composer's view.

#include "game/studio/role/model_list_view.h"

#include "engine/scene/instantiate.h"
#include "game/app/net/server_json.h"
#include "game/studio/role/role_boady_data.h"
#include "role_fixture.h"

namespace hemline::game::testing {
namespace {

using G = GoodsType;
using namespace ids;

// Builds the panel by hand under canvas_, with a slot template, the buttons and the tips prompt.
// Its callbacks record what leaves the panel: store_ takes the product asked of the store, handed_
// the slot given to the composer.
class ModelListViewTest : public RoleTest {
 protected:
  ModelListViewTest() {
    // RoleBoadyData keeps its lists in statics that outlive a test, so Begin is called here and
    // again in the destructor.
    RoleBoadyData::Begin();
    dress_up_ = &Model();
    engine::GameObject& panel = engine::GameObject::CreateRect("ModelListView", canvas_);
    view_ = &panel.AddComponent<ModelListView>();
    view_->m_DressUpModel = dress_up_;
    view_->m_ItemContent = &engine::GameObject::CreateRect("Content", &panel);
    engine::GameObject& item = engine::GameObject::CreateRect("Item", &panel);
    auto& slot = item.AddComponent<ModelListItem>();
    slot.m_AddIcon = &engine::GameObject::CreateRect("Add", &item);
    slot.m_CurrentIcon = &engine::GameObject::CreateRect("Current", &item);
    slot.m_RoleBody = &BuildRoleBodyTree(item);
    item.SetActive(false);
    view_->m_Item = &item;
    for (auto* button :
         {&view_->m_ChangeBtn, &view_->m_UseBtn, &view_->m_SaveBtn, &view_->m_OrnSave})
      *button = &engine::GameObject::CreateRect("Button", &panel).AddComponent<engine::Button>();
    engine::GameObject& tips = engine::GameObject::CreateRect("Tips", &panel);
    tips_ = &tips.AddComponent<ModelListTipsView>();
    tips_->m_CancelBtn =
        &engine::GameObject::CreateRect("Cancel", &tips).AddComponent<engine::Button>();
    tips_->m_BuyBtn = &engine::GameObject::CreateRect("Buy", &tips).AddComponent<engine::Button>();
    tips_->m_NeedText = &engine::GameObject::CreateRect("Need", &tips).AddComponent<engine::Text>();
    view_->m_ModelListTipsView = tips_;
    view_->OnOpenStore = [this](int product) { store_ = product; };
    view_->OnHandToComposer = [this](const SendTweetParamImg& slot) { handed_ = slot; };
    // Init comes last, when the handles and callbacks it may rely on are all in place.
    view_->Init(nullptr);
  }
  ~ModelListViewTest() override { RoleBoadyData::Begin(); }

  ModelListItem& Slot(int id) { return *view_->m_ModelListItem.at(static_cast<std::size_t>(id)); }
  // This hides the base class's Shown, which lists a category's sprites, so the tests have to
  // write RoleTest::Shown for that one.
  static bool Shown(const engine::Handle<engine::Button>& button) {
    return button->gameObject().activeSelf();
  }
  // Reads the list back from storage, so the tests see what was saved and not what the view holds.
  // EXPECT is used because ASSERT cannot return from a function that has a result.
  SendTweetParamImgList Stored() {
    SendTweetParamImgList list;
    EXPECT_TRUE(ReadServerJson(Storage::ModelList(), list));
    return list;
  }

  RoleBody* dress_up_ = nullptr;
  ModelListView* view_ = nullptr;
  ModelListTipsView* tips_ = nullptr;
  int store_ = 0;
  std::optional<SendTweetParamImg> handed_;
};

TEST_F(ModelListViewTest, FirstUseMakesTwoSlotsAndOneToBuyAndReopeningAddsNone) {
  view_->OnOpen(std::nullopt);
  ASSERT_EQ(view_->m_ModelListItem.size(), 3u);
  for (int id = 0; id < 3; ++id) EXPECT_EQ(Slot(id).m_Id, id);
  EXPECT_TRUE(Slot(2).m_AddIcon->activeSelf());
  EXPECT_FALSE(Slot(1).m_AddIcon->activeSelf());
  const SendTweetParamImgList stored = Stored();
  // The count includes the slot still for sale: two usable slots and one to buy make 3.
  EXPECT_EQ(stored.m_LockCount, 3);
  EXPECT_EQ(stored.m_SendTweetParamImgList.size(), 3u);

  view_->OnOpen(std::nullopt);
  EXPECT_EQ(view_->m_ModelListItem.size(), 3u);
}

TEST_F(ModelListViewTest, BuyingASlotNeedsFiftyDiamonds) {
  view_->OnOpen(std::nullopt);
  // One diamond short: the press on Buy goes to the store, takes nothing and closes the panel,
  // which is why it is opened again below.
  Storage::SetDiamond(49);
  Slot(2).OnClickModel();
  EXPECT_TRUE(tips_->gameObject().activeSelf());
  EXPECT_EQ(tips_->m_NeedText->text(), "50");
  tips_->m_BuyBtn->Click();
  EXPECT_EQ(store_, 19);
  EXPECT_EQ(Storage::Diamond(), 49);
  EXPECT_EQ(Stored().m_LockCount, 3);
  EXPECT_FALSE(view_->gameObject().activeSelf());

  view_->OnOpen(std::nullopt);
  // Exactly the price is enough. The balance drops from 50 to 0, slot 2 loses its add icon and a
  // new slot 3 is put up for sale, taking the count from 3 to 4.
  Storage::SetDiamond(50);
  Slot(2).OnClickModel();
  tips_->m_BuyBtn->Click();
  EXPECT_EQ(Storage::Diamond(), 0);
  ASSERT_EQ(view_->m_ModelListItem.size(), 4u);
  EXPECT_TRUE(Slot(3).m_AddIcon->activeSelf());
  EXPECT_FALSE(Slot(2).m_AddIcon->activeSelf());
  EXPECT_EQ(Stored().m_LockCount, 4);
}

TEST_F(ModelListViewTest, SaveChangeAndUseCarryTheDressUpLook) {
  view_->OnOpen(std::nullopt);
  dress_up_->SetDress(kDress);
  Slot(1).OnClickModel();
  // A slot with nothing saved offers Save and not Use; once it is filled, the same click offers
  // Change.
  EXPECT_TRUE(Shown(view_->m_SaveBtn));
  EXPECT_FALSE(Shown(view_->m_UseBtn));
  view_->OnClickSaveBtn();
  EXPECT_EQ(Stored().m_UseList, std::vector<int>{1});
  EXPECT_EQ(RoleTest::Shown(*Slot(1).m_RoleBody, G::Dress),
            (std::vector<std::string>{"p7001", "p7002", "p7003"}));

  // Change overwrites the slot and keeps it listed once.
  dress_up_->SetDress(kSkirt);
  Slot(1).OnClickModel();
  EXPECT_TRUE(Shown(view_->m_ChangeBtn));
  view_->OnClickChangeBtn();
  // Change does not write at once: it waits for the prompt, where m_BuyBtn serves as the
  // confirming button.
  tips_->m_BuyBtn->Click();
  EXPECT_EQ(Stored().m_UseList, std::vector<int>{1});
  EXPECT_EQ(RoleTest::Shown(*Slot(1).m_RoleBody, G::Skirts),
            (std::vector<std::string>{"p6001", "p6002"}));

  // Use puts the saved sprites back on the dress-up model without touching its record.
  dress_up_->SetDress(kDress);
  // No click on the slot is needed here, as slot 1 is still selected from the change above. The
  // model now shows the skirt while its record still names the dress.
  view_->OnClickUseBtn();
  EXPECT_EQ(RoleTest::Shown(*dress_up_, G::Skirts), (std::vector<std::string>{"p6001", "p6002"}));
  EXPECT_EQ(dress_up_->Data()->dicBodyID().Get(G::Dress), kDress);
}

// Joined to a dress-up screen, the panel captures and dresses through the screen's own steps:
// Use installs the slot's snapshot and leaves putting it on to the screen.
TEST_F(ModelListViewTest, JoinedToTheDressUpScreenSaveAndUseGoThroughItsSteps) {
  int captures = 0;
  std::vector<std::string> usedSprites;
  // Stands in for the screen's capture step. The three lists describe one snapshot together, so
  // all are emptied before the model is read, keeping an earlier capture out of it.
  view_->OnCaptureDressUp = [&] {
    ++captures;
    RoleBoadyData::RoleBoadyImageList.clear();
    RoleBoadyData::RoleRoadyImageObjActiveName.clear();
    RoleBoadyData::RoleRoadyImageObjActiveBool.clear();
    RoleBoadyData::GetRoleBoadyImageList(dress_up_->gameObject());
  };
  // Copies the list at the moment of the call, which proves that the slot's snapshot was installed
  // before the screen was told to use it.
  view_->OnUseOnDressUp = [&] { usedSprites = RoleBoadyData::RoleBoadyImageList; };
  view_->OnOpen(std::nullopt);
  dress_up_->SetDress(kDress);
  Slot(1).OnClickModel();
  view_->OnClickSaveBtn();
  EXPECT_EQ(captures, 1);
  const std::vector<std::string> saved = Stored().m_SendTweetParamImgList.at(1).imagelist;
  ASSERT_EQ(saved.size(), RoleBoadyData::kModelImages);

  // The model changes clothes after the save, so it differs from the slot. If the panel dressed it
  // directly, the skirt layers would no longer match the list taken here.
  dress_up_->SetDress(kSkirt);
  const std::vector<std::string> before = RoleTest::Shown(*dress_up_, G::Skirts);
  Slot(1).OnClickModel();
  view_->OnClickUseBtn();
  EXPECT_EQ(usedSprites, saved);
  EXPECT_EQ(RoleTest::Shown(*dress_up_, G::Skirts), before) << "the panel left the model alone";
  EXPECT_FALSE(view_->gameObject().activeSelf());
}

TEST_F(ModelListViewTest, TheComposerSeesOnlySavedSlotsAndTakesOne) {
  view_->OnOpen(std::nullopt);
  Slot(1).OnClickModel();
  view_->OnClickSaveBtn();
  // Only slot 1 was saved, so the empty slot 0 and the slot for sale are hidden. They stay in the
  // list, so positions still match ids.
  view_->OnOpen(std::string(ModelListView::kComposerMode));
  EXPECT_FALSE(Slot(0).gameObject().activeSelf());
  EXPECT_TRUE(Slot(1).gameObject().activeSelf());
  EXPECT_FALSE(Slot(2).gameObject().activeSelf());
  Slot(1).OnClickModel();
  EXPECT_TRUE(Shown(view_->m_OrnSave));
  view_->OnClickOrnSave();
  // Stops the test if nothing was handed over, since the next line reads through the optional.
  ASSERT_TRUE(handed_);
  EXPECT_EQ(handed_->imagelist.size(), RoleBoadyData::kModelImages);
}

}  // namespace
}  // namespace hemline::game::testing
