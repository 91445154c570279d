#include "game/menu/menu_top_view.h"

namespace hemline::game {

void NumShowAnim::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void NumShowAnim::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void NumShowAnim::Close() { ViewBase::Close(); }

void MenuTopView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void MenuTopView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void MenuTopView::Close() { ViewBase::Close(); }
void MenuTopView::RegisterButtons() {}
void MenuTopView::ShowFlyItem(int id, int count, std::function<void()> callback) {
  ShowFlyItem(id, count, nullptr, std::move(callback), true);
}
void MenuTopView::ShowFlyItem(int, int, engine::Transform*, std::function<void()> callback, bool) {
  if (callback) callback();
}
void MenuTopView::SetStatu(CurrencyMode mode, std::function<void()> cb, bool) {
  backClick = std::move(cb);
  curStatu = mode;
}
void MenuTopView::PlayTopAnim(BarShowStute, std::function<void()> cb) {
  if (cb) cb();
}
void MenuTopView::FreshCash(int) {}
void MenuTopView::FreshDiamond(int) {}
void MenuTopView::FreshRoleLv() {}
void MenuTopView::FreshRoleHead() {}
void MenuTopView::FreshVipBorder() {}
void MenuTopView::LandPendingRewards() {}

}  // namespace hemline::game
