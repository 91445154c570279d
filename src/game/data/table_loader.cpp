/*
 * Turns the JSON text of the configuration tables into typed objects, choosing the class by its
 * name. LoadBuiltTables walks kTableLoadOrder, reads each file found through the asset index,
 * decodes it with LoadTable and appends the result to Global::config_datas. A table that fails is
 * logged and leaves an empty entry, so the rest still load.
 */
#include "game/data/table_loader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/render/asset_index.h"
#include "engine/serial/record_json.h"
#include "game/app/global.h"
#include "game/app/utils.h"
#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"

namespace hemline::game {
namespace {

// Decodes into a fresh T and hands it over only on success; on failure the partly filled object is
// destroyed, table stays null and error holds the decoder's reason. Enum fields are read by name.
template <class T>
TableLoad Read(std::string_view text) {
  auto table = std::make_unique<T>();
  TableLoad load;
  if (serial::FromJson(text, *table, serial::EnumForm::Name, &load.error))
    load.table = std::move(table);
  return load;
}

using Reader = TableLoad (*)(std::string_view);

// Built once, on the first call. The transparent std::less<> lets find() take a string_view
// without making a string. A new table class needs an entry here to be loadable.
const std::map<std::string, Reader, std::less<>>& Readers() {
  static const std::map<std::string, Reader, std::less<>> readers = {
      {"LanguageConfig", Read<LanguageConfig>},   {"ItemConfig", Read<ItemConfig>},
      {"LevelConfig", Read<LevelConfig>},         {"ThemeConfig", Read<ThemeConfig>},
      {"ThemeTaskConfig", Read<ThemeTaskConfig>}, {"TypeConfig", Read<TypeConfig>},
      {"ShopListConfig", Read<ShopListConfig>},   {"PieceConfig", Read<PieceConfig>},
      {"DressConfig", Read<DressConfig>},         {"RoleBodyConfig", Read<RoleBodyConfig>},
      {"GirlNameConfig", Read<GirlNameConfig>},   {"OnlineRewardConfig", Read<OnlineRewardConfig>},
      {"EveryTaskConfig", Read<EveryTaskConfig>}, {"StoreConfig", Read<StoreConfig>},
      {"TurnTableConfig", Read<TurnTableConfig>}, {"HeadConfig", Read<HeadConfig>},
      {"CityIconConfig", Read<CityIconConfig>},   {"VipStoreConfig", Read<VipStoreConfig>},
      {"GuideConfig", Read<GuideConfig>},         {"BalloonConfig", Read<BalloonConfig>},
      {"SignConfig", Read<SignConfig>},
  };
  return readers;
}

// An empty result means the file could not be opened; an empty file gives an empty string, which
// then goes on to the decoder.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TableLoad LoadTable(std::string_view class_name, std::string_view json_text) {
  auto reader = Readers().find(class_name);
  if (reader == Readers().end()) return {nullptr, "no table class " + std::string(class_name)};
  return reader->second(json_text);
}

int LoadBuiltTables(const render::AssetIndex& index) {
  int loaded = 0;
  for (auto name : kTableLoadOrder) {
    const auto* entry = index.FindTable(name);
    std::optional<std::string> text;
    if (entry) text = ReadFile(index.PathOf(entry->file));
    if (!text) {
      Utils::Error("table " + std::string(name) + " is not in the built assets");
      // The empty entry keeps config_datas in step with kTableLoadOrder, one entry per name, so
      // code that walks the list must expect nulls.
      Global::config_datas.emplace_back();
      continue;
    }
    auto load = LoadTable(name, *text);
    if (!load.table) Utils::Error("table " + std::string(name) + " does not load: " + load.error);
    // Counted before the push, because the move leaves load.table null.
    loaded += load.table ? 1 : 0;
    Global::config_datas.push_back(std::move(load.table));
  }
  return loaded;
}

}  // namespace hemline::game
