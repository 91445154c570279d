#pragma once
// The daily-task screen: the three tasks of the day, the chest and a countdown to midnight.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/time/timer_scheduler.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"
#include "game/data/saved_records.h"

namespace hemline::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hemline::engine

namespace hemline::game {

struct EveryTaskData;
struct EveryTaskRewardData;
class EveryTaskConfig;

// One task row.
class TaskItem : public ViewBase {
 public:
  static constexpr float kLightTurnSeconds = 8;

  engine::Handle<engine::Text> text_Des;
  engine::Handle<engine::Text> text_Num;
  engine::Handle<engine::Text> text_Btn;
  engine::Handle<engine::Text> text_Fill;
  engine::Handle<engine::Image> img_Fill;
  engine::Handle<engine::Image> img_Board;
  engine::Handle<engine::Button> btnClick;         // claim
  engine::Handle<engine::Button> btnAD;            // finish by a rewarded advert
  engine::Handle<engine::GameObject> btnComplete;  // the claimed mark
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::GameObject> imgIconLight;
  // Sprites: currency icons 0 cash, 1 diamond; claim button 0 for cash, 1 otherwise.
  std::vector<std::string> sprite_currencyicons{"item_cash", "item_diamond"};
  std::vector<std::string> sprite_button{"ui_btn_mint", "ui_btn_sky"};
  std::string sprite_graybtn = "ui_btn_grey";
  engine::Color colr_claim{1, 1, 1, 1};

  // The task this row shows (a copy), and its rows. A press acts on the task of that kind in the
  // current day's record, and only when it is still in the state the row shows.
  std::optional<EveryTask> storagedata;
  const EveryTaskData* taskdata = nullptr;
  const EveryTaskRewardData* rewarddata = nullptr;
  EveryTaskConfig* taskconfig = nullptr;

  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void Close() override;

  void Fresh(const EveryTask& task);
  void OnClickClaim();
  void OnClickAD();

 private:
  void ShowButtons(TaskStatu statu, bool cash);
  bool AdPending_ = false;

 public:
  BOOST_DESCRIBE_CLASS(TaskItem, (ViewBase),
                       (text_Des, text_Num, text_Btn, text_Fill, img_Fill, img_Board, btnClick,
                        btnAD, btnComplete, imgIcon, imgIconLight, colr_claim),
                       (), ())
};

class TaskView : public ViewBase {
 public:
  static constexpr float kLightPulseScale = 1.3f;
  static constexpr float kLightPulseSeconds = 2;

  engine::Handle<engine::GameObject> imgLight;
  engine::Handle<engine::Button> btnClick;
  engine::Handle<engine::Image> img_Fill;
  engine::Handle<engine::Text> text_fill;
  engine::Handle<engine::Text> text_Num;
  engine::Handle<engine::Text> text_Claim;
  engine::Handle<engine::GameObject> btnComplete;
  engine::Handle<engine::GameObject> imgGiftOpen;
  engine::Handle<engine::GameObject> imgGiftClose;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Text> text_Time;
  PoolManager itemPool;
  engine::Handle<engine::GameObject> itemTemplate;
  engine::Handle<engine::GameObject> itemParent;
  std::vector<engine::Handle<TaskItem>> itemCache;
  std::optional<EveryTaskStorage> taskdata;
  EveryTaskConfig* taskconfig = nullptr;

  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void Close() override;

  void FreshTaskItem();
  void FreshTaskTime();
  void OnClickChest();
  void OnTotalReward(ItemID id, int count);

 private:
  // One row per task of the current record, made again when the count changes.
  void BindRows();
  void FreshChest();
  engine::TimerId timer_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(TaskView, (ViewBase),
                       (imgLight, btnClick, img_Fill, text_fill, text_Num, text_Claim, btnComplete,
                        imgGiftOpen, imgGiftClose, btnClose, text_Time, itemTemplate, itemParent),
                       (), ())
};

}  // namespace hemline::game
