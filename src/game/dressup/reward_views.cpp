#include "game/dressup/reward_views.h"

#include "game/studio/role/role_part_icon.h"

namespace hemline::game {

void RewardItemView::Close() { ViewBase::Close(); }
void RewardItemView::RegisterButtons() {}
void RewardItemView::Init(ViewDataPtr data) { ViewBase::Init(data); }
void RewardItemView::Open(ViewDataPtr data) { ViewBase::Open(data); }
void RewardItemView::OnClickOK() {}

void RewardBagView::Close() { ViewBase::Close(); }
void RewardBagView::RegisterButtons() {}
void RewardBagView::Init(ViewDataPtr data) { ViewBase::Init(data); }
void RewardBagView::Open(ViewDataPtr data) { ViewBase::Open(data); }
void RewardBagView::OnClickBg() {}

}  // namespace hemline::game
