#include "game/dressup/go_parent.h"

namespace hemline::game {

void GoType::Close() { ViewBase::Close(); }
void GoType::RegisterToggle() {}
void GoType::Init(ViewDataPtr data) { ViewBase::Init(data); }
void GoType::Open(ViewDataPtr data) { ViewBase::Open(data); }
void GoShopList::Close() { ViewBase::Close(); }
void GoShopList::RegisterToggle() {}
void GoShopList::Init(ViewDataPtr data) { ViewBase::Init(data); }
void GoShopList::Open(ViewDataPtr data) { ViewBase::Open(data); }
void GoColor::Close() { ViewBase::Close(); }
void GoColor::RegisterToggle() {}
void GoColor::Init(ViewDataPtr data) { ViewBase::Init(data); }
void GoColor::Open(ViewDataPtr data) { ViewBase::Open(data); }

void GoParent::Init(const std::vector<GoodsType>&, PrimpType, GoodsType) {}
void GoParent::FreshTypes() {}
void GoParent::FreshShopList(const TypeData&) {}
void GoParent::FreshColor(const ShopListData&) {}
void GoParent::ShowColorStute(BarShowStute) {}
void GoParent::ReFreshListBar() {}
void GoParent::OnCreate() {}
void GoDressUp::InitDressUp(const std::vector<GoodsType>&, std::function<void()>) {}
void GoDressUp::SetListBarShowStute(BarShowStute) {}
void GoDressUp::RefreshTypeBarScroll() {}
void GoDressUp::TurnGoShopListItemOff(int) {}
void GoDressUp::OnStart() {}
void GoMakeUp::InitMakeUp(const std::vector<GoodsType>&) {}
void GoMakeUp::SetListBarShowStute(BarShowStute) {}
void GoMakeUp::RefreshTypeBarScroll() {}

}  // namespace hemline::game
