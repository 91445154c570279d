/*
 * Starts the attribution kit on the first enable and forwards game events to it. An event given by
 * name is first matched to an AdjustEventType; the type then selects a token from the
 * configuration, and token and parameters go to the kit. The AdJustManagerExtent helpers gather
 * current parameters from Storage, add the advert's details and send through the same path.
 */
#include "game/bridges/ad_just_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "game/bridges/sdk_kits.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

constexpr int kRewardedType = 1;

// Reads APPID, so that must be filled in before this is called. The callbacks capture nothing and
// can therefore outlive this function.
platform::AttributionConfig MakeConfig() {
  platform::AttributionConfig config;
  config.app_token = AdJustManager::APPID;
  config.environment = platform::AttributionEnvironment::kProduction;
  config.launch_deferred_deep_links = true;
  config.send_in_background = true;
  config.event_buffering = true;
  config.log_level = platform::AttributionLogLevel::kVerbose;
  config.log = [](const std::string& message) { engine::log::Info("{}", message); };
  auto tracked = [](const std::string& message) { engine::log::Info("打点成功：{}", message); };
  auto failed = [](const std::string& message) { engine::log::Info("打点失败：{}", message); };
  // Launches and events share these two handlers, so their log lines carry the same prefix.
  config.event_tracked = tracked;
  config.launch_tracked = tracked;
  config.event_failed = failed;
  config.launch_failed = failed;
  return config;
}

// Any type other than 1 reads "IV". This label is for the log lines only; the event itself carries
// the number, as "1" or "0".
std::string_view FormatName(int type) { return type == kRewardedType ? "RV" : "IV"; }

EventPairs AdvertPairs(std::string_view id, int type) {
  EventPairs pairs = AdJustManagerExtent::CurrentParameters();
  pairs.emplace_back("id", std::string(id));
  pairs.emplace_back("type", std::to_string(type));
  return pairs;
}

}  // namespace

void AdJustManager::OnEnable() {
  // Later enables, after the object was switched off and on, must neither restart the kit nor send
  // "open" again.
  if (started_) return;
  started_ = true;
  // The order matters: the token is needed to build the kit's configuration, and the kit is
  // started before the first event goes out.
  APPID = ProjectConfig().Adjust().AppID;
  InitAdJust();
  AdJustManagerExtent::SendAdGameStart(*this);
}

void AdJustManager::InitAdJust() {
  platform::AttributionKit* kit = SdkKits::Attribution();
  // Without a kit the start is only logged; the "open" that follows is then dropped in
  // AdjustEvent.
  if (!kit) {
    engine::log::Error("AdJustManager: no attribution kit");
    return;
  }
  engine::log::Info("AdJustManager: starting attribution");
  kit->Start(MakeConfig());
}

void AdJustManager::AdjustEvent(std::string_view name, const EventPairs& pairs) {
  // Matching is by exact member name: "open" is found, "Open" is not.
  std::optional<AdjustEventType> type = serial::EnumFromName<AdjustEventType>(name);
  if (!type) {
    engine::log::Error("枚举AdjustEventType不存在{}", name);
    return;
  }
  AdjustEvent(*type, pairs);
}

void AdJustManager::AdjustEvent(AdjustEventType type, const EventPairs& pairs) {
  std::optional<std::string> token = ProjectConfig().Config().GetAdjustEvent(type);
  platform::AttributionKit* kit = SdkKits::Attribution();
  // Unlike an unknown name, a missing token or kit drops the event without a log line.
  if (!token || !kit) return;
  kit->TrackEvent(*token, pairs);
}

// Values are read at the moment of the call, so balances must be updated before sending if the
// event is to include the change.
EventPairs AdJustManagerExtent::CurrentParameters() {
  return {{"g_total_coin", std::to_string(Storage::Gold())},
          {"g_total_diamond", std::to_string(Storage::Cash())},
          {"value", fmt::format("{}", Storage::Amazon())},
          {"install_version", std::string(kApplicationVersion)}};
}

void AdJustManagerExtent::SendAdGameStart(AdJustManager& bridge) {
  engine::log::Warn("游戏启动：open");
  bridge.AdjustEvent(AdjustEventType::open, CurrentParameters());
}

void AdJustManagerExtent::SendAD(AdJustManager& bridge, std::string_view id, int type) {
  engine::log::Warn("播放广告打点：ad,id:{},{}", id, FormatName(type));
  bridge.AdjustEvent(AdjustEventType::ad, AdvertPairs(id, type));
}

void AdJustManagerExtent::SendNoAD(AdJustManager& bridge, std::string_view id, int type) {
  engine::log::Warn("播放广告失败打点：noads,id:{},{}", id, FormatName(type));
  bridge.AdjustEvent(AdjustEventType::noads, AdvertPairs(id, type));
}

void AdJustManagerExtent::SendAd_analysis(AdJustManager& bridge, std::string_view id,
                                          std::string_view name, int type) {
  engine::log::Info("广告行为追踪打点");
  // Builds its own list, not AdvertPairs, to place "name" between "id" and "type".
  EventPairs pairs = CurrentParameters();
  pairs.emplace_back("id", std::string(id));
  pairs.emplace_back("name", std::string(name));
  pairs.emplace_back("type", std::to_string(type));
  bridge.AdjustEvent(AdjustEventType::ad_analysis, pairs);
}

}  // namespace hemline::game
