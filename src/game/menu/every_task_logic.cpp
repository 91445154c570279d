#include "game/menu/every_task_logic.h"

namespace hemline::game {

namespace {
std::optional<EveryTaskStorage> g_record;
}

void EveryTaskLogic::ResetEveryTask() {}
std::optional<EveryTaskStorage>& EveryTaskLogic::GetEveryTask() { return g_record; }
int EveryTaskLogic::MaxTaskCount() { return 3; }
void EveryTaskLogic::AddTaskProgress(EveryTaskID, int) {}
void EveryTaskLogic::CleanTask(EveryTaskID) {}
void EveryTaskLogic::CompleteTask(EveryTaskID) {}
void EveryTaskLogic::SetTaskStatu(EveryTaskID, TaskStatu) {}
void EveryTaskLogic::AddTaskTotalProgress(int) {}
void EveryTaskLogic::SetTaskTotalStatu(TaskStatu) {}
bool EveryTaskLogic::ClaimTask(EveryTaskID) { return false; }
bool EveryTaskLogic::ClaimChest() { return false; }
void EveryTaskLogic::Begin() { g_record.reset(); }

}  // namespace hemline::game
