#pragma once
// The outside services' settings: the advert kit's key and unit ids, the attribution app token and
// the token of each analytics event. They live in the data asset "JsonDataConfig", outside the
// code; a saved override (under the product name followed by "_jsonconfig") may replace them for
// a run. None of these values is ever written to the log.

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/bridges/adjust_event_type.h"

namespace hemline::game {

// Descriptive settings; nothing in the game reads them.
struct BasicData {
  std::string Version;
  std::string BIName;
  std::string Platform;
  std::string GameName;
  std::string PackageName;
  std::string CompanyName;
  std::string SroteID;
  std::string Email;
  std::string InviteName;
  std::string Adjust_attribute;
  std::string Money_attribute;
  std::string AdTestServer;
  std::string FriendServer;
  std::string GameIconUrl;
  std::string VersionName;
  std::string VersionCode;
};
BOOST_DESCRIBE_STRUCT(BasicData, (),
                      (Version, BIName, Platform, GameName, PackageName, CompanyName, SroteID,
                       Email, InviteName, Adjust_attribute, Money_attribute, AdTestServer,
                       FriendServer, GameIconUrl, VersionName, VersionCode))

// One analytics event: the AdjustEventType member name and the event's token.
struct AdjustEventData {
  std::string Key;
  std::string Value;
};
BOOST_DESCRIBE_STRUCT(AdjustEventData, (), (Key, Value))

// Attribution.
struct AdjustData {
  bool Vaild = false;  // "valid"; not read
  std::string AppID;   // the app token
  std::optional<std::vector<AdjustEventData>> events;
};
BOOST_DESCRIBE_STRUCT(AdjustData, (), (Vaild, AppID, events))

// Further services nothing reads.
struct IronSrcData {
  bool Vaild = false;
  std::string AppID;
};
BOOST_DESCRIBE_STRUCT(IronSrcData, (), (Vaild, AppID))

// Advert mediation.
struct MaxData {
  bool Vaild = false;
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string OpenAdUnitId;  // not read
  std::string MRecAdUnitId;
};
BOOST_DESCRIBE_STRUCT(MaxData, (),
                      (Vaild, SdkKey, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId,
                       OpenAdUnitId, MRecAdUnitId))

struct FacebookData {
  bool Vaild = false;
  std::string AppID;
  std::string Token;
};
BOOST_DESCRIBE_STRUCT(FacebookData, (), (Vaild, AppID, Token))

struct AdmobData {
  bool Vaild = false;
  std::string AppID;
};
BOOST_DESCRIBE_STRUCT(AdmobData, (), (Vaild, AppID))

// The root record; a record missing from the asset or the override stays missing until read.
struct JsonData {
  std::optional<BasicData> _basicData;
  std::optional<AdjustData> _adjustData;
  std::optional<IronSrcData> _ironsrcData;
  std::optional<MaxData> _maxData;
  std::optional<FacebookData> _facebookData;
  std::optional<AdmobData> _admobData;
};
BOOST_DESCRIBE_STRUCT(JsonData, (),
                      (_basicData, _adjustData, _ironsrcData, _maxData, _facebookData, _admobData))

// The data asset.
class JsonDataConfig {
 public:
  static constexpr std::string_view kAddress = "JsonDataConfig";
  static constexpr std::string_view kOverrideSuffix = "_jsonconfig";

  // The asset as stored, read through the launch's asset source. An asset that is missing or does
  // not read is logged and gives an empty configuration.
  static JsonDataConfig Load();
  // A configuration from the asset's text; for the loader and for tests.
  static JsonDataConfig FromText(std::string_view text);

  // The root record, made empty when there is none. Each getter below makes its record empty
  // (empty texts, false flags, no event list) when it is missing, so a reader always gets one.
  JsonData& GetJsonData();
  BasicData& Basic();
  AdjustData& Adjust();
  IronSrcData& IronSrc();
  MaxData& ApplovinMax();
  FacebookData& FaceBook();
  AdmobData& Admob();

  // The token of an event: the first entry whose Key is the member's name exactly. None without an
  // event list or a matching entry.
  std::optional<std::string> GetAdjustEvent(AdjustEventType type);

  // Replaces the root record, in memory only, by the saved override when there is one. An
  // override that does not read is logged and ignored.
  void LoadConfig();
  // Saves the root record as the override.
  void SaveConfig();

 private:
  std::optional<JsonData> _jsondata;
};

// The configuration with the override applied, shared by the ad wrapper and the attribution
// bridge. Made on first use; a launch begins it afresh.
class ConfigManager {
 public:
  static ConfigManager& getInstance();
  // Forgets the manager, so the next use loads the asset again.
  static void Begin();

  BasicData& Basic() { return _jsonConfig.Basic(); }
  AdjustData& Adjust() { return _jsonConfig.Adjust(); }
  MaxData& ApplovinMax() { return _jsonConfig.ApplovinMax(); }
  JsonDataConfig& Config() { return _jsonConfig; }

 private:
  ConfigManager();
  JsonDataConfig _jsonConfig;
};

}  // namespace hemline::game
