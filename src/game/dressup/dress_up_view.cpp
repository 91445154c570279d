#include "game/dressup/dress_up_view.h"

#include "game/dressup/go_parent.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

void DressUpView::Init(ViewDataPtr data) { ViewBase::Init(data); }
void DressUpView::Open(ViewDataPtr data) { ViewBase::Open(data); }
void DressUpView::FreshView() {}
void DressUpView::RegisterButtons() {}
void DressUpView::RegisterToggle() {}
void DressUpView::Close() { ViewBase::Close(); }
void DressUpView::OnCreate() {}
std::shared_ptr<RoleBodyData> DressUpView::ShowRoleData() const {
  return _roleBody ? _roleBody->Data() : nullptr;
}
void DressUpView::OnSwitchDressUpOrMakeUp(PrimpType) {}
void DressUpView::OnClickedBg() {}
void DressUpView::OnClickedHideUI() {}
std::map<GoodsType, int> DressUpView::GetMakeUpChanges() const { return {}; }
void DressUpView::OnClickedBackDressUp() {}
void DressUpView::OnClickedBack() {}
void DressUpView::OnClickedPhoto() {}
bool DressUpView::GetIsCurRoleCompareShowRole() const { return true; }
void DressUpView::OnRoleDressReset(int, bool, bool) {}
void DressUpView::FreshMaskSwitch() {}
void DressUpView::OnToggleMaskSwitch(bool) {}
void DressUpView::TurnGoShopListItemOff(int) {}
void DressUpView::ShowRoleStarEffOnPart(GoodsType) {}
void DressUpView::ShowRoleTailEffOnPart(GoodsType, engine::Transform*) {}
template <class T>
void DressUpView::FreshBtnBottom(BarShowStute, ItemID, int, UnlockHandler) {}
template void DressUpView::FreshBtnBottom<GoShopList>(BarShowStute, ItemID, int, UnlockHandler);
template void DressUpView::FreshBtnBottom<GoColor>(BarShowStute, ItemID, int, UnlockHandler);
void DressUpView::OnClickAD() {}
void DressUpView::OnClickBuy(ItemID) {}
void DressUpView::GoToModuleByCurrencyShort(ItemID) {}
void DressUpView::OnClickCloseUnlockBox() {}
void DressUpView::OnClickedFinishDress() {}
void DressUpView::OnClickedRandom() {}
void DressUpView::OnClickedReset() {}
void DressUpView::FreshRandInfo() {}
void DressUpView::RefreshRoleBody() {}
void DressUpView::UseModelList() {}

}  // namespace hemline::game
