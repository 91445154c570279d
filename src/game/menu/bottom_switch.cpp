#include "game/menu/bottom_switch.h"

#include "engine/ui/toggle.h"

namespace hemline::game {

void BottomSwitch::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }
void BottomSwitch::FreshView() {}
void BottomSwitch::RegisterToggle() {}
void BottomSwitch::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void BottomSwitch::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void BottomSwitch::SetSwitchStute(BarShowStute stute) {
  gameObject().SetActive(stute == BarShowStute::Show);
}
void BottomSwitch::NoticeOnlyToggleShow(int) {}
void BottomSwitch::OnClickSwitchBtn(int, bool) {}

}  // namespace hemline::game
