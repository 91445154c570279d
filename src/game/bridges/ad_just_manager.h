#pragma once
// The attribution bridge: the only code that talks to the attribution kit. It starts the kit with
// the app token, sends "open" once per run, and turns an analytics event (an AdjustEventType and
// text parameters) into one tracked event with that event's token. A scene singleton, made on
// first use and kept across scenes.

#include <string>
#include <string_view>

#include "engine/scene/mono_singleton.h"
#include "game/bridges/adjust_event_type.h"
#include "game/bridges/json_data_config.h"
#include "platform/attribution_kit.h"

namespace hemline::game {

using EventPairs = platform::EventParameters;

class AdJustManager : public engine::MonoSingleton<AdJustManager> {
 public:
  // The app token, copied from the configuration at start; never logged.
  static inline std::string APPID;

  // Sends the event whose member name is exactly `name`; any other name is logged as an error and
  // dropped.
  void AdjustEvent(std::string_view name, const EventPairs& pairs);
  // Sends the event with its token from the configuration; without a token nothing is sent.
  void AdjustEvent(AdjustEventType type, const EventPairs& pairs);

  // Starts the attribution kit.
  void InitAdJust();

  ConfigManager& ProjectConfig() { return ConfigManager::getInstance(); }

 protected:
  void OnEnable() override;

 private:
  bool started_ = false;
};

// The bridge's own sends, each with the four current parameters read from saved state when sent.
class AdJustManagerExtent {
 public:
  // "open".
  static void SendAdGameStart(AdJustManager& bridge);
  // "ad": an advert was shown; `type` 1 for a rewarded advert, 0 for an interstitial.
  static void SendAD(AdJustManager& bridge, std::string_view id, int type);
  // "noads": an advert was not shown or not finished.
  static void SendNoAD(AdJustManager& bridge, std::string_view id, int type);
  // "ad_analysis": how a request ended, `name` one of "RV", "NoRv", "replaceRv", "Iv", "NoIv",
  // "Ivincd".
  static void SendAd_analysis(AdJustManager& bridge, std::string_view id, std::string_view name,
                              int type);

  // "g_total_coin", "g_total_diamond", "value" and "install_version" as they stand now.
  static EventPairs CurrentParameters();
};

}  // namespace hemline::game
