// The services' settings: event tokens, missing records and the saved override.

#include "game/bridges/json_data_config.h"

#include <gtest/gtest.h>

#include "game/bridges/bridge_fixture.h"
#include "game/net/log_capture.h"

namespace hemline::game::testing {
namespace {

using Config = BridgeTest;

// "Open" differs in case and "open " has a trailing space, so neither matches; of the two exact
// "open" entries the earlier one answers.
TEST_F(Config, EventTokensMatchTheMemberNameExactlyAndTheFirstEntryWins) {
  JsonDataConfig config = JsonDataConfig::FromText(
      R"({"_adjustData":{"events":[{"Key":"Open","Value":"wrong-case"},{"Key":"open","Value":"first"},)"
      R"({"Key":"open","Value":"second"},{"Key":"open ","Value":"spaced"}]}})");
  EXPECT_EQ(config.GetAdjustEvent(AdjustEventType::open), "first");
  EXPECT_EQ(config.GetAdjustEvent(AdjustEventType::guide), std::nullopt);

  // Here the record exists but its events list does not, and the lookup still answers nullopt.
  JsonDataConfig no_list = JsonDataConfig::FromText(R"({"_adjustData":{"AppID":"x"}})");
  EXPECT_EQ(no_list.GetAdjustEvent(AdjustEventType::open), std::nullopt);
}

// The accessor puts an empty record into the configuration when there is none and returns a
// reference to it, so the key set through one call is read back by the next.
TEST_F(Config, AMissingRecordReadsEmptyAndIsKept) {
  JsonDataConfig config = JsonDataConfig::FromText("{}");
  EXPECT_EQ(config.ApplovinMax().SdkKey, "");
  EXPECT_FALSE(config.Adjust().events.has_value());
  config.ApplovinMax().SdkKey = "set";
  EXPECT_EQ(config.ApplovinMax().SdkKey, "set");
  EXPECT_TRUE(config.GetJsonData()._maxData.has_value());
}

// An override replaces the settings as a whole and is not merged with the asset: AppID reads empty
// although the asset holds one.
TEST_F(Config, AnOverrideOfOnlyTheAdvertSettingsLeavesAttributionEmpty) {
  prefs.SetString(Storage::KeyFor("_jsonconfig"),
                  R"({"_maxData":{"SdkKey":"override-key","RewardedAdUnitId":"rv-2"}})");
  ConfigManager& manager = ConfigManager::getInstance();
  EXPECT_EQ(manager.ApplovinMax().SdkKey, "override-key");
  EXPECT_EQ(manager.ApplovinMax().InterstitialAdUnitId, "");
  EXPECT_EQ(manager.Adjust().AppID, "");
  EXPECT_EQ(manager.Config().GetAdjustEvent(AdjustEventType::open), std::nullopt);
  // The asset itself keeps what it holds.
  EXPECT_EQ(JsonDataConfig::Load().ApplovinMax().SdkKey, "sdk-key-secret");
}

TEST_F(Config, AnOverrideThatIsNotJsonIsLoggedAndIgnored) {
  LogCapture log;
  // The text stops before its two closing braces, so it does not parse and the asset's values
  // apply.
  prefs.SetString(Storage::KeyFor("_jsonconfig"), R"({"_maxData":{"SdkKey":"leaked-key")");
  ConfigManager& manager = ConfigManager::getInstance();
  EXPECT_EQ(manager.ApplovinMax().SdkKey, "sdk-key-secret");
  EXPECT_EQ(manager.Adjust().AppID, "app-token-123");
  EXPECT_TRUE(log.Contains("override"));
  // The log may say that an override was refused, but must not repeat its text, which can hold
  // keys.
  EXPECT_EQ(log.All().find("leaked-key"), std::string::npos);
}

TEST_F(Config, ASavedConfigurationIsTheNextRunsOverride) {
  JsonDataConfig config = JsonDataConfig::FromText(TestSettingsAsset());
  config.Adjust().AppID = "changed";
  config.SaveConfig();
  // Begin starts the manager afresh, so the next getInstance reads the saved text as a new run
  // would.
  ConfigManager::Begin();
  EXPECT_EQ(ConfigManager::getInstance().Adjust().AppID, "changed");
  EXPECT_EQ(ConfigManager::getInstance().Config().GetAdjustEvent(AdjustEventType::open),
            "tok_open");
}

TEST_F(Config, AMissingAssetGivesEmptySettings) {
  // The asset is taken away before the manager is first asked for.
  asset.reset();
  EXPECT_EQ(ConfigManager::getInstance().ApplovinMax().RewardedAdUnitId, "");
}

}  // namespace
}  // namespace hemline::game::testing
