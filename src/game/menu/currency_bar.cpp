/*
 * Shows one item's balance as a number with an icon. Init ties the bar to the event of its item
 * type, and Open raises that event with the saved balance, so the opening value and later changes
 * both reach the text through OnFresh. Init must therefore run before Open, and with a
 * CurrencyBarData, or the bar stays inert.
 */
#include "game/menu/currency_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"

namespace hemline::game {

namespace {

// The event that carries a balance of that item, or none.
Event<int>* EventFor(ItemID type) {
  switch (type) {
    case ItemID::GateTicket:
      return &EventHub::FreshGateTickets;
    case ItemID::Star:
      return &EventHub::FreshStar;
    case ItemID::Gold:
      return &EventHub::FreshGold;
    default:
      return nullptr;
  }
}

// Handles the same types as EventFor, so the 0 for other types is not raised by Open.
int SavedBalance(ItemID type) {
  switch (type) {
    case ItemID::GateTicket:
      return Storage::GateTickets();
    case ItemID::Star:
      return Storage::Stars();
    case ItemID::Gold:
      return Storage::Gold();
    default:
      return 0;
  }
}

}  // namespace

void CurrencyBar::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  _data = std::dynamic_pointer_cast<CurrencyBarData>(data);
  if (!_data) return;
  if (Event<int>* event = EventFor(_data->curType))
    event->Add(id(), [this](int value) { OnFresh(value); });
}

void CurrencyBar::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnBar) ButtonExtension::AddListener(*btnBar, [] {});
}

void CurrencyBar::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }

void CurrencyBar::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  if (!_data) return;
  auto* items = Global::GetData<ItemConfig>();
  _item_data = items ? items->GetItem(_data->curType) : nullptr;
  // Goes to each listener of the event, this bar included: with 250 gold saved, OnFresh stores 250
  // and writes "250".
  if (Event<int>* event = EventFor(_data->curType)) event->Raise(SavedBalance(_data->curType));
  // Without a table row or sprite name the icon keeps its current picture.
  if (imgIcon && _item_data && !_item_data->_itemSprite.empty())
    imgIcon->SetSprite(_item_data->_itemSprite);
}

void CurrencyBar::Close() { ViewBase::Close(); }

void CurrencyBar::OnFresh(int value) {
  if (!_data) return;
  _data->curCount = value;
  if (txtCount) txtCount->SetText(std::to_string(value));
}

}  // namespace hemline::game
