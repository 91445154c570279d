/*
 * Checks the text forms used in saves: a look as two JSON blocks, worn items and then mask
 * switches, each closed by an underscore; a saved look as id, name and look parted by carets; and
 * integer lists parted by commas. The catalogue is installed before each test because a look is
 * read on top of the default one.
 */
#include "game/data/prefs_helper.h"

#include "data_fixture.h"

namespace hemline::game::testing {
namespace {

class PrefsHelperTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    InstallCatalogue();
  }
};

TEST_F(PrefsHelperTest, LookTextMergesOverTheDefaultLook) {
  auto look = PrefsHelper::GetRoleBodyDataByJson(R"({"keys":[10,20],"values":[102,401]}_)");
  ASSERT_TRUE(look);
  EXPECT_EQ(look->dicBodyID().Get(GoodsType::Shoes), kGoldShoes);
  EXPECT_EQ(look->dicBodyID().Get(GoodsType::Wing), kWing);
  EXPECT_EQ(look->dicBodyID().Get(GoodsType::Hair), kHair);  // not listed: the default's

  // The leading underscore leaves the item block empty, so the three default items stay and only
  // the mask of category 4, Top, is switched on.
  auto masks = PrefsHelper::GetRoleBodyDataByJson(R"(_{"keys":[4],"values":[true]}_)");
  ASSERT_TRUE(masks);
  EXPECT_EQ(masks->dicBodyID().size(), 3u);
  EXPECT_TRUE(masks->dicMaskSwitch().Get(GoodsType::Top));

  // Keys and values pair up by position. Key 20 has no partner here, so Wing is left out while the
  // look is still read.
  auto shorter = PrefsHelper::GetRoleBodyDataByJson(R"({"keys":[10,20,18],"values":[102]}_)");
  EXPECT_FALSE(shorter->dicBodyID().Contains(GoodsType::Wing));
  EXPECT_FALSE(PrefsHelper::GetRoleBodyDataByJson(""));
  EXPECT_FALSE(PrefsHelper::GetRoleBodyDataByJson(R"({"keys":[10],"values":["x"]}_)"));
}

TEST_F(PrefsHelperTest, LookTextRoundTripsInOrder) {
  RoleBodyData look = GameDataTool::GetDefaultRoleBodyData();
  look.dicBodyID()[GoodsType::Wing] = kWing;
  std::string text = PrefsHelper::GetRoleBodyDataJson(look);
  // Pairs are written in the order they were added, not sorted: 3, 11, 10 come from the default
  // and Wing, 20, follows.
  EXPECT_EQ(
      text,
      R"({"keys":[3,11,10,20],"values":[201,301,101,401]}_{"keys":[4,18],"values":[false,true]}_)");
  auto back = PrefsHelper::GetRoleBodyDataByJson(text);
  EXPECT_EQ(back->dicBodyID(), look.dicBodyID());
  EXPECT_EQ(back->dicMaskSwitch(), look.dicMaskSwitch());
}

TEST_F(PrefsHelperTest, SavedLookRecords) {
  RoleEditData record(3, "", GameDataTool::GetDefaultRoleBodyData());
  std::string text = PrefsHelper::GetRoleEditDataJson(record);
  EXPECT_TRUE(text.starts_with("3^^{"));
  EXPECT_TRUE(text.ends_with("_^"));
  struct Case {
    const char* text;
    std::optional<int> id;
    const char* name;
  };
  // An empty id before a caret reads as 0 and blanks round a number are trimmed, but an empty
  // record, a word or a fraction rejects the whole record.
  const Case cases[] = {
      {"7^Ann^", 7, "Ann"},         {" -2 ^^", -2, ""},     {"^Bo", 0, "Bo"},
      {"x^Ann^", std::nullopt, ""}, {"", std::nullopt, ""}, {"1.5^", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    auto read = PrefsHelper::GetRoleEditDataByJson(c.text);
    ASSERT_EQ(read.has_value(), c.id.has_value()) << c.text;
    if (!read) continue;
    EXPECT_EQ(read->ID, *c.id) << c.text;
    EXPECT_EQ(read->RoleName, c.name) << c.text;
  }
}

TEST_F(PrefsHelperTest, IntListsSkipWhatIsNotANumber) {
  PrefsHelper::SetIntList("k", {3, -1, 20});
  EXPECT_EQ(prefs.GetString("k", ""), "3,-1,20,");
  EXPECT_EQ(PrefsHelper::GetIntList("k"), (std::vector{3, -1, 20}));
  prefs.SetString("k", ",4,,x, 5 ,6a,7");
  EXPECT_EQ(PrefsHelper::GetIntList("k"), (std::vector{4, 5, 7}));
  PrefsHelper::SetIntList("k", {});
  EXPECT_EQ(prefs.GetString("k", "?"), "");
  EXPECT_TRUE(PrefsHelper::GetIntList("k").empty());
}

}  // namespace
}  // namespace hemline::game::testing
