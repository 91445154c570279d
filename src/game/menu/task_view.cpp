/*
 * Shows the daily tasks as pooled rows, with a chest for overall progress and a countdown to the
 * next reset. EveryTaskLogic holds the record: the buttons ask it to claim or complete, and the
 * FreshEveryTask event runs FreshTaskItem, which reads the record again, matches the rows to it
 * and redraws rows and chest. A one-second timer drives the countdown and resets the tasks in
 * Storage once no time is left. A reward still in flight is drawn as claimed although the record
 * does not say so yet.
 */
#include "game/menu/task_view.h"

#include "engine/anim/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/utils.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/menu/every_task_logic.h"
#include "game/menu/menu_view.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr engine::Color kWaitingText{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kChestWaiting{0.5f, 0.5f, 0.5f, 1};
constexpr float kClaimRaised = 25;  // the claim button sits higher while the advert button shows
constexpr int kCountdownParts = 3;  // hours, minutes, seconds
constexpr const char* kAdReason = "看广告完成任务";

std::string LanguageText(const std::string& id) {
  const auto* texts = Global::GetData<LanguageConfig>();
  return texts ? texts->Get_Text(id) : std::string("NA");
}

void SetClaimY(engine::Button& button, float y) {
  if (auto* rect = button.gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// What a row shows for a task: a claim that is flying shows as claimed already.
TaskStatu ShownStatu(const EveryTask& task) {
  if (task.statu == TaskStatu::未领取 && EveryTaskLogic::IsClaiming(task.taskid))
    return TaskStatu::已领取;
  return task.statu;
}

}  // namespace

// ---- One task row ----

void TaskItem::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  // ShowButtons recolours this text later, so the claim colour has to be read before the first
  // Fresh. It is used again for rows that pay cash.
  if (text_Btn) colr_claim = text_Btn->GetColor();
  taskconfig = Global::GetData<EveryTaskConfig>();
}

void TaskItem::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClickClaim(); });
  if (btnAD)
    ButtonExtension::AddListener(
        *btnAD, [this] { OnClickAD(); }, true);
}

void TaskItem::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  if (imgIconLight) {
    // The spin loops without end, so an earlier one is killed and the angle reset before a new one
    // starts; otherwise a reopened row would carry two. A turn of -360 ends at the angle it began
    // with, so the restart shows no jump.
    engine::Tweens::Kill(*imgIconLight);
    imgIconLight->transform().SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::Rotate(imgIconLight->transform(), {0, 0, -360}, kLightTurnSeconds,
                           engine::RotateMode::kFastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::kRestart);
  }
}

void TaskItem::Close() {
  if (imgIconLight) engine::Tweens::Kill(*imgIconLight);
  ViewBase::Close();
}

void TaskItem::Fresh(const EveryTask& task) {
  // The click handlers judge by this state, so a press acts on the task the row was last given.
  storagedata = task;
  taskdata = EveryTaskLogic::TaskRow(task.taskid);
  rewarddata = EveryTaskLogic::RewardRow(task.rewardid);
  // The floor of 1 keeps the fill division below valid when the row is missing or its condition is
  // 0. Progress 2 of condition 5 shows "2/5" and fills 0.4; a missing task row shows "NA" as its
  // description.
  const int condition = taskdata ? std::max(taskdata->condition, 1) : 1;
  if (text_Des) text_Des->SetText(taskdata ? LanguageText(taskdata->taskname) : "NA");
  if (text_Num) text_Num->SetText("+" + std::to_string(rewarddata ? rewarddata->rewardnum : 0));
  if (text_Fill)
    text_Fill->SetText(std::to_string(task.taskprogress) + "/" + std::to_string(condition));
  if (img_Fill) img_Fill->SetFillAmount(static_cast<float>(task.taskprogress) / condition);
  const bool cash = rewarddata && rewarddata->rewarditem == ItemID::Cash;
  ShowButtons(ShownStatu(task), cash);
  if (imgIcon && rewarddata &&
      (rewarddata->rewarditem == ItemID::Cash || rewarddata->rewarditem == ItemID::Diamond)) {
    const int icon = rewarddata->rewarditem == ItemID::Diamond ? 1 : 0;
    if (icon < static_cast<int>(sprite_currencyicons.size()))
      imgIcon->SetSprite(sprite_currencyicons[icon]);
  }
  if (imgIcon) imgIcon->SetNativeSize();
}

// Rows are refreshed over and over, so each state sets the claim button, the advert button and the
// completed mark, leaving nothing over from the state before. Unfinished shows a grey, raised
// claim button with the advert button; claimable puts the claim button at height 0 with the advert
// button hidden; claimed hides both and shows the mark.
void TaskItem::ShowButtons(TaskStatu statu, bool cash) {
  if (!btnClick) return;
  auto grey = [this] {
    btnClick->SetInteractable(false);
    if (auto* face = btnClick->gameObject().GetComponent<engine::Image>())
      face->SetSprite(sprite_graybtn);
    if (text_Btn) text_Btn->SetColor(kWaitingText);
    SetClaimY(*btnClick, kClaimRaised);
  };
  switch (statu) {
    case TaskStatu::未完成:
      btnClick->gameObject().SetActive(true);
      grey();
      if (btnAD) btnAD->gameObject().SetActive(true);
      if (btnComplete) btnComplete->SetActive(false);
      break;
    case TaskStatu::未领取: {
      btnClick->gameObject().SetActive(true);
      btnClick->SetInteractable(true);
      const std::size_t face_index = cash ? 0 : 1;
      if (auto* face = btnClick->gameObject().GetComponent<engine::Image>();
          face && face_index < sprite_button.size())
        face->SetSprite(sprite_button[face_index]);
      if (text_Btn) text_Btn->SetColor(cash ? colr_claim : kWhite);
      if (btnAD) btnAD->gameObject().SetActive(false);
      if (btnComplete) btnComplete->SetActive(false);
      SetClaimY(*btnClick, 0);
      break;
    }
    case TaskStatu::已领取:
      grey();
      btnClick->gameObject().SetActive(false);
      if (btnAD) btnAD->gameObject().SetActive(false);
      if (btnComplete) btnComplete->SetActive(true);
      break;
  }
}

void TaskItem::OnClickClaim() {
  if (!storagedata || storagedata->statu != TaskStatu::未领取) return;
  // A refused claim ends here, so the SDK is told only about claims that were accepted.
  if (!EveryTaskLogic::ClaimTask(storagedata->taskid)) return;
  if (Global::SDK) Global::SDK->Dailytask();
}

void TaskItem::OnClickAD() {
  if (!storagedata || storagedata->statu != TaskStatu::未完成 || AdPending_) return;
  const EveryTaskID taskid = storagedata->taskid;
  // The task and the day are fixed at the press, because the row may be bound to another task
  // before the advert ends.
  const int day = EveryTaskLogic::Day();
  auto done = [taskid, day](bool watched) {
    // A day that rolled over while the advert played finishes nothing of the new day.
    if (watched && day == EveryTaskLogic::Day()) EveryTaskLogic::CompleteTask(taskid);
  };
  if (!Global::SDK) return;
  engine::Handle<TaskItem> self(*this);
  // Set before ShowReward, so that a callback running inside that call leaves the flag false
  // instead of stuck at true. It is also set after the SDK check, which would otherwise return
  // with the flag on.
  AdPending_ = true;
  Global::SDK->ShowReward(
      [self, done](bool watched) {
        // The row may be gone when the advert ends, so it is reached through the handle; done
        // needs no row and completes the task either way.
        if (self) self->AdPending_ = false;
        done(watched);
      },
      kAdReason);
}

// ---- The task screen ----

void TaskView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  taskconfig = Global::GetData<EveryTaskConfig>();
  // A repeated Init keeps the pool it has already built.
  if (!itemPool.m_Prefab) itemPool = PoolManager(itemTemplate, itemParent);
  itemCache.clear();
  EventHub::FreshEveryTask.Set(id(), [this] { FreshTaskItem(); });
}

void TaskView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClickChest(); });
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { Close(); });
}

void TaskView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  itemPool.Clear();
  // With the cache emptied, BindRows cannot take its early return on a matching count, so each
  // opening takes its rows from the pool again.
  itemCache.clear();
  taskdata = EveryTaskLogic::GetEveryTask();
  BindRows();
  if (!timer_ || !engine::Timers::IsPending(timer_)) {
    // Runs before FreshTaskItem, so a day that ended while the screen was closed is reset first
    // and the rows are filled from the record after it.
    FreshTaskTime();
    timer_ = engine::Timers::Every(
        id(), 1.0, [this] { FreshTaskTime(); }, engine::TimerClock::kUnscaled);
  }
  FreshTaskItem();
  if (btnClose) btnClose->gameObject().SetActive(false);
}

void TaskView::Close() {
  ViewBase::Close();
  if (timer_) engine::Timers::Cancel(timer_);
  timer_ = 0;
}

void TaskView::BindRows() {
  const std::size_t tasks = taskdata ? taskdata->taskcache.size() : 0;
  // Rows are kept while their number fits, since FreshTaskItem fills them again anyway. Going from
  // 5 tasks to 6 returns all five rows to the pool and takes six.
  if (itemCache.size() == tasks) return;
  itemPool.Clear();
  itemCache.clear();
  for (std::size_t i = 0; i < tasks; ++i) {
    if (TaskItem* row = itemPool.Get<TaskItem>(nullptr)) itemCache.push_back(*row);
  }
}

void TaskView::FreshTaskItem() {
  // The event can arrive while the screen is closed; it is dropped then, because Open refreshes in
  // any case.
  if (GetStatu() != ViewStatu::开启) return;
  // Always the current record: when the day rolls over while the screen is open, every row is
  // bound to the new day's task in the same frame, so no press reaches a task of the old day.
  taskdata = EveryTaskLogic::GetEveryTask();
  BindRows();
  for (std::size_t i = 0; i < itemCache.size(); ++i) {
    if (itemCache[i] && taskdata && i < taskdata->taskcache.size())
      itemCache[i]->Fresh(taskdata->taskcache[i]);
  }
  FreshChest();
}

void TaskView::FreshChest() {
  if (!taskdata) return;
  const int tasks = EveryTaskLogic::MaxTaskCount();
  const int progress = taskdata->totalrewardprogress;
  TaskStatu statu = taskdata->totalrewardstatu;
  if (statu == TaskStatu::未领取 && EveryTaskLogic::IsClaimingChest()) statu = TaskStatu::已领取;
  if (text_fill) text_fill->SetText(std::to_string(progress) + "/" + std::to_string(tasks));
  if (img_Fill) img_Fill->SetFillAmount(static_cast<float>(progress) / tasks);
  if (text_Num) text_Num->SetText(std::to_string(taskdata->totalreward.rewardnum));
  // Only the claimable state makes the chest pressable and lights it. Unfinished keeps the button
  // visible but disabled, and claimed hides it and swaps the closed gift for the open one. With
  // progress 3 of 4 the bar shows "3/4" and fills 0.75.
  const bool ready = statu == TaskStatu::未领取;
  if (btnClick) {
    btnClick->gameObject().SetActive(statu != TaskStatu::已领取);
    btnClick->SetInteractable(ready);
    btnClick->SetEnabled(ready);
  }
  if (btnComplete) btnComplete->SetActive(statu == TaskStatu::已领取);
  if (text_Claim) text_Claim->SetColor(ready ? kWhite : kChestWaiting);
  if (imgGiftClose) imgGiftClose->SetActive(statu != TaskStatu::已领取);
  if (imgGiftOpen) imgGiftOpen->SetActive(statu == TaskStatu::已领取);
  if (imgLight) {
    // Each refresh comes through here, so the running pulse is killed and the scale put back to 1
    // before another starts; otherwise pulses would pile up or begin from a half-grown size.
    engine::Tweens::Kill(*imgLight);
    imgLight->transform().SetLocalScale({1, 1, 1});
    imgLight->SetActive(ready);
    if (ready) {
      engine::Tweens::Scale(imgLight->transform(), kLightPulseScale, kLightPulseSeconds)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::kYoyo);
    }
  }
}

void TaskView::FreshTaskTime() {
  const std::string stored = Storage::Every_Task_Time();
  const auto midnight = Utils::ParseDateText(stored);
  std::optional<std::string> left;
  if (midnight) left = Utils::Offset_Time(Utils::GetNowTime(), *midnight, kCountdownParts);
  if (left) {
    if (text_Time) text_Time->SetText(*left);
    return;
  }
  // Reached when the stored time does not parse or Offset_Time finds nothing left. The new end
  // time is read back from Storage, so the next countdown shows at once instead of a second later.
  Storage::Reset_Every_Task();
  if (const auto next = Utils::ParseDateText(Storage::Every_Task_Time())) {
    if (auto text = Utils::Offset_Time(Utils::GetNowTime(), *next, kCountdownParts); text_Time)
      text_Time->SetText(text.value_or(""));
  }
}

void TaskView::OnClickChest() {
  if (!taskdata || taskdata->totalrewardstatu != TaskStatu::未领取) return;
  // Copied before the claim, so the pop-up shows the reward that was claimed even if ClaimChest
  // changes the record.
  const EveryTaskRewardData reward = taskdata->totalreward;
  if (!EveryTaskLogic::ClaimChest()) return;
  screen_links::PushRewardItem(reward.rewarditem, reward.rewardnum);
  if (Global::SDK) Global::SDK->DailyReward();
}

void TaskView::OnTotalReward(ItemID id, int count) {
  // The pop-up only displays the reward; the credit comes from the flight below, which starts at
  // the bar's parent because start is null.
  screen_links::PushRewardItem(id, count);
  if (MenuView* menu = MenuView::Instance())
    menu->ShowFlyReward(static_cast<int>(id), count, nullptr, nullptr);
}

}  // namespace hemline::game
