/*
 * Checks that tables are loaded by name through an asset index, at once or on a later frame, and
 * that a scene singleton is made once. Every ResourceMgrTest gets a folder of its own with one
 * good table, one broken one and an index that lists both. A table that is absent, broken or of
 * another class comes back as null.
 */
#include "game/app/assets/resource_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/scene/mono_singleton.h"
#include "engine/scene/scenes.h"
#include "game/data/config_tables.h"

namespace hemline::game {
namespace {

class ResourceMgrTest : public engine::testing::EngineTest {
 protected:
  ResourceMgrTest() {
    // The test's name is part of the path, so tests running side by side do not delete each
    // other's files.
    folder = std::filesystem::temp_directory_path() /
             ("resource_mgr_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "tables");
    std::ofstream(folder / "tables" / "GirlNameConfig.json")
        << R"({"data_cache":[{"strcache":["Ava","Mia"]}]})";
    // The string is never closed, so this is not valid JSON. The index lists the file all the
    // same, which makes the load fail on its content and not on its name.
    std::ofstream(folder / "tables" / "HeadConfig.json") << R"({"not json)";
    std::filesystem::create_directories(folder / "index");
    std::ofstream(folder / "index" / "tables.json")
        << R"({"tables":{"GirlNameConfig":{"file":"tables/GirlNameConfig.json"},
                         "HeadConfig":{"file":"tables/HeadConfig.json"}}})";
    index = render::AssetIndex::Load(folder);
    loader.SetIndex(&index);
  }
  ~ResourceMgrTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  // Declared before the loader, which is given its address, so it is destroyed after it.
  render::AssetIndex index;
  Core::ResourceMgr loader;
};

TEST_F(ResourceMgrTest, LoadsATableByItsClassNameAndGivesNothingForAFaultyOne) {
  auto names = loader.Load<GirlNameConfig>("GirlNameConfig");
  ASSERT_NE(names, nullptr);
  // One row, although that row holds two names.
  EXPECT_EQ(names->data_cache.size(), 1u);
  EXPECT_EQ(loader.Load<GirlNameConfig>("NoSuchTable"), nullptr);
  EXPECT_EQ(loader.Load<TableAsset>("HeadConfig"), nullptr);
  // An address of another class does not come back as this one.
  EXPECT_EQ(loader.Load<HeadConfig>("GirlNameConfig"), nullptr);
}

TEST_F(ResourceMgrTest, AnAsyncLoadAnswersOnALaterFrame) {
  int answers = 0;
  bool found = false;
  // The callbacks write to locals of this test by reference, so both must have run before the test
  // ends.
  loader.LoadAsync<GirlNameConfig>("GirlNameConfig", [&](std::unique_ptr<GirlNameConfig> table) {
    ++answers;
    found = table != nullptr;
  });
  loader.LoadAsync<GirlNameConfig>("Missing", [&](std::unique_ptr<GirlNameConfig> table) {
    ++answers;
    EXPECT_EQ(table, nullptr);
  });
  // Not even the missing table is answered inside the call; both answers wait for a frame.
  EXPECT_EQ(answers, 0);
  Frame();
  Frame();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(found);
}

// Left empty because the test needs only its class name, which becomes the name of the game
// object.
struct AttributionStandIn : engine::MonoSingleton<AttributionStandIn> {};

TEST_F(ResourceMgrTest, ASceneSingletonIsMadeOnceUnderItsClassName) {
  AttributionStandIn* first = AttributionStandIn::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "AttributionStandIn");
  EXPECT_EQ(AttributionStandIn::Instance(), first);
}

}  // namespace
}  // namespace hemline::game
