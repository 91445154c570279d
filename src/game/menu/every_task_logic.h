#pragma once
// The daily tasks: three tasks drawn each day with a reward each, and a chest that opens once all
// three are claimed. The rest of the game reports progress through AddTaskProgress. Every change
// is saved at once and raises EventHub::FreshEveryTask.

#include <optional>

#include "game/data/enums.h"
#include "game/data/saved_records.h"

namespace hemline::game {

class EveryTaskConfig;

class EveryTaskLogic {
 public:
  // Loads the day's record, or draws a new one when none is saved.
  static void ResetEveryTask();
  // The current day's record; none before one is loaded or drawn.
  static std::optional<EveryTaskStorage>& GetEveryTask();
  static int MaxTaskCount();

  static void AddTaskProgress(EveryTaskID taskid, int progress);
  static void CleanTask(EveryTaskID taskid);
  static void CompleteTask(EveryTaskID taskid);
  static void SetTaskStatu(EveryTaskID taskid, TaskStatu statu);
  static void AddTaskTotalProgress(int progress);
  static void SetTaskTotalStatu(TaskStatu statu);

  // Marks a task claimed and credits its reward in one save, so that neither is kept without
  // the other. False when the task is not ready to claim.
  static bool ClaimTask(EveryTaskID taskid);
  // Marks the chest claimed and credits it in one save. False when it is not ready.
  static bool ClaimChest();

  // Forgets the instance, for a new launch.
  static void Begin();

 private:
  EveryTaskLogic();
  static EveryTaskLogic& Instance();
  static EveryTask* FindTask(EveryTaskID taskid);
  static void SaveAndRaise();

  EveryTaskConfig* everyTaskConfig = nullptr;
  std::optional<EveryTaskStorage> storageData;
};

}  // namespace hemline::game
