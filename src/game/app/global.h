#pragma once
// The registry of statics that the data layer and the screens share: the loaded tables, the text
// language, the contest context and fixed values. A launch begins it afresh (Begin).

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/enums.h"
#include "game/data/table_asset.h"

namespace hemline::game {

struct CustomThemeData;
struct GuideInfoData;

class Global {
 public:
  // Most album rows.
  static constexpr int max_photo_bar_count = 15;
  // Number of built-in avatar pictures, ids from 1000.
  static constexpr int local_head_icon_num = 128;
  // Free random outfits a player starts with.
  static constexpr int rand_max_count = 3;
  // Rewarded adverts that earn the normal VIP tier.
  static constexpr int NormalVipNeedADs = 20;

  // Loaded tables in load order; an entry is empty when its table failed to load.
  static inline std::vector<std::unique_ptr<TableAsset>> config_datas;
  // The current text language.
  static inline LangID langID = LangID::英文;
  // The current contest context; replaced whole by the screens that start a dress-up.
  static inline std::shared_ptr<const CustomThemeData> CTD;
  // Tutorial target registrations: guide name to step number to the table's shared row.
  static inline std::map<std::string, std::map<int, GuideInfoData*>> GuideList;

  // The first loaded table of exactly class T, or none.
  template <class T>
  static T* GetData() {
    for (const auto& table : config_datas)
      if (table && typeid(*table) == typeid(T)) return static_cast<T*>(table.get());
    return nullptr;
  }

  // Forgets every loaded table and sets every value back to its start value.
  static void Begin();
};

}  // namespace hemline::game
