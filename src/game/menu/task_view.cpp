#include "game/menu/task_view.h"

namespace hemline::game {

void TaskItem::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void TaskItem::RegisterButtons() {}
void TaskItem::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void TaskItem::Close() { ViewBase::Close(); }
void TaskItem::Fresh(const EveryTask&, int) {}
void TaskItem::OnClickClaim() {}
void TaskItem::OnClickAD() {}

void TaskView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void TaskView::RegisterButtons() {}
void TaskView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void TaskView::Close() { ViewBase::Close(); }
void TaskView::FreshTaskItem() {}
void TaskView::FreshTaskTime() {}
void TaskView::OnClickChest() {}
void TaskView::OnTotalReward(ItemID, int) {}

}  // namespace hemline::game
