#pragma once
// The configuration tables other than the wardrobe's: texts, items, levels, themes, theme briefs,
// names, online-reward sets, daily tasks, the store, the lucky wheel, avatars, city icons, VIP
// benefits and tutorial steps. Rows are shared: lookups hand out pointers into the table (none when
// nothing matches), scan in table order and return the first match; list lookups return new lists.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/basic_types.h"
#include "game/data/enums.h"
#include "game/data/table_asset.h"

namespace hemline::game {

// ---- Texts -------------------------------------------------------------------------------------

struct LanguageData {
  std::string code;                     // five-digit text id, such as "10091"
  std::vector<std::string> lang_cache;  // one text per LangID, indexed by its value
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (code, lang_cache))

class LanguageConfig : public TableAsset {
 public:
  std::vector<LanguageData> data_cache;

  // The text of `code` in Global::langID; "NA" for an empty or unknown id. A row without a text in
  // the current language falls back to its English text, then to "NA".
  std::string Get_Text(std::string_view code) const;
};
BOOST_DESCRIBE_STRUCT(LanguageConfig, (), (data_cache))

// ---- Items -------------------------------------------------------------------------------------

struct ItemData {
  ItemID _itemId = ItemID::SonyTV;  // the key
  std::string _itemName;            // carried by the data only
  std::string _itemLangId;          // carried by the data only
  ItemType _itemType = ItemType::piece;
  int _itemOrder = 0;      // sort key of GetItems
  int _itemMaxNum = 0;     // carried by the data only
  SpriteName _itemSprite;  // icon for rewards, flights and counters
};
BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (_itemId, _itemName, _itemLangId, _itemType, _itemOrder, _itemMaxNum,
                       _itemSprite))

class ItemConfig : public TableAsset {
 public:
  std::vector<ItemData> data_cache;

  const ItemData* GetItem(ItemID id) const;
  // The rows of that type by `_itemOrder`, rows of equal order in table order.
  std::vector<const ItemData*> GetItems(ItemType type) const;
  const std::vector<ItemData>& GetItems() const { return data_cache; }
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (), (data_cache))

// ---- Levels, themes and briefs -----------------------------------------------------------------

struct LevelData {
  int ID = 0;  // the level number
  std::string LevelName;
  std::string ImgPath;
  int bodyDressid = 0;  // the Body dress (skin) the contest model wears here
  std::vector<int> MustIncludeTheme;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (ID, LevelName, ImgPath, bodyDressid, MustIncludeTheme))

class LevelConfig : public TableAsset {
 public:
  std::vector<LevelData> data_cache;

  const LevelData* GetData(int levelid) const;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (data_cache))

struct ThemeData {
  int ID = 0;
  std::string ThemeName;       // text id
  std::string ThemeImage;      // icon name in themeIcons
  std::vector<int> ThemeTask;  // ThemeTaskData ids
  int ThemeType = 0;
  int UnlockLevel = 0;  // not 0: shown locked in the theme grid
  std::string ShopListName;
  std::vector<GoodsType> IncludeType;  // the categories that count for this theme
  bool IsVip = false;
};
BOOST_DESCRIBE_STRUCT(ThemeData, (),
                      (ID, ThemeName, ThemeImage, ThemeTask, ThemeType, UnlockLevel, ShopListName,
                       IncludeType, IsVip))

class ThemeConfig : public TableAsset {
 public:
  std::vector<ThemeData> data_cache;
  SpriteAtlas themeIcons;

  const ThemeData* GetThemeData(int id) const;
  // A random task id of the theme; -1 when the theme is missing or has no task.
  int GetRandTask(int id) const;
  std::optional<SpriteName> GetThemeIcon(std::string_view path) const;
  // Every row, in random order.
  std::vector<const ThemeData*> RandThemes() const;
};
BOOST_DESCRIBE_STRUCT(ThemeConfig, (), (data_cache, themeIcons))

struct ThemeTaskData {
  int ID = 0;
  std::string TitleTextID;
  std::string IntroTextID;
  std::string ImgPath;  // the brief's picture in the theme pop-up's atlas
  int BgDressid = 0;    // the BackGround dress of the contest
};
BOOST_DESCRIBE_STRUCT(ThemeTaskData, (), (ID, TitleTextID, IntroTextID, ImgPath, BgDressid))

class ThemeTaskConfig : public TableAsset {
 public:
  std::vector<ThemeTaskData> data_cache;

  const ThemeTaskData* GetData(int taskid) const;
};
BOOST_DESCRIBE_STRUCT(ThemeTaskConfig, (), (data_cache))

// ---- Names -------------------------------------------------------------------------------------

struct GirlNameData {
  std::vector<std::string> strcache;
};
BOOST_DESCRIBE_STRUCT(GirlNameData, (), (strcache))

// Row 0 holds first names, row 1 second names.
class GirlNameConfig : public TableAsset {
 public:
  std::vector<GirlNameData> data_cache;

  // A first name alone, or a first and a second name; one part with probability 1 / (S + 1) for S
  // second names.
  std::string GetOneRandomName() const;
  std::vector<std::string> GetRandomNameData() const;
};
BOOST_DESCRIBE_STRUCT(GirlNameConfig, (), (data_cache))

// ---- Online rewards ----------------------------------------------------------------------------

struct OnlineRewardData {
  int ID = 0;                      // the set id
  std::vector<int> ListContainID;  // dress ids of the set
  int EachCountDownTime = 0;       // seconds before the next items can be taken
  int EachGetCount = 0;
  std::string RoleModelImgName;        // the set's model picture; its last "/" piece is the name
  std::vector<SpriteName> ItemImages;  // one per entry of ListContainID
};
BOOST_DESCRIBE_STRUCT(OnlineRewardData, (),
                      (ID, ListContainID, EachCountDownTime, EachGetCount, RoleModelImgName,
                       ItemImages))

// Rows stand in the order in which the sets open.
class OnlineRewardConfig : public TableAsset {
 public:
  std::vector<OnlineRewardData> data_cache;

  const OnlineRewardData* GetDataByID(int id) const;
  const std::vector<OnlineRewardData>& GetAllDatas() const { return data_cache; }
};
BOOST_DESCRIBE_STRUCT(OnlineRewardConfig, (), (data_cache))

// ---- Daily tasks -------------------------------------------------------------------------------

struct EveryTaskData {
  EveryTaskID taskdid = EveryTaskID::钻石买衣服;  // the key
  std::string taskname;                           // text id
  std::string taskdescrib;                        // text id, carried by the data only
  int condition = 0;                              // the count that completes the task
};
BOOST_DESCRIBE_STRUCT(EveryTaskData, (), (taskdid, taskname, taskdescrib, condition))

struct EveryTaskRewardData {
  int rewardid = 0;  // the key
  ItemID rewarditem = ItemID::SonyTV;
  int rewardnum = 0;
  EveryTaskRewardType rewardtype = EveryTaskRewardType::普通;
};
BOOST_DESCRIBE_STRUCT(EveryTaskRewardData, (), (rewardid, rewarditem, rewardnum, rewardtype))

class EveryTaskConfig : public TableAsset {
 public:
  // The number of daily tasks.
  static constexpr int MAX_TASK_NUM = 3;

  std::vector<EveryTaskData> task_cache;
  std::vector<EveryTaskRewardData> reward_cache;

  const EveryTaskData* GetTaskData(EveryTaskID taskid) const;
  const EveryTaskRewardData* GetRewardData(int rewardid) const;
  // At most MAX_TASK_NUM tasks drawn at random, in table order.
  std::vector<const EveryTaskData*> RandTasks() const;
  // At most MAX_TASK_NUM per-task rewards drawn at random, in table order.
  std::vector<const EveryTaskRewardData*> RandRewards() const;
  // One of the total rewards, or none.
  const EveryTaskRewardData* RandTotalReward() const;
};
BOOST_DESCRIBE_STRUCT(EveryTaskConfig, (), (task_cache, reward_cache))

// ---- Store -------------------------------------------------------------------------------------

struct ProductData {
  int rewardid = 0;
  int rewardbase = 0;  // the cash an advert tile shows and grants
  float rewardmult = 0;
  ItemID rewarditem = ItemID::Cash;
  ProductGetWay getway = ProductGetWay::广告;  // the shelf
  SpriteName iconsprite;
};
BOOST_DESCRIBE_STRUCT(ProductData, (),
                      (rewardid, rewardbase, rewardmult, rewarditem, getway, iconsprite))

class StoreConfig : public TableAsset {
 public:
  std::vector<ProductData> data_cache;

  std::vector<const ProductData*> GetAdProducts() const;
  std::vector<const ProductData*> GetVipProducts() const;
};
BOOST_DESCRIBE_STRUCT(StoreConfig, (), (data_cache))

// ---- Lucky wheel -------------------------------------------------------------------------------

struct TurnTableData {
  int productid = 0;  // the key; the wheel treats 1 specially
  ItemID productitem = ItemID::Cash;
  int productnum = 0;
  int weight = 0;  // draw weight
  SpriteName producticon;
};
BOOST_DESCRIBE_STRUCT(TurnTableData, (), (productid, productitem, productnum, weight, producticon))

class TurnTableConfig : public TableAsset {
 public:
  std::vector<TurnTableData> data_cache;

  const TurnTableData* GetItemByID(int id) const;
  // At most `count` rows drawn at random, in table order.
  std::vector<const TurnTableData*> GetCache(int count) const;
  // One row of `cache`, each with a chance in proportion to its weight; none for an empty cache or
  // one whose weights are all 0.
  static const TurnTableData* RandItem(const std::vector<const TurnTableData*>& cache);
};
BOOST_DESCRIBE_STRUCT(TurnTableConfig, (), (data_cache))

// ---- Avatars and city icons --------------------------------------------------------------------

class HeadConfig : public TableAsset {
 public:
  SpriteAtlas headSpriteAtlas;      // avatars, "head_" + number
  std::vector<SpriteName> headIDs;  // the avatars offered to rivals

  std::optional<SpriteName> GetHead(int id) const;
  std::optional<SpriteName> GetHead(std::string_view name) const;
  // A rival avatar other than the player's own; none when no avatar is left.
  std::optional<SpriteName> RandHead() const;
};
BOOST_DESCRIBE_STRUCT(HeadConfig, (), (headSpriteAtlas, headIDs))

class CityIconConfig : public TableAsset {
 public:
  SpriteAtlas CityIconSpriteAtlas;

  std::optional<SpriteName> GetCityIcon(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(CityIconConfig, (), (CityIconSpriteAtlas))

// ---- VIP ---------------------------------------------------------------------------------------

struct VipStoreData {
  int ID = 0;
  std::string Name;
  VipType VipTp = VipType::NormalVIP;
  ItemID RewardID = ItemID::Cash;
  int Count = 0;
  std::string TxtContent;  // text id of the benefit's line
  RewardMode RewardMd = RewardMode::Once;
};
BOOST_DESCRIBE_STRUCT(VipStoreData, (), (ID, Name, VipTp, RewardID, Count, TxtContent, RewardMd))

class VipStoreConfig : public TableAsset {
 public:
  std::vector<VipStoreData> data_cache;

  const VipStoreData* GetDataByID(int id) const;
  std::vector<const VipStoreData*> GetDataListByType(VipType vtype) const;
  std::vector<const VipStoreData*> GetDataListByTypeAndMode(VipType vtype, RewardMode rmode) const;
};
BOOST_DESCRIBE_STRUCT(VipStoreConfig, (), (data_cache))

// ---- Tutorial ----------------------------------------------------------------------------------

// One tutorial step. `Target` and `IsGone` are set at run time on the shared row.
struct GuideInfoData {
  int ID = 0;        // step number within its guide
  std::string Name;  // guide name: a GuideModuleName member or a screen name
  int TextTipID = 10136;
  float DelayNext = 2;  // seconds before the highlight shows
  bool IsShowHand = true;
  bool IsArea = true;
  Vec2 HandPosPercent{0.5f, 0.5f};  // hand position as fractions of the target's size
  GuideType GuideTp = GuideType::Click;
  std::any Target;  // the registered on-screen target, as the screen's handle; not stored
  bool IsGone = false;
};
BOOST_DESCRIBE_STRUCT(GuideInfoData, (),
                      (ID, Name, TextTipID, DelayNext, IsShowHand, IsArea, HandPosPercent, GuideTp,
                       IsGone))

class GuideConfig : public TableAsset {
 public:
  std::vector<GuideInfoData> data_cache;

  GuideInfoData* GetDataByNameNID(std::string_view name, int id);
  std::vector<GuideInfoData*> GetDataListByName(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(GuideConfig, (), (data_cache))

// ---- Tables that are never loaded --------------------------------------------------------------

struct BalloonData {
  ItemID _itemId = ItemID::SonyTV;
  float _itemReward = 0;
  int _itemWeight = 0;
};
BOOST_DESCRIBE_STRUCT(BalloonData, (), (_itemId, _itemReward, _itemWeight))

class BalloonConfig : public TableAsset {
 public:
  std::vector<BalloonData> data_cache;

  // One row, each with a chance in proportion to its weight; none when the weights sum to 0.
  const BalloonData* GetRandData() const;
};
BOOST_DESCRIBE_STRUCT(BalloonConfig, (), (data_cache))

struct SignData {
  int _signIndex = 0;
  std::string _signName;
  int _signStyleType = 0;
  ItemID _signRewardType = ItemID::SonyTV;
  int _signRewardNum = 0;
};
BOOST_DESCRIBE_STRUCT(SignData, (),
                      (_signIndex, _signName, _signStyleType, _signRewardType, _signRewardNum))

class SignConfig : public TableAsset {
 public:
  std::vector<SignData> data_cache;
};
BOOST_DESCRIBE_STRUCT(SignConfig, (), (data_cache))

}  // namespace hemline::game
