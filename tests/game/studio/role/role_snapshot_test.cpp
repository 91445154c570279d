// Look snapshots carried from one model to another, part icons, and looks kept through the saved
// state.

#include "game/app/net/server_json.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_part_icon.h"
#include "role_fixture.h"

namespace hemline::game::testing {
namespace {

using G = GoodsType;
using namespace ids;

// The snapshot lives in static lists of RoleBoadyData, which all models and tests in the process
// share. Begin runs before and after each test so that one test's look cannot show up in the next.
class RoleSnapshotTest : public RoleTest {
 protected:
  RoleSnapshotTest() { RoleBoadyData::Begin(); }
  ~RoleSnapshotTest() override { RoleBoadyData::Begin(); }
};

TEST_F(RoleSnapshotTest, ASnapshotMakesAnotherModelShowTheSameLook) {
  RoleBody& dressed = Model();
  dressed.SetDress(kTuckTop);
  dressed.SetDress(kSkirt);
  dressed.SetDress(kShapedHat);
  // The makeup close-up hides some layers and shows others, which gives the snapshot visibility to
  // carry as well as sprites. The checks on hair layer 0 and body layer 2 below rely on it.
  dressed.ShowMode(PrimpType::MakeUp);
  // The result is not returned. It is left in the static lists, where SetRoleBoadyImage later
  // picks it up for whichever model it is given.
  RoleBoadyData::GetRoleBoadyImageList(dressed.gameObject());
  EXPECT_EQ(RoleBoadyData::RoleBoadyImageList.size(), RoleBoadyData::kModelImages);
  // Names and flags are two parallel lists paired by index, so a difference in length would give
  // objects the wrong visibility.
  EXPECT_EQ(RoleBoadyData::RoleRoadyImageObjActiveName.size(),
            RoleBoadyData::RoleRoadyImageObjActiveBool.size());

  RoleBody& plain = Model();
  RoleBoadyData::RoleBoadyList.clear();
  RoleBoadyData::SetRoleBoadyImage(plain.gameObject());
  for (G type : {G::Top, G::Skirts, G::Hat, G::Hair, G::Body, G::Shoes})
    EXPECT_EQ(Shown(plain, type), Shown(dressed, type)) << EnumName(type);
  // The close-up's visibility came along, and the masks' shapes too.
  EXPECT_FALSE(plain.Layers(G::Hair)->at(0)->gameObject().activeSelf());
  EXPECT_TRUE(plain.Layers(G::Body)->at(2)->gameObject().activeSelf());
  EXPECT_EQ(ShapeOf(MaskOf(plain.ListMaskHair, 0)), "mask_hat");
  // Only sprites and visibility move: the second model's record is untouched.
  EXPECT_EQ(plain.Data()->dicBodyID().Get(G::Top), 0);
}

TEST_F(RoleSnapshotTest, ChildrenComeBeforeTheirParentAndSmallTreesAreNeverApplied) {
  engine::GameObject& root = engine::GameObject::CreateRect("root", canvas_);
  engine::GameObject& child = engine::GameObject::CreateRect("child", &root);
  for (const char* name : {"image1", "image2"}) {
    auto& image = engine::GameObject::CreateRect(name, &child).AddComponent<CustomImage>();
    // The sixth character of the name chooses the sprite: "image1" has '1' at index 5 and gets
    // p6001, while "image2" gets p6002.
    image.SetSprite(*LayerSprites::Find(std::string("p") + (name[5] == '1' ? "6001" : "6002")));
  }
  RoleBoadyData::GetRoleBoadyImageList(root);
  EXPECT_EQ(RoleBoadyData::RoleBoadyImageList, (std::vector<std::string>{"p6001", "p6002"}));
  // The walk lists an object after everything below it, so both images precede "child". The root
  // itself is left out, which lets a snapshot be applied to a root with another name.
  EXPECT_EQ(RoleBoadyData::RoleRoadyImageObjActiveName,
            (std::vector<std::string>{"image1", "image2", "child"}));

  // Two images are not a model: applying changes nothing.
  RoleBoadyData::SetRoleBoadyImageList({"p7001", "p7002"}, {"child"}, {false});
  RoleBoadyData::RoleBoadyList.clear();
  RoleBoadyData::SetRoleBoadyImage(root);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(child.GetChild(0).GetComponent<CustomImage>()->spriteName(), "p6001");
}

TEST_F(RoleSnapshotTest, ASnapshotSurvivesTheSavedLookSlots) {
  RoleBody& dressed = Model();
  dressed.SetDress(kDress);
  RoleBoadyData::GetRoleBoadyImageList(dressed.gameObject());
  SendTweetParamImgList slots;
  slots.m_LockCount = 3;
  slots.m_UseList = {1};
  // Only the middle of the three slots is filled, so the look must come back at index 1 with the
  // empty slots around it preserved.
  slots.m_SendTweetParamImgList.resize(3);
  slots.m_SendTweetParamImgList[1].imagelist = RoleBoadyData::RoleBoadyImageList;
  slots.m_SendTweetParamImgList[1].objnamelist = RoleBoadyData::RoleRoadyImageObjActiveName;
  slots.m_SendTweetParamImgList[1].objboollist = RoleBoadyData::RoleRoadyImageObjActiveBool;
  Storage::SetModelList(WriteServerJson(slots));
  // This drops the live snapshot, so the dress shown at the end can only have come from the saved
  // text.
  RoleBoadyData::Begin();

  SendTweetParamImgList read;
  ASSERT_TRUE(ReadServerJson(Storage::ModelList(), read));
  // Checked access makes a slot list that came back too short fail here instead of reading past
  // its end.
  const SendTweetParamImg& slot = read.m_SendTweetParamImgList.at(1);
  RoleBoadyData::SetRoleBoadyImageList(slot.imagelist, slot.objnamelist, slot.objboollist);
  RoleBody& plain = Model();
  RoleBoadyData::SetRoleBoadyImage(plain.gameObject());
  // The dress is made of three pieces, and the plain model never wore it, so all three sprites
  // must have travelled through the JSON.
  EXPECT_EQ(Shown(plain, G::Dress), (std::vector<std::string>{"p7001", "p7002", "p7003"}));
}

TEST_F(RoleSnapshotTest, ALookRoundTripsThroughTheSavedState) {
  RoleBody& body = Model();
  body.SetDress(kTuckTop);
  body.SetDress(kSkirt);
  body.SetMaskSwitch(G::Top, true);
  RoleEditData saved;
  saved.ID = 4;
  saved.RoleName = "Picnic";
  saved.RoleData = *body.Data();
  Storage::SaveRoleEditData(saved);

  const auto read = Storage::GetRoleEditData(4);
  ASSERT_TRUE(read);
  // The new model gets nothing but the record that was read back. No SetDress or SetMaskSwitch
  // follows, so its layers and its tuck mask must be rebuilt from the record alone.
  RoleBody& again = Model(std::make_shared<RoleBodyData>(read->RoleData));
  EXPECT_EQ(again.Data()->dicBodyID(), body.Data()->dicBodyID());
  EXPECT_EQ(Shown(again, G::Skirts), Shown(body, G::Skirts));
  EXPECT_TRUE(MaskOf(again.ListMaskTop, 2).enabled());
}

class RolePartIconTest : public RoleTest {
 protected:
  RolePartIcon& Icon() { return BuildRolePartIcon(*canvas_, {200, 200}); }
  // ListGoPart runs parallel to PartOrder, so the position of a type in the order is the index of
  // its object. The lookup uses at(), which throws when the index lies outside the list.
  static engine::GameObject& Part(RolePartIcon& icon, G type) {
    const auto& order = RolePartIcon::PartOrder();
    const auto at = std::find(order.begin(), order.end(), type) - order.begin();
    return *icon.ListGoPart.at(static_cast<std::size_t>(at));
  }
};

TEST_F(RolePartIconTest, AnIconShowsOnlyTheItemsPartAtItsPlaceAndRecoloursAnyCategory) {
  // The place and scale are set in the shared item table before the icon is built, since ReView is
  // given just an ID and has to look them up.
  auto& bag = const_cast<DressData&>(*GameDataTool::GetDressData(kBag));
  bag.PartIconPos = {12, -30};
  bag.PartIconScale = 0.25f;
  RolePartIcon& icon = Icon();
  // The same icon shows hair first and then the bag, which proves that a reused icon switches off
  // the part of its previous item.
  icon.ReView(kHair);
  icon.ReView(kBag);
  EXPECT_FALSE(Part(icon, G::Hair).activeSelf());
  engine::GameObject& part = Part(icon, G::Bag);
  ASSERT_TRUE(part.activeInHierarchy());
  EXPECT_FLOAT_EQ(part.transform().localScale().x, 0.25f);
  EXPECT_FLOAT_EQ(part.transform().localPosition().y, -30);
  EXPECT_EQ((*icon.LayersOf(G::Bag))[1]->spriteName(), "p16002");
  EXPECT_FLOAT_EQ((*icon.LayersOf(G::Bag))[0]->material().GetFloat(render::Shader::kHuePosition), 0.5f);
  EXPECT_TRUE(icon.ItemMask->enabled());

  // Resetting takes one layer's image and puts its hue position back from 0.5 to 0.
  icon.OnResetShaderProperty((*icon.LayersOf(G::Bag))[0].Get());
  EXPECT_FLOAT_EQ((*icon.LayersOf(G::Bag))[0]->material().GetFloat(render::Shader::kHuePosition), 0);
}

TEST_F(RolePartIconTest, TheMaskWaitsForEveryPictureAndAnUnknownItemShowsNothing) {
  // This source answers no request by itself. It keeps the callbacks, so the test decides when a
  // picture arrives and can look at the icon while it is still waiting.
  std::vector<SpriteReady> waiting;
  LayerSprites::SetSource(
      [&](const std::string&, bool, SpriteReady ready) { waiting.push_back(std::move(ready)); });
  RolePartIcon& icon = Icon();
  icon.ReView(kPlainTop);  // pieces 0, 0, 4013: one picture to wait for
  EXPECT_FALSE(icon.ItemMask->enabled());
  ASSERT_EQ(waiting.size(), 1u);
  // Running the stored callback delivers the one picture still missing, and only then may the mask
  // come on. Pieces numbered 0 ask for no picture, so waiting for them would leave the mask off
  // for good.
  waiting[0](LayerSprites::Find("p4013"));
  EXPECT_TRUE(icon.ItemMask->enabled());

  // The icon has just shown a real item, so an ID without an entry must also clear away what was
  // there before.
  icon.ReView(999999);
  EXPECT_FALSE(icon.ItemMask->enabled());
  for (auto& part : icon.ListGoPart) EXPECT_FALSE(part->activeInHierarchy());
}

}  // namespace
}  // namespace hemline::game::testing
