#include "game/dressup/ad_unlock_view.h"

#include <algorithm>

namespace hemline::game {

void ADUnlockView::Init(ViewDataPtr data) { ViewBase::Init(data); }
void ADUnlockView::Open(ViewDataPtr data) { ViewBase::Open(data); }
void ADUnlockView::RegisterButtons() {}
void ADUnlockView::Close() { ViewBase::Close(); }
void ADUnlockView::OnClickAD() {}
int ADUnlockView::ShownLeft(int left) { return std::min(left, kMaxShown); }

}  // namespace hemline::game
