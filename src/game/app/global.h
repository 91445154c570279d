#pragma once
// The registry of statics that the data layer and the screens share: the loaded tables, the text
// language, the contest context and fixed values. A launch begins it afresh (Begin).

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/data/enums.h"
#include "game/data/table_asset.h"

namespace hemline::game {

struct CustomThemeData;
struct GuideInfoData;
class GameHub;
class ViewManager;
class TextTool;
class EffectView;
class AudioView;
class SDKView;
}  // namespace hemline::game

namespace hemline::engine {
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

class Global {
 public:
  // Kept for old callers; nothing reads these.
  static inline std::string LocalIP = "127.0.0.1";
  static constexpr int LocalPort = 5526;
  static inline engine::Color BGColor{0, 0, 0, 0.6f};
  // The reference resolution of every screen canvas, and how far screen-edge slides travel.
  static inline glm::vec2 ScreenSize{1080, 1920};

  // The main scene's hub: the parent of the screen layers and of the pool holder "Inactive".
  static inline engine::Handle<GameHub> HUB;
  // The view manager, made by the hub once the second login has answered.
  static inline ViewManager* VM = nullptr;
  // Set by each of these screens or tools as it starts; none before.
  static inline engine::Handle<TextTool> T;
  static inline engine::Handle<EffectView> E;
  static inline engine::Handle<AudioView> A;
  static inline engine::Handle<SDKView> SDK;

  // Most album rows.
  static constexpr int max_photo_bar_count = 15;
  // Number of built-in avatar pictures, ids from 1000.
  static constexpr int local_head_icon_num = 128;
  static constexpr int max_fight_wait_time = 180;  // not read anywhere
  // The prefix of every remote picture, ending in "/"; a launch sets it from the server it uses.
  static constexpr std::string_view kDefaultResBaseUrl = "http://127.0.0.1:8000/pictures/";
  static inline std::string ResBaseUrl = std::string(kDefaultResBaseUrl);
  static inline std::string ResPath_Common = "Assets/Module/Common/Resources/";
  static inline std::string ResPath_Head = "Head";
  static inline std::string ResPath_Online_RoleModel = "RoleModel";
  static inline std::string ResPath_Online_ItemPath =
      "Assets/Module/OnlineRewardView/Resources/RoleModel/";
  // Free random outfits a player starts with.
  static constexpr int rand_max_count = 3;
  // Rewarded adverts that earn the normal VIP tier.
  static constexpr int NormalVipNeedADs = 20;
  static constexpr int NormalVipSeconds = 259200;  // not read anywhere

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

  // Registers the on-screen target of a tutorial step. Nothing is registered once that tutorial
  // is behind the player (its saved step is past 1, or the contest tutorial is over), or when the
  // tutorial table has no row for the step. Registering again re-arms a step already done.
  static void AddGuideInfo(const std::string& guidename, int step, engine::Transform& target);

  // Forgets every loaded table and sets every value back to its start value.
  static void Begin();
};

}  // namespace hemline::game
