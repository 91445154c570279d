#pragma once
// The daily tasks: three tasks drawn each day with a reward each, and a chest that opens once all
// three are claimed. The rest of the game reports progress through AddTaskProgress. Every change
// is saved at once and raises EventHub::FreshEveryTask.

#include <functional>
#include <optional>
#include <set>

#include "game/data/enums.h"
#include "game/data/saved_records.h"

namespace hemline::game {

class EveryTaskConfig;
struct EveryTaskData;
struct EveryTaskRewardData;

class EveryTaskLogic {
 public:
  // Loads the day's record, or draws a new one when none is saved.
  static void ResetEveryTask();
  // The current day's record; none before one is loaded or drawn.
  static std::optional<EveryTaskStorage>& GetEveryTask();
  static int MaxTaskCount();
  // Counts the records loaded or drawn so far, so a screen can tell the day has rolled over.
  static int Day();

  static void AddTaskProgress(EveryTaskID taskid, int progress);
  static void CleanTask(EveryTaskID taskid);
  static void CompleteTask(EveryTaskID taskid);
  static void SetTaskStatu(EveryTaskID taskid, TaskStatu statu);
  static void AddTaskTotalProgress(int progress);
  static void SetTaskTotalStatu(TaskStatu statu);

  // Claims a finished task: flies its reward to the top bar, and marks the task claimed in the
  // same save that credits the reward, so a reward is never kept without its mark or lost with
  // it. False when the task is not ready, or its reward is already on its way.
  static bool ClaimTask(EveryTaskID taskid);
  // The same for the chest once all three tasks are claimed.
  static bool ClaimChest();
  // Whether a claim of that task (or of the chest) is flying now; it shows as claimed meanwhile.
  static bool IsClaiming(EveryTaskID taskid);
  static bool IsClaimingChest();

  // The table rows behind a task of the day; none without the table or the row.
  static const EveryTaskData* TaskRow(EveryTaskID taskid);
  static const EveryTaskRewardData* RewardRow(int rewardid);

  // How a claimed reward is paid: by default the main menu's reward flight. `onCredited` must
  // run in the frame that credits the reward.
  using Payer = std::function<void(ItemID id, int count, std::function<void()> onCredited)>;
  static void SetPayer(Payer payer);

  // Forgets the day, for a new launch.
  static void Begin();

 private:
  static EveryTask* FindTask(EveryTaskID taskid);
  static void SaveAndRaise();
  static void Pay(ItemID id, int count, std::function<void()> onCredited);

  static inline std::optional<EveryTaskStorage> storageData;
  static inline int day_ = 0;
  static inline std::set<EveryTaskID> claiming_;
  static inline bool claiming_chest_ = false;
  static inline Payer payer_;
};

}  // namespace hemline::game
