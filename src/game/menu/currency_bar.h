#pragma once
// A counter widget for gold, stars or gate tickets. No screen creates one.

#include "engine/core/handle.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"

namespace hemline::engine {
class Button;
class Image;
class Text;
}  // namespace hemline::engine

namespace hemline::game {

struct ItemData;

struct CurrencyBarData : ViewData {
  ItemID curType = ItemID::Gold;  // GateTicket, Star or Gold
  int curCount = 0;
};

class CurrencyBar : public ViewBase {
 public:
  engine::Handle<engine::Button> btnBar;
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> txtCount;

  void Close() override;
  void ReView(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void OnFresh(int value);
  const std::shared_ptr<CurrencyBarData>& Data() const { return _data; }

 private:
  std::shared_ptr<CurrencyBarData> _data;
  const ItemData* _item_data = nullptr;

 public:
  BOOST_DESCRIBE_CLASS(CurrencyBar, (ViewBase), (btnBar, imgIcon, txtCount), (), ())
};

}  // namespace hemline::game
