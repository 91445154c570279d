#pragma once
// Records that saved state holds: the player, the VIP state, the day's tasks, album photos with
// their stickers, online-reward set states and saved looks. Their stored text forms are fixed; see
// prefs_helper.h and Storage.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/app/view/view_data.h"
#include "game/data/basic_types.h"
#include "game/data/config_tables.h"
#include "game/data/enums.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

struct PlayerInfoData {
  std::string playerName;
  int playIconID = 1000;  // avatar number, from 1000
  int playerLv = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerInfoData, (), (playerName, playIconID, playerLv))

struct VipInfoData {
  int vipWatchADs = 0;                  // rewarded adverts counted toward the normal tier
  std::string normalVipOverdueTimeStr;  // the normal tier's expiry as a date text; empty for none
  bool hasGetNormalVipReward = false;
  bool isSuperVip = true;  // every player holds the super tier
  bool hasGetSuperVipReward = false;
};
BOOST_DESCRIBE_STRUCT(VipInfoData, (),
                      (vipWatchADs, normalVipOverdueTimeStr, hasGetNormalVipReward, isSuperVip,
                       hasGetSuperVipReward))

// One task of the day.
struct EveryTask {
  EveryTaskID taskid = EveryTaskID::钻石买衣服;
  int rewardid = 0;  // an EveryTaskRewardData key
  int taskprogress = 0;
  TaskStatu statu = TaskStatu::未完成;
};
BOOST_DESCRIBE_STRUCT(EveryTask, (), (taskid, rewardid, taskprogress, statu))

// The day's tasks and its chest.
struct EveryTaskStorage {
  EveryTaskRewardData totalreward;  // the chest's reward, held whole
  TaskStatu totalrewardstatu = TaskStatu::未完成;
  int totalrewardprogress = 0;       // tasks claimed
  std::vector<EveryTask> taskcache;  // in draw order
};
BOOST_DESCRIBE_STRUCT(EveryTaskStorage, (),
                      (totalreward, totalrewardstatu, totalrewardprogress, taskcache))

// One sticker placed on an album photo.
struct GoodsData {
  GoodsType goodsName = GoodsType::Sticker;
  int goodsValue = 0;  // the sticker's dress id
  Vec3 goodsPos;
  Vec3 goodsIconScale{1, 1, 1};
  float goodsItemScale = 1;
  float goodsRotate = 0;
  bool operator==(const GoodsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(GoodsData, (),
                      (goodsName, goodsValue, goodsPos, goodsIconScale, goodsItemScale,
                       goodsRotate))

class PhotoItem;
class RoleEdit;

// One album photo: the look, its stickers and the picture file. It is also what an album slot is
// opened with; a record with no look stands for an empty place.
struct PhotoItemData : ViewData {
  BodyIdMap dicBodyID;
  MaskSwitchMap dicMaskSwitch;
  std::vector<GoodsData> listDeco;
  std::string localPath;
  // Set by the album: what tapping the slot showing this photo does. Never stored.
  std::function<void(PhotoItem&)> clickedCallback;

  bool IsEmptySlot() const { return dicBodyID.empty(); }

  // "dictionary ^ stickers ^ masks ^ path".
  std::string ToJson() const;
};

// The state of one online-reward set.
struct OnlineRewardItemData {
  int ActID = 0;                 // the set id
  std::int64_t UnlockTime = -1;  // Unix seconds when the set's clock started; -1: never
  bool IsUnlock = false;

  // "ActID_UnlockTime_True" or "..._False".
  std::string ToJson() const;
};

// A saved look; also what a saved-role cell is opened with, whose owner hears through the
// callbacks (none of them is stored).
struct RoleEditData : ViewData {
  int ID = 0;
  std::string RoleName;
  RoleBodyData RoleData;
  // After a confirmed delete: whether the look was removed, and the cell.
  std::function<void(bool, RoleEdit&)> DeleteCallBack;
  std::function<void(RoleEdit&)> EditCallBack;
  std::function<void(RoleEdit&)> SwitchCallBack;

  RoleEditData() = default;
  RoleEditData(int id, std::string name, RoleBodyData look)
      : ID(id), RoleName(std::move(name)), RoleData(std::move(look)) {}
};

}  // namespace hemline::game
