// Dressing the model: putting on and taking off by category, exclusions and defaults, redraws in
// entry order, skin-tone opacity, the close-up, colour through the category's material, pictures
// that arrive late, and looks that name items the tables do not have.

#include <map>

#include "engine/scene/instantiate.h"
#include "role_fixture.h"

namespace hemline::game::testing {
namespace {

using G = GoodsType;
using namespace ids;

class RoleBodyTest : public RoleTest {};

TEST_F(RoleBodyTest, DefaultLookDrawsEveryWornCategory) {
  RoleBody& body = Model();
  EXPECT_TRUE(body.gameObject().activeSelf());
  EXPECT_EQ(Shown(body, G::Body),
            (std::vector<std::string>{"p3001", "p3002", "p3003", "p3004", "p3005", "p3006"}));
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"p11001", "p11002"}));
  EXPECT_EQ(Shown(body, G::Shoes), (std::vector<std::string>{"p10011", "", ""}));
  EXPECT_EQ(Shown(body, G::Dress), (std::vector<std::string>{"", "", ""}));
  // Dress-up mode: the close-up's band and wrap are hidden.
  EXPECT_FALSE(body.Layers(G::Body)->at(2)->gameObject().activeSelf());
  EXPECT_FALSE(body.Layers(G::Body)->at(3)->gameObject().activeSelf());
}

TEST_F(RoleBodyTest, ADressTakesOffTheSeparatesAndASeparateTakesOffTheDress) {
  RoleBody& body = Model();
  body.SetDress(kTuckTop);
  body.SetDress(kSlimPants);
  body.SetDress(kDress);
  const auto& worn = body.Data()->dicBodyID();
  EXPECT_EQ(worn.Get(G::Dress), kDress);
  for (G type : {G::Top, G::Pants, G::Skirts}) {
    EXPECT_EQ(worn.Get(type, -1), 0) << EnumName(type);
    EXPECT_EQ(Shown(body, type), std::vector<std::string>(body.Layers(type)->size(), ""));
  }
  EXPECT_EQ(Shown(body, G::Dress), (std::vector<std::string>{"p7001", "p7002", "p7003"}));

  body.SetDress(kSkirt);
  EXPECT_EQ(worn.Get(G::Dress), 0);
  EXPECT_EQ(Shown(body, G::Dress), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Shown(body, G::Skirts), (std::vector<std::string>{"p6001", "p6002"}));
}

TEST_F(RoleBodyTest, TakingOffACategoryWithADefaultPutsTheDefaultBack) {
  RoleBody& body = Model();
  body.SetDress(kBob);
  body.OnClearDressOnPart(G::Hair);
  EXPECT_EQ(body.Data()->dicBodyID().Get(G::Hair), kHair);
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"p11001", "p11002"}));
  // Background and categories without a row are left alone.
  body.OnClearDressOnPart(G::Wing);
  EXPECT_FALSE(body.Data()->dicBodyID().Contains(G::Wing));
}

TEST_F(RoleBodyTest, AFullRedrawFollowsTheRecordsEntryOrder) {
  // Here the dress leaves tops alone, while a top still takes the dress off.
  auto& dress_row = const_cast<TypeData&>(*GameDataTool::GetTypeData(G::Dress));
  dress_row.ListExclusion = {G::Pants, G::Skirts};
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  look->dicBodyID()[G::Dress] = kDress;
  look->dicBodyID()[G::Top] = kPlainTop;  // listed after the dress
  RoleBody& body = Model(look);
  EXPECT_EQ(look->dicBodyID().Get(G::Top), kPlainTop);
  EXPECT_EQ(look->dicBodyID().Get(G::Dress), 0);
  EXPECT_EQ(Shown(body, G::Top), (std::vector<std::string>{"", "", "p4013"}));
  EXPECT_EQ(Shown(body, G::Dress), (std::vector<std::string>{"", "", ""}));
}

TEST_F(RoleBodyTest, TheRendererChangesTheCallersRecordAndResetGivesANewOne) {
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(0.5f));
  RoleBody& body = Model(look);
  body.SetDress(kBag);
  EXPECT_EQ(look->dicBodyID().Get(G::Bag), kBag);
  EXPECT_FLOAT_EQ(body.gameObject().transform().localScale().x, 0.5f);

  body.OnResetDress();
  EXPECT_NE(body.Data(), look);
  EXPECT_FLOAT_EQ(body.Data()->scale, 0.5f);
  EXPECT_FALSE(body.Data()->dicBodyID().Contains(G::Bag));
  EXPECT_EQ(body.Data()->dicBodyID().Get(G::Hair), kHair);
}

TEST_F(RoleBodyTest, OpacityFollowsTheWornSkinTone) {
  // The blusher lists 0.9 and 0.8: the fair skin is the first body row, the deep one the second,
  // and a third skin is beyond the list.
  const std::map<int, float> expected = {{kSkinFair, 0.9f}, {kSkinDeep, 0.8f}, {kSkinThird, 1.0f}};
  for (const auto& [skin, alpha] : expected) {
    RoleBody& body = Model();
    body.SetDress(skin);
    body.SetDress(kBlusher);
    EXPECT_FLOAT_EQ(body.Layers(G::Blusher)->at(0)->GetColor().a, alpha) << skin;
  }
}

TEST_F(RoleBodyTest, TheCloseUpSwapsHairAndClothesForTheBandAndWrapAndBack) {
  RoleBody& body = Model();
  body.SetDress(kShapedHat);
  body.ShowMode(PrimpType::MakeUp);
  EXPECT_EQ(body.Data()->primpType, PrimpType::MakeUp);
  for (G type : {G::Hair, G::Hat, G::Top, G::Underwear, G::Dress, G::Necklace, G::Earrings})
    for (const auto& layer : *body.Layers(type))
      EXPECT_FALSE(layer->gameObject().activeSelf()) << EnumName(type);
  EXPECT_TRUE(body.Layers(G::Body)->at(2)->gameObject().activeSelf());
  EXPECT_TRUE(body.Layers(G::Body)->at(3)->gameObject().activeSelf());
  EXPECT_TRUE(body.Layers(G::Shoes)->at(0)->gameObject().activeSelf());

  body.ShowMode(PrimpType::DressUp);
  for (G type : {G::Hair, G::Hat, G::Top, G::Dress})
    for (const auto& layer : *body.Layers(type))
      EXPECT_TRUE(layer->gameObject().activeSelf()) << EnumName(type);
  EXPECT_FALSE(body.Layers(G::Body)->at(2)->gameObject().activeSelf());

  // The mode lives in the record, so drawing the record again keeps it.
  auto look = std::make_shared<RoleBodyData>(*body.Data());
  look->primpType = PrimpType::MakeUp;
  body.ReView(look);
  EXPECT_FALSE(body.Layers(G::Hair)->at(0)->gameObject().activeSelf());
}

TEST_F(RoleBodyTest, HueValuesRecolourTheWholeClothesCategoryOnly) {
  const auto hue = [](const CustomImage& layer) {
    return layer.material().GetFloat(render::Shader::kHuePosition);
  };
  RoleBody& body = Model();
  CustomImage& second_shoe_layer = *body.Layers(G::Shoes)->at(1);
  body.OnFreshShaderProperty(G::Shoes, body.Layers(G::Shoes)->at(0).Get(), {0.25f, 0.5f, 0.75f});
  EXPECT_FLOAT_EQ(hue(second_shoe_layer), 0.25f);  // shared by the category
  EXPECT_FLOAT_EQ(second_shoe_layer.material().State().saturation, 0.5f);
  EXPECT_FLOAT_EQ(second_shoe_layer.material().State().value, 0.75f);
  EXPECT_FLOAT_EQ(hue(*body.Layers(G::Hair)->at(0)), 0);  // another category keeps its own

  body.OnFreshShaderProperty(G::Shoes, &second_shoe_layer, {0.9f, 0.9f});  // too few values
  EXPECT_FLOAT_EQ(hue(second_shoe_layer), 0.25f);
  body.SetDress(kBag);  // the bag carries hue values, but bags are not recoloured on the model
  EXPECT_FLOAT_EQ(hue(*body.Layers(G::Bag)->at(0)), 0);

  // A second model keeps its own colours.
  RoleBody& other = Model();
  EXPECT_FLOAT_EQ(hue(*other.Layers(G::Shoes)->at(1)), 0);
}

TEST_F(RoleBodyTest, AClothesItemShinesForOneSecondOnceItsPicturesAreIn) {
  RoleBody& body = Model();
  body.SetDress(kSkirt);
  const auto shining = [&] {
    return body.Layers(G::Skirts)->at(0)->material().IsKeywordEnabled(
        render::Shader::kShineKeyword);
  };
  EXPECT_TRUE(shining());
  RunFor(0.5);
  EXPECT_TRUE(shining());
  RunFor(0.6);
  EXPECT_FALSE(shining());
}

// Pictures that come from the picture host arrive on later frames, in any order.
class LateSprites {
 public:
  LateSprites() {
    LayerSprites::SetSource([this](const std::string& name, bool, SpriteReady ready) {
      waiting_.push_back({name, std::move(ready)});
    });
  }
  std::size_t waiting() const { return waiting_.size(); }
  // Answers the loads whose name starts with `prefix`.
  void Arrive(const std::string& prefix) {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (it->first.rfind(prefix, 0) == 0) {
        auto ready = std::move(it->second);
        const std::string name = it->first;
        it = waiting_.erase(it);
        ready(LayerSprites::Find(name));
      } else {
        ++it;
      }
    }
  }

 private:
  std::vector<std::pair<std::string, SpriteReady>> waiting_;
};

TEST_F(RoleBodyTest, APictureThatArrivesLateNeverReplacesAnItemPutOnSince) {
  RoleBody& body = Model();
  LateSprites late;
  body.SetDress(kBob);
  body.SetDress(kHair);
  late.Arrive("p11001");
  late.Arrive("p11002");
  late.Arrive("p1101");  // the bob's pictures come last
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"p11001", "p11002"}));
  EXPECT_EQ(late.waiting(), 0u);
}

TEST_F(RoleBodyTest, MasksWaitForEveryPictureOfTheItem) {
  RoleBody& body = Model();
  LateSprites late;
  body.SetDress(kShapedHat);
  late.Arrive("p18001");
  // The hat cuts the hair only once both of its pictures are in.
  EXPECT_FALSE(MaskOf(body.ListMaskHair, 0).enabled());
  late.Arrive("p18002");
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(MaskOf(body.ListMaskHair, i).enabled());
    EXPECT_EQ(ShapeOf(MaskOf(body.ListMaskHair, i)), "mask_hat");
  }
}

TEST_F(RoleBodyTest, ALookWithUnknownItemsDrawsWhatItCan) {
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  look->dicBodyID()[G::Top] = 999999;
  look->dicBodyID()[G::Skirts] = kSkirt;
  RoleBody& body = Model(look);
  EXPECT_EQ(Shown(body, G::Skirts), (std::vector<std::string>{"p6001", "p6002"}));
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"p11001", "p11002"}));

  // An item with fewer pieces than its category has layers leaves the rest blank.
  body.SetDress(kThinHair);
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"p11021", ""}));
  // A piece that fails to load draws nothing, not a bare rectangle, and still counts.
  LayerSprites::SetSource([](const std::string&, bool, SpriteReady ready) { ready(std::nullopt); });
  body.SetDress(kBob);
  EXPECT_EQ(Shown(body, G::Hair), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(body.Layers(G::Hair)->at(0)->sprite());
}

TEST_F(RoleBodyTest, TheLightAndTheQueries) {
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  look->dicBodyID()[G::Light] = kLight;
  RoleBody& body = Model(look);
  EXPECT_EQ(Shown(body, G::Light), (std::vector<std::string>{"p2001", "p2002"}));

  EXPECT_EQ(body.GetPantsOrSkirtID(), 0);
  body.SetDress(kSkirt);
  EXPECT_EQ(body.GetPantsOrSkirtID(), kSkirt);
  body.SetDress(kSlimPants);
  EXPECT_EQ(body.GetPantsOrSkirtID(), kSlimPants);

  EXPECT_EQ(body.GetRolePart(G::Hat), nullptr);
  EXPECT_EQ(body.GetRolePart(G::Hair), &body.Layers(G::Hair)->at(0)->gameObject().transform());
  body.HidePart(G::Hair);
  EXPECT_FALSE(body.Layers(G::Hair)->at(1)->gameObject().activeSelf());
}

TEST_F(RoleBodyTest, ACopiedModelDressesItsOwnLayers) {
  RoleBody& original = BuildRoleBodyTree(*canvas_);
  RoleBody& copy = engine::Instantiate(original, canvas_);
  copy.ReView(std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData()));
  copy.SetDress(kDress);
  ASSERT_EQ(copy.Layers(G::Dress)->size(), 3u);
  EXPECT_TRUE(copy.Layers(G::Dress)->at(0)->gameObject().IsChildOf(copy.gameObject()));
  EXPECT_EQ(Shown(copy, G::Dress), (std::vector<std::string>{"p7001", "p7002", "p7003"}));
  EXPECT_EQ(Shown(original, G::Dress), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(copy.ListMaskUnderwear.at(0)->gameObject().IsChildOf(copy.gameObject()));
}

TEST_F(RoleBodyTest, AScoreFlightLandsOnItsTargetAfterOneAndAHalfSeconds) {
  RoleBody& body = Model();
  engine::GameObject& target = engine::GameObject::CreateRect("Score", canvas_);
  target.transform().SetPosition({300, 900, 0});
  int landed = 0;
  body.ShowRoleScoreEffOnPart(G::Hat, &target.transform(), [&] { ++landed; });  // nothing worn
  const std::size_t children = body.gameObject().childCount();
  RunFor(1.4);
  EXPECT_EQ(landed, 0);
  RunFor(0.2);
  EXPECT_EQ(landed, 1);
  Frame();
  EXPECT_EQ(body.gameObject().childCount(), children - 1);  // the effect's copy is gone
}

TEST_F(RoleBodyTest, MakeUpEffectsPlayOnTheDressUpModelButNeverOnTheRival) {
  RoleBody& body = Model();
  body.SetDress(kLipstick);
  EXPECT_TRUE(body.goMakeUpEffect->activeSelf());
  EXPECT_TRUE(body.parKouHong->activeSelf());
  body.HideMakeUpEffect();

  SetTheme({G::Lipstick});
  RoleBody& rival = Model();
  rival.ByIsWinRandomCompetitorDressUp(false, *body.Data());
  rival.SetDress(kLipstick);
  EXPECT_FALSE(rival.goMakeUpEffect->activeSelf());
  EXPECT_TRUE(rival.IsOnlyShowRole());
}

}  // namespace
}  // namespace hemline::game::testing
