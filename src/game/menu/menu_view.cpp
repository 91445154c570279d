#include "game/menu/menu_view.h"

#include "game/menu/bottom_switch.h"
#include "game/menu/menu_top_view.h"

namespace hemline::game {

void MenuView::Close() { ViewBase::Close(); }
void MenuView::RegisterButtons() {}
void MenuView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void MenuView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void MenuView::OnFreshMenuUI(ViewBase*) {}
void MenuView::SetTopStatu(CurrencyMode mode, std::function<void()> cb, bool isClose) {
  if (topView) topView->SetStatu(mode, std::move(cb), isClose);
}
void MenuView::ShowFlyItem(int id, int count, std::function<void()> callback) {
  if (topView) topView->ShowFlyItem(id, count, std::move(callback));
}
void MenuView::ShowFlyItem(int id, int count, engine::Transform* start,
                           std::function<void()> callback) {
  if (topView) topView->ShowFlyItem(id, count, start, std::move(callback));
}
void MenuView::OnFresh() {}
void MenuView::OnClickedTest() {}
MenuView* MenuView::Instance() { return nullptr; }
void MenuView::OnFreshBottomBar(const std::string&) {}
void MenuView::OnGameFresh(ViewBase*, const std::string&) {}
CurrencyMode TopModeFor(const std::string&) { return CurrencyMode::Mode_1; }
int TabFor(const std::string&) { return -1; }

}  // namespace hemline::game
