/*
 * Parses the services' settings from JSON text into one root record and hands out its sections by
 * reference. ConfigManager loads the asset first and then lays the saved override over it; the
 * override replaces the root record as a whole, so a section it lacks is not filled in from the
 * asset. One shared manager is built on first use and lives until Begin drops it.
 */
#include "game/bridges/json_data_config.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "game/bridges/sdk_kits.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

// References handed out by getInstance point into this object, so none may be kept across Begin.
std::unique_ptr<ConfigManager> manager;

std::string OverrideKey() { return Storage::KeyFor(JsonDataConfig::kOverrideSuffix); }

// The record, made empty first when it is missing.
template <class T>
T& Ensure(std::optional<T>& record) {
  if (!record) record.emplace();
  return *record;
}

}  // namespace

JsonDataConfig JsonDataConfig::Load() {
  std::optional<std::string> text = SdkKits::AssetText(kAddress);
  if (!text) {
    engine::log::Error("JsonDataConfig: no asset {}", kAddress);
    return {};
  }
  return FromText(*text);
}

JsonDataConfig JsonDataConfig::FromText(std::string_view text) {
  JsonDataConfig config;
  JsonData data;
  std::string error;
  // Parsing fills a local record that is moved in only on success, so a failed read leaves no
  // half-filled settings behind.
  if (serial::FromJson(text, data, serial::EnumForm::Number, &error))
    config._jsondata = std::move(data);
  else
    engine::log::Error("JsonDataConfig: the asset does not read: {}", error);
  return config;
}

JsonData& JsonDataConfig::GetJsonData() { return Ensure(_jsondata); }
BasicData& JsonDataConfig::Basic() { return Ensure(GetJsonData()._basicData); }
AdjustData& JsonDataConfig::Adjust() { return Ensure(GetJsonData()._adjustData); }
IronSrcData& JsonDataConfig::IronSrc() { return Ensure(GetJsonData()._ironsrcData); }
MaxData& JsonDataConfig::ApplovinMax() { return Ensure(GetJsonData()._maxData); }
FacebookData& JsonDataConfig::FaceBook() { return Ensure(GetJsonData()._facebookData); }
AdmobData& JsonDataConfig::Admob() { return Ensure(GetJsonData()._admobData); }

std::optional<std::string> JsonDataConfig::GetAdjustEvent(AdjustEventType type) {
  const std::string_view name = serial::EnumName(type);
  const auto& events = Adjust().events;
  // Without the empty-name test, a type that has no name would match an entry whose Key is empty.
  if (name.empty() || !events) return std::nullopt;
  for (const AdjustEventData& entry : *events)
    if (entry.Key == name) return entry.Value;
  return std::nullopt;
}

void JsonDataConfig::LoadConfig() {
  const std::string text = Storage::Prefs().GetString(OverrideKey());
  if (text.empty()) return;
  JsonData data;
  std::string error;
  if (!serial::FromJson(text, data, serial::EnumForm::Number, &error)) {
    // Only the reason: the text holds keys and tokens.
    engine::log::Error("JsonDataConfig: the saved override does not read and is ignored: {}",
                       error);
    return;
  }
  _jsondata = std::move(data);
}

void JsonDataConfig::SaveConfig() {
  // Any getter creates the root record, so after a first read there is something to save even if
  // the asset gave nothing.
  if (!_jsondata) return;
  Storage::Prefs().SetString(OverrideKey(), serial::ToJson(*_jsondata));
}

ConfigManager::ConfigManager() : _jsonConfig(JsonDataConfig::Load()) { _jsonConfig.LoadConfig(); }

ConfigManager& ConfigManager::getInstance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!manager) manager.reset(new ConfigManager());
  return *manager;
}

void ConfigManager::Begin() { manager.reset(); }

}  // namespace hemline::game
