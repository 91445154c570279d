// The layer masks (tucks, boots over trousers, hats over hair, blusher by skin, covered underwear)
// and the random outfits.

#include <functional>
#include <set>

#include "engine/time/random.h"
#include "role_fixture.h"

namespace hemline::game::testing {
namespace {

using G = GoodsType;
using namespace ids;

class RoleRulesTest : public RoleTest {};

// One row of the mask table: the items put on in order, whether the tuck switch is set afterwards,
// and what each mask should then show. The single hair value is checked against both hair masks,
// so a hat that cut just one of the two hair layers would fail the row.
struct MaskCase {
  const char* what;
  std::vector<int> wear;
  bool tuck = false;
  // Expected shapes ("" for a switched-off mask) of the tuck, boots, both hair and the underwear.
  std::string tuck_shape, boots_shape, hair_shape, underwear_shape;
};

TEST_F(RoleRulesTest, EachWornCombinationSetsTheMasks) {
  // The rows come in pairs that differ in one condition, so each rule is seen both applying and
  // not applying. Slim pants give "mask_boots" with kBoots but nothing with kFlats, and kWidePants
  // give nothing even with kBoots. The third row wears a top that can tuck, yet its tuck mask
  // stays off because the switch is off, while the underwear mask does not depend on the switch.
  const std::vector<MaskCase> cases = {
      {"tucked over skirt and pants: the skirt's shape",
       {kTuckTop, kSlimPants, kSkirt},
       true,
       "mask_skirt",
       "",
       "",
       "mask_top"},
      {"tucked over pants", {kTuckTop, kSlimPants}, true, "mask_pants", "", "", "mask_top"},
      {"switch off", {kTuckTop, kSkirt}, false, "", "", "", "mask_top"},
      {"slim pants into boots", {kSlimPants, kBoots}, false, "", "mask_boots", "", ""},
      {"wide pants never go into boots", {kWidePants, kBoots}, false, "", "", "", ""},
      {"flats take nothing in", {kSlimPants, kFlats}, false, "", "", "", ""},
      {"a shaped hat cuts the hair", {kShapedHat}, false, "", "", "mask_hat", ""},
      {"a hat without a shape leaves the hair", {kFlatHat}, false, "", "", "", ""},
      {"a top without a shape leaves the underwear", {kDress, kPlainTop}, false, "", "", "", ""},
  };
  for (const MaskCase& c : cases) {
    RoleBody& body = Model();
    for (int id : c.wear) body.SetDress(id);
    // The switch comes after the clothes because setting it without a top does nothing, as the
    // tuck switch test below shows.
    if (c.tuck) body.SetMaskSwitch(G::Top, true);
    // A disabled mask reads as "off:" followed by whatever shape it still holds. An expected ""
    // becomes "off:", so it matches only a mask that is both disabled and without a shape. A
    // disabled mask that kept an old shape would read "off:mask_skirt" and fail, and so would an
    // enabled mask with no shape, which reads "".
    const auto shape = [](const engine::Mask& mask) {
      return mask.enabled() ? ShapeOf(mask) : std::string("off:") + ShapeOf(mask);
    };
    const auto expect = [](const std::string& s) { return s.empty() ? "off:" : s; };
    EXPECT_EQ(shape(MaskOf(body.ListMaskTop, 2)), expect(c.tuck_shape)) << c.what;
    EXPECT_EQ(shape(MaskOf(body.ListMaskPants, 1)), expect(c.boots_shape)) << c.what;
    EXPECT_EQ(shape(MaskOf(body.ListMaskHair, 0)), expect(c.hair_shape)) << c.what;
    EXPECT_EQ(shape(MaskOf(body.ListMaskHair, 1)), expect(c.hair_shape)) << c.what;
    EXPECT_EQ(shape(MaskOf(body.ListMaskUnderwear, 0)), expect(c.underwear_shape)) << c.what;
  }
}

TEST_F(RoleRulesTest, UnderADressTheDressShapeWins) {
  // Tops exclude dresses here, so the dress and the top are put in the record together.
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  // The model shares this record instead of owning a separate one, so the direct writes to look
  // below are seen by the body.
  RoleBody& body = Model(look);
  look->dicBodyID()[G::Top] = kTuckTop;
  look->dicBodyID()[G::Dress] = kDress;
  // Writing to the record bypasses SetDress, so the part has to be adapted by hand for the masks
  // to be worked out from the new entries. kTuckTop would give "mask_top" by itself, as the table
  // above shows, so "mask_dress" proves that the dress takes precedence.
  body.OnAdaptPart(G::Dress, kDress, false);
  EXPECT_EQ(ShapeOf(MaskOf(body.ListMaskUnderwear, 0)), "mask_dress");
  // Without underwear nothing is masked.
  look->dicBodyID()[G::Underwear] = 0;
  body.OnAdaptPart(G::Dress, kDress, false);
  EXPECT_FALSE(MaskOf(body.ListMaskUnderwear, 0).enabled());
}

TEST_F(RoleRulesTest, TheTuckSwitchNeverOutlivesATopThatCannotTuck) {
  RoleBody& body = Model();
  // The skirt gives the tuck something to shape itself by, so the mask checks below depend on the
  // top and the switch alone.
  body.SetDress(kSkirt);
  body.SetMaskSwitch(G::Top, true);  // no top: nothing happens
  EXPECT_FALSE(body.Data()->dicMaskSwitch().Get(G::Top));
  body.SetDress(kTuckTop);
  // The switch has to be set again here, because the earlier attempt without a top was not
  // remembered.
  body.SetMaskSwitch(G::Top, true);
  EXPECT_TRUE(body.Data()->dicMaskSwitch().Get(G::Top));
  EXPECT_TRUE(MaskOf(body.ListMaskTop, 2).enabled());
  // Changing to a top that cannot tuck must clear the recorded switch as well as the mask. If the
  // switch stayed in the record, a later top that can tuck would start out tucked without being
  // asked.
  body.SetDress(kPlainTop);
  EXPECT_FALSE(body.Data()->dicMaskSwitch().Get(G::Top));
  EXPECT_FALSE(MaskOf(body.ListMaskTop, 2).enabled());
  body.SetMaskSwitch(G::Top, true);  // an untuckable top switches it straight off again
  EXPECT_FALSE(body.Data()->dicMaskSwitch().Get(G::Top));
}

// Runs `outfit` under many seeds and calls `check` with the record each time.
void UnderManySeeds(const std::function<void()>& outfit,
                    const std::function<void(int seed)>& check) {
  // The fixed seeds 1 to 60 make each run repeatable, and the seed passed to the check names the
  // failing run. Seeding comes before the outfit so that its draws depend on that seed. The record
  // is not reset between runs, so each outfit starts from what the previous one left on.
  for (int seed = 1; seed <= 60; ++seed) {
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    outfit();
    check(seed);
  }
}

TEST_F(RoleRulesTest, TheRandomButtonDressesADressOrSeparatesNeverBoth) {
  SetTheme({G::Top, G::Pants, G::Skirts, G::Dress, G::Shoes, G::Hair, G::Bag});
  RoleBody& body = Model();
  int dresses = 0, skirts = 0, pants = 0;
  // One body goes through all the seeds, so a dress left from one run must be taken off when the
  // next draws separates, and the other way round.
  UnderManySeeds([&] { body.OnRandomDressUp(false); },
                 [&](int seed) {
                   const auto& worn = body.Data()->dicBodyID();
                   const bool dress = worn.Get(G::Dress) > 0;
                   const bool top = worn.Get(G::Top) > 0;
                   const bool pant = worn.Get(G::Pants) > 0;
                   const bool skirt = worn.Get(G::Skirts) > 0;
                   // Two booleans that differ mean exactly one is true: wearing both a dress and a
                   // top fails, and so does wearing neither.
                   EXPECT_NE(dress, top) << seed;
                   EXPECT_FALSE(pant && skirt) << seed;
                   if (top) {
                     EXPECT_TRUE(pant || skirt) << seed;
                   }
                   EXPECT_GT(worn.Get(G::Shoes), 0) << seed;
                   EXPECT_GT(worn.Get(G::Hair), 0) << seed;
                   EXPECT_EQ(worn.Get(G::Body), kSkinFair) << seed;  // the body is kept
                   dresses += dress;
                   skirts += skirt;
                   pants += pant;
                 });
  // The checks for each seed would also pass if every run chose a dress, or if separates never
  // used pants. These minimum counts over 60 runs make sure that each kind of outfit really gets
  // drawn.
  EXPECT_GT(dresses, 10);
  EXPECT_GT(skirts, 5);
  EXPECT_GT(pants, 5);
}

TEST_F(RoleRulesTest, AJudgingModelAlwaysGetsABodyShoesAndHair) {
  RoleBody& body = Model();
  std::set<int> bodies;
  // Unlike the random button, which keeps the body, this one draws the body too, so the skin is
  // collected over the seeds.
  UnderManySeeds([&] { body.OnRandom2DressUp(false); },
                 [&](int seed) {
                   const auto& worn = body.Data()->dicBodyID();
                   for (G type : {G::Body, G::Shoes, G::Hair})
                     EXPECT_GT(worn.Get(type), 0) << seed << EnumName(type);
                   EXPECT_NE(worn.Get(G::Dress) > 0, worn.Get(G::Top) > 0) << seed;
                   bodies.insert(worn.Get(G::Body));
                 });
  // The set drops repeats, so 60 runs must produce exactly three different bodies between them.
  EXPECT_EQ(bodies.size(), 3u);
}

TEST_F(RoleRulesTest, TheRivalCopiesAtMostOneCategoryAndLosesHatAndBagWhenThePlayerWins) {
  SetTheme({G::Top, G::Pants, G::Skirts, G::Hat, G::Bag, G::Hair});
  RoleBodyData player(GameDataTool::GetDefaultRoleBodyData());
  // The player wears a hat and a bag, and the theme lists both categories, so a rival could get
  // them from either source. Neither may remain once the player has won.
  player.dicBodyID()[G::Top] = kTuckTop;
  player.dicBodyID()[G::Hat] = kShapedHat;
  player.dicBodyID()[G::Bag] = kBag;
  RoleBody& rival = Model();
  UnderManySeeds([&] { rival.ByIsWinRandomCompetitorDressUp(true, player); },
                 [&](int seed) {
                   const auto& worn = rival.Data()->dicBodyID();
                   EXPECT_EQ(worn.Get(G::Hat), 0) << seed;
                   EXPECT_EQ(worn.Get(G::Bag), 0) << seed;
                   EXPECT_GT(worn.Get(G::Hair), 0) << seed;
                   EXPECT_EQ(worn.Get(G::Body), kSkinFair) << seed;
                 });
  // A loss keeps the hat and the bag that the theme drew.
  rival.ByIsWinRandomCompetitorDressUp(false, player);
  // This single draw goes on from the random state left after seed 60, so it is repeatable too.
  EXPECT_GT(rival.Data()->dicBodyID().Get(G::Hat), 0);
  EXPECT_GT(rival.Data()->dicBodyID().Get(G::Bag), 0);
}

TEST_F(RoleRulesTest, RandomMakeUpKeepsWhatItMisses) {
  RoleBody& body = Model();
  body.SetDress(kLipstick);
  int kept = 0;
  UnderManySeeds([&] { body.OnRandomMakeUp(false); },
                 [&](int) { kept += body.Data()->dicBodyID().Get(G::Lipstick) == kLipstick; });
  EXPECT_EQ(kept, 60);  // the only lipstick stays on whether drawn or not
  // Makeup that a run does not draw stays on, so it is enough for a blusher to have come up in
  // some run, not necessarily in the last.
  EXPECT_GT(body.Data()->dicBodyID().Get(G::Blusher), 0);
}

TEST_F(RoleRulesTest, ARandomPickComesFromUnlockedItemsOnly) {
  // Paid hair is never drawn while locked (once the tutorial no longer lends every item).
  Storage::SetDressUpStep(1);
  // The table entry itself is changed, because the draw looks items up there and would not see a
  // change made to a copy.
  auto& hair = const_cast<DressData&>(*GameDataTool::GetDressData(kBob));
  hair.SellType = UnlockType::Diamond;
  // There is no outfit to put on: the draw happens inside the check, directly after the seed is
  // set.
  UnderManySeeds([] {},
                 [](int seed) {
                   const DressData* pick = RoleBody::GetRandomDressByType(G::Hair, false);
                   // ASSERT leaves just this lambda, so a null pick ends the check for one seed
                   // and the remaining seeds still run.
                   ASSERT_NE(pick, nullptr);
                   EXPECT_NE(pick->ID, kBob) << seed;
                 });
  // A category with nothing to offer gives null, not an item with ID 0, so callers have to test
  // the pointer.
  EXPECT_EQ(RoleBody::GetRandomDressByType(G::Wing, false), nullptr);
}

}  // namespace
}  // namespace hemline::game::testing
