#pragma once
// The VIP screen: the normal tier, earned by twenty rewarded adverts and then held for three days,
// and the super tier, which every player holds. Each tier lists its rewards and has one claim
// button; the normal tier also shows its advert progress and the time it has left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"
#include "game/data/saved_records.h"

namespace hemline::game {

// Where a tier's bar stands; "Stute" means state.
enum class VipStute : int {
  AccumulateADs = 0,    // collecting adverts
  UnClaimedVip = 1,     // twenty adverts reached: the tier can be started
  UnClaimedReward = 2,  // tier held, today's reward not taken
  ClaimedReward = 3,    // today's reward taken
};

struct RewardItemData : ViewData {
  int index = 0;   // row number within its list
  int itemID = 0;  // a VipStoreData ID
};

// One row of a tier's reward list.
class RewardItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  engine::Handle<engine::GameObject> imgBarbg;  // the stripe of odd rows
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> txtContent;
  std::shared_ptr<RewardItemData> _reward_data;

 public:
  BOOST_DESCRIBE_CLASS(RewardItem, (ViewBase), (imgBarbg, imgIcon, txtContent), (), ())
};

class VipStoreView : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;
  // Pays at once every reward row still waiting for its turn.
  void Close() override;

  // Reads the record, resets the daily claims on a new day and redraws both bars.
  void OnFreshInfo();
  // Pays the rows of one tier and mode, row i after i x 3 s, and saves them as owed until each
  // is credited.
  void OnClaimReward(VipType vtype, RewardMode mode);
  // Pays every row still waiting, now (also run when the game quits).
  void PayPendingRewards();

  // Normal tier.
  engine::Handle<engine::GameObject> goVip;
  engine::Handle<engine::Image> imgVipName;
  engine::Handle<engine::GameObject> goVipItemList;
  engine::Handle<engine::Button> btnVipBar;
  engine::Handle<engine::GameObject> goAdPerBarbg;
  engine::Handle<engine::Image> imgAdPerBar;
  engine::Handle<engine::Text> txtAdPer;
  engine::Handle<engine::Text> txtAdName;
  engine::Handle<engine::Text> txtAdDesc;
  engine::Handle<engine::Text> txtVipTime;
  engine::Handle<engine::GameObject> goVipDot;
  // Super tier.
  engine::Handle<engine::GameObject> goSuperVip;
  engine::Handle<engine::Image> imgSuperVipName;
  engine::Handle<engine::GameObject> goSuperVipItemList;
  engine::Handle<engine::Button> btnGet;
  engine::Handle<engine::Image> imgGet;
  engine::Handle<engine::Text> txtGet;
  engine::Handle<engine::Text> TxtGet0;
  engine::Handle<engine::Text> TxtGet1;
  engine::Handle<engine::Text> txtSuperVipDesc;
  engine::Handle<engine::GameObject> goSuperDot;
  engine::Handle<engine::GameObject> ImgSellFlag;
  engine::Handle<engine::GameObject> bottomRect;  // the layout rect hidden on opening
  engine::Handle<engine::Button> btnADTest;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::GameObject> rewardItemTemplate;
  std::string sprPurpleBtn;  // sprite addresses of the super claim button: open, taken
  std::string sprBlueBtn;
  engine::Color colorVipBtnName0{1, 1, 1, 1};  // the bar's label while collecting
  engine::Color colorVipBtnName1{1, 1, 1, 1};  // the bar's label once it can be pressed

  PoolManager rewarditempool;
  VipStute _normal_vip_stute = VipStute::AccumulateADs;
  VipStute _super_vip_stute = VipStute::ClaimedReward;
  VipInfoData _vip_info;

 protected:
  // The game is quitting: rows still waiting are credited at once, since no flight can land now.
  void OnDestroy() override;

 private:
  void OnClickVipBar();
  void OnClickGet();
  void FillRows(VipType vtype, engine::GameObject& parent);
  void UpdateTimes();
  void FreshNormalBar();
  void FreshSuperBar();
  void PayRow(ItemID item, int count);

  struct PendingReward {
    int key = 0;
    engine::TimerId timer = 0;
    ItemID item = ItemID::Cash;
    int count = 0;
  };
  std::vector<PendingReward> pending_;
  int nextPending_ = 0;
  engine::TimerId countdown_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(VipStoreView, (ViewBase),
                       (goVip, imgVipName, goVipItemList, btnVipBar, goAdPerBarbg, imgAdPerBar,
                        txtAdPer, txtAdName, txtAdDesc, txtVipTime, goVipDot, goSuperVip,
                        imgSuperVipName, goSuperVipItemList, btnGet, imgGet, txtGet, TxtGet0,
                        TxtGet1, txtSuperVipDesc, goSuperDot, ImgSellFlag, bottomRect, btnADTest,
                        btnClose, rewardItemTemplate, sprPurpleBtn, sprBlueBtn, colorVipBtnName0,
                        colorVipBtnName1),
                       (), ())
};

}  // namespace hemline::game
