#include "game/menu/currency_bar.h"

namespace hemline::game {

void CurrencyBar::Close() { ViewBase::Close(); }
void CurrencyBar::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }
void CurrencyBar::RegisterButtons() {}
void CurrencyBar::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void CurrencyBar::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void CurrencyBar::OnFresh(int value) {
  if (_data) _data->curCount = value;
}

}  // namespace hemline::game
