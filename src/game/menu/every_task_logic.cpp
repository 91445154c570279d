/*
 * Keeps the day's task record in static state and moves each task, and then the chest, from
 * unfinished to claimable to claimed. ResetEveryTask loads or draws the record, progress calls
 * make tasks claimable, and a claim pays through Pay and writes its mark only in the credit
 * callback. Between those two moments the claiming flags block a second claim, and the day counter
 * lets a late callback recognise that its record has been replaced. Each claimed task adds one to
 * the chest's progress.
 */
#include "game/menu/every_task_logic.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/menu/menu_view.h"

namespace hemline::game {

namespace {

EveryTaskConfig* Table() { return Global::GetData<EveryTaskConfig>(); }

void LogNoRecord(EveryTaskID taskid) {
  engine::log::Error("StorageData--->ID:{} is null!", serial::EnumName(taskid));
}

// Without a menu (tests, or a screen that outlived it) the reward is credited at once.
void PayThroughMenu(ItemID id, int count, std::function<void()> onCredited) {
  MenuView* menu = Global::VM ? Global::VM->GetView<MenuView>() : nullptr;
  if (menu) {
    menu->ShowFlyReward(static_cast<int>(id), count, nullptr, std::move(onCredited), nullptr);
    return;
  }
  // The credit comes before the callback, which marks and saves the claim, so both happen within
  // this one call.
  if (id == ItemID::Cash || id == ItemID::Diamond) Storage::Add_Item<int>(id, count);
  if (onCredited) onCredited();
}

}  // namespace

void EveryTaskLogic::Begin() {
  storageData.reset();
  day_ = 0;
  claiming_.clear();
  claiming_chest_ = false;
  payer_ = nullptr;
}

void EveryTaskLogic::SetPayer(Payer payer) { payer_ = std::move(payer); }

void EveryTaskLogic::ResetEveryTask() {
  storageData = Storage::LoadEveryTask();
  // Counts up for a loaded record as well as a drawn one, which makes callbacks of rewards still
  // in flight stale; their claiming flags are dropped here too.
  ++day_;
  claiming_.clear();
  claiming_chest_ = false;
  if (!storageData) {
    EveryTaskConfig* table = Table();
    const EveryTaskRewardData* total = table ? table->RandTotalReward() : nullptr;
    std::vector<const EveryTaskData*> tasks;
    std::vector<const EveryTaskRewardData*> rewards;
    if (table) {
      tasks = table->RandTasks();
      rewards = table->RandRewards();
    }
    if (!total || tasks.size() < EveryTaskConfig::MAX_TASK_NUM ||
        rewards.size() < EveryTaskConfig::MAX_TASK_NUM) {
      // A table too small for a day draws nothing rather than a day that can never be finished.
      engine::log::Error("EveryTaskConfig holds too few tasks or rewards for a day");
      // Listeners are told even though no record exists, so they must cope with an empty
      // GetEveryTask.
      EventHub::FreshEveryTask.Raise();
      return;
    }
    EveryTaskStorage record;
    record.totalreward = *total;
    for (int i = 0; i < EveryTaskConfig::MAX_TASK_NUM; ++i) {
      // Tasks and rewards are drawn separately and paired by position; the record keeps only their
      // ids, and the rows are looked up again when needed.
      record.taskcache.push_back(
          EveryTask{tasks[i]->taskdid, rewards[i]->rewardid, 0, TaskStatu::未完成});
    }
    storageData = std::move(record);
    Storage::SaveEveryTask(storageData);
  }
  EventHub::FreshEveryTask.Raise();
}

std::optional<EveryTaskStorage>& EveryTaskLogic::GetEveryTask() { return storageData; }

int EveryTaskLogic::MaxTaskCount() { return EveryTaskConfig::MAX_TASK_NUM; }

int EveryTaskLogic::Day() { return day_; }

const EveryTaskData* EveryTaskLogic::TaskRow(EveryTaskID taskid) {
  EveryTaskConfig* table = Table();
  return table ? table->GetTaskData(taskid) : nullptr;
}

const EveryTaskRewardData* EveryTaskLogic::RewardRow(int rewardid) {
  EveryTaskConfig* table = Table();
  return table ? table->GetRewardData(rewardid) : nullptr;
}

// The pointer leads into the record's own list, so it must not be kept across a ResetEveryTask or
// Begin.
EveryTask* EveryTaskLogic::FindTask(EveryTaskID taskid) {
  if (!storageData) return nullptr;
  for (EveryTask& task : storageData->taskcache)
    if (task.taskid == taskid) return &task;
  return nullptr;
}

void EveryTaskLogic::SaveAndRaise() {
  Storage::SaveEveryTask(storageData);
  EventHub::FreshEveryTask.Raise();
}

void EveryTaskLogic::AddTaskProgress(EveryTaskID taskid, int progress) {
  if (!storageData) {
    LogNoRecord(taskid);
    return;
  }
  EveryTask* task = FindTask(taskid);
  if (!task || task->statu != TaskStatu::未完成) return;
  // A negative amount can lower progress but not below zero: 1 with -5 added gives 0.
  task->taskprogress = std::max(task->taskprogress + progress, 0);
  const EveryTaskData* row = TaskRow(taskid);
  // Progress is capped at the condition: with a condition of 3, going from 2 by 2 gives 4, stored
  // as 3, and the task becomes claimable. Without a table row it only accumulates.
  if (row && task->taskprogress >= row->condition) {
    task->taskprogress = row->condition;
    task->statu = TaskStatu::未领取;
  }
  SaveAndRaise();
}

void EveryTaskLogic::CleanTask(EveryTaskID taskid) {
  if (!storageData) {
    LogNoRecord(taskid);
    return;
  }
  EveryTask* task = FindTask(taskid);
  // Only an unfinished task is set back, so a reward already earned stays claimable.
  if (task && task->statu == TaskStatu::未完成) task->taskprogress = 0;
  SaveAndRaise();
}

void EveryTaskLogic::CompleteTask(EveryTaskID taskid) {
  if (!storageData) return;
  EveryTask* task = FindTask(taskid);
  if (task && task->statu == TaskStatu::未完成) {
    const EveryTaskData* row = TaskRow(taskid);
    // A missing row leaves the progress number as it is, but the task still becomes claimable.
    task->taskprogress = row ? row->condition : task->taskprogress;
    task->statu = TaskStatu::未领取;
  }
  SaveAndRaise();
}

void EveryTaskLogic::SetTaskStatu(EveryTaskID taskid, TaskStatu statu) {
  if (!storageData) return;
  if (EveryTask* task = FindTask(taskid)) {
    task->statu = statu;
    // The task's mark is set first because this call already saves and raises, so that save holds
    // both the mark and the chest's progress. Every call with the claimed status counts, so pass
    // it once per task, as ClaimTask does.
    if (statu == TaskStatu::已领取) AddTaskTotalProgress(1);
  }
  SaveAndRaise();
}

void EveryTaskLogic::AddTaskTotalProgress(int progress) {
  if (!storageData) return;
  if (storageData->totalrewardstatu == TaskStatu::未完成) {
    const int tasks = static_cast<int>(storageData->taskcache.size());
    storageData->totalrewardprogress += progress;
    // With three tasks in the record, the third claim brings progress to 3 and makes the chest
    // claimable; later additions are ignored because the chest is no longer unfinished.
    if (storageData->totalrewardprogress >= tasks) {
      storageData->totalrewardprogress = tasks;
      storageData->totalrewardstatu = TaskStatu::未领取;
    }
  }
  SaveAndRaise();
}

void EveryTaskLogic::SetTaskTotalStatu(TaskStatu statu) {
  if (!storageData) return;
  storageData->totalrewardstatu = statu;
  SaveAndRaise();
}

void EveryTaskLogic::Pay(ItemID id, int count, std::function<void()> onCredited) {
  if (payer_) {
    payer_(id, count, std::move(onCredited));
  } else {
    PayThroughMenu(id, count, std::move(onCredited));
  }
}

bool EveryTaskLogic::ClaimTask(EveryTaskID taskid) {
  EveryTask* task = FindTask(taskid);
  if (!task || task->statu != TaskStatu::未领取 || claiming_.contains(taskid)) return false;
  const EveryTaskRewardData* reward = RewardRow(task->rewardid);
  if (!reward) return false;
  // Must precede Pay, which may run the callback before it returns when there is no menu; inserted
  // afterwards, the flag would never be erased by it.
  claiming_.insert(taskid);
  const int day = day_;
  Pay(reward->rewarditem, reward->rewardnum, [taskid, day] {
    // A day that rolled over while the reward flew keeps the reward but marks nothing new.
    if (day != day_) return;
    claiming_.erase(taskid);
    SetTaskStatu(taskid, TaskStatu::已领取);
  });
  // Redraws listeners while the reward is in flight, when IsClaiming is true but the saved status
  // is still claimable.
  EventHub::FreshEveryTask.Raise();
  return true;
}

bool EveryTaskLogic::ClaimChest() {
  if (!storageData || storageData->totalrewardstatu != TaskStatu::未领取 || claiming_chest_)
    return false;
  // Set before Pay for the same reason as in ClaimTask: the callback that clears it may run at
  // once.
  claiming_chest_ = true;
  const int day = day_;
  const EveryTaskRewardData reward = storageData->totalreward;
  Pay(reward.rewarditem, reward.rewardnum, [day] {
    if (day != day_) return;
    claiming_chest_ = false;
    SetTaskTotalStatu(TaskStatu::已领取);
  });
  EventHub::FreshEveryTask.Raise();
  return true;
}

bool EveryTaskLogic::IsClaiming(EveryTaskID taskid) { return claiming_.contains(taskid); }

bool EveryTaskLogic::IsClaimingChest() { return claiming_chest_; }

}  // namespace hemline::game
