// What switching a cell of a category bar does: the item reaches the model, locked items are
// tried on without entering the bar's record, and a locked item's tile offers the unlock bar.

#include "engine/core/log.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"

namespace hemline::game {

namespace {

// Without a contest context the answer is false, so callers treat the list as locked.
bool IsValid(const ShopListData& list) {
  const auto* ctx = dressup::Context();
  return ctx && ctx->IsShoplistVaild(list.ID);
}

// An unknown dress falls back to BackGround, so a caller that writes to the record by this type
// should first know that the dress exists.
GoodsType TypeOfDress(int dressid) {
  const DressData* dress = GameDataTool::GetDressData(dressid);
  return dress ? dress->GoodsTy : GoodsType::BackGround;
}

}  // namespace

// The off event looks for the worn dress among the tiles on show, so it can only undo a try-on
// while the tiles of the tab being left are still up.
void GoParent::OnClickTypeToggle(GoType& tab, bool on) {
  if (!tab.Data()) return;
  if (!on) {
    FreshUnlockDress(tab);
    return;
  }
  _curShowType = tab.Data()->ID;
  OnSwitchType(*tab.Data());
  FreshTypeShow();
}

void GoParent::OnSwitchType(const TypeData& t) {
  DressUpView* view = dressView.Get();
  // The offer on the unlock bar belongs to a tile of the previous list, so it goes before the
  // tiles are replaced.
  if (view) view->FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
  FreshShopList(t);
  const int worn = GetDressIDOnRoleDataByPart(t.ID);
  GoShopList* tile = worn > 0 ? TileOfDress(worn) : nullptr;
  // Silent, because the model already wears this dress: a normal switch would dress it again and
  // could bring up the unlock bar. For the same reason IsSelect of the colour tile is set by hand
  // below.
  if (tile) SetToggleSilently(tile->ToggleSelecet.Get(), true);
  if (tile && tile->Data()->IsColorful) {
    ShowColorStute(BarShowStute::Show);
    FreshColor(*tile->Data());
    if (GoColor* colour = ColorTile(worn)) {
      SetToggleSilently(colour->ToggleSelecet.Get(), true);
      colour->IsSelect = true;
    }
  } else {
    ShowColorStute(BarShowStute::Hide);
  }
  if (view) view->FreshMaskSwitch();
}

void GoParent::FreshUnlockDress(GoType& tab) {
  if (!tab.Data()) return;
  const int worn = GetDressIDOnRoleDataByPart(tab.Data()->ID);
  GoShopList* tile = worn > 0 ? TileOfDress(worn) : nullptr;
  if (!tile || !tile->Data()) return;
  // Both checks are needed for colourful items: the list may be unlocked while the worn variant is
  // still locked.
  if (!IsValid(*tile->Data()) || !Storage::GetIsItemUnlock(worn))
    OnClickShopListToggle(*tile, false);
}

void GoParent::OnClickShopListToggle(GoShopList& tile, bool on) {
  const ShopListData* list = tile.Data();
  if (!list) return;
  const TypeData* row = GameDataTool::GetTypeData(list->GoodsTy);
  // Where the category's row sets IsOnlySwitch, an off event leaves the dress, the unlock bar and
  // the colour strip as they are, since one item simply replaces another. A category without a row
  // may be emptied.
  const bool mayAllBeOff = !row || !row->IsOnlySwitch;
  if (on) {
    SwitchShopListOn(*list);
  } else if (mayAllBeOff) {
    tile.FreshBtnBottom(BarShowStute::Hide, ItemID::Cash);
    SwitchShopListOff(*list);
    // When FreshUnlockDress calls in, the toggle may still be on; clearing it silently avoids a
    // second off event.
    SetToggleSilently(tile.ToggleSelecet.Get(), false);
  }
  FreshTypeShow();
  if (on) OfferShopListUnlock(tile);
}

void GoParent::SwitchShopListOn(const ShopListData& s) {
  if (s.ListDressID.empty()) return;
  // Only an unlocked colourful list opens the strip. A locked one with dresses 301 and 302 goes
  // straight to trying on 301, and the offer is made for the list as a whole.
  if (s.IsColorful && IsValid(s)) {
    ShowColorStute(BarShowStute::Show);
    FreshColor(s);
    if (GoColor* first = ColorTile(s.ListDressID.front())) {
      // Setting a toggle that is already on changes nothing and so would not dress the model; its
      // handler is called directly instead.
      if (auto* toggle = first->ToggleSelecet.Get(); toggle && toggle->isOn()) {
        OnClickColorToggle(*first);
      } else if (toggle) {
        toggle->SetIsOn(true);
      }
    }
    return;
  }
  ShowColorStute(BarShowStute::Hide);
  DressOn(s.ListDressID.front());
}

void GoParent::SwitchShopListOff(const ShopListData& s) {
  ShowColorStute(BarShowStute::Hide);
  // Takes off what the model wears in the category, not the list's first dress, because the player
  // may have picked another colour.
  DressOff(GetDressIDOnRoleDataByPart(s.GoodsTy));
}

void GoParent::OnClickColorToggle(GoColor& tile) {
  if (!tile.Data()) return;
  DressOn(tile.Data()->ID);
  FreshTypeShow();
  OfferColorUnlock(tile);
}

void GoParent::DressOn(int dressid) {
  DressUpView* view = dressView.Get();
  if (!view) return;
  // A locked dress reaches the model but not recordBodyData, so ResetData can go back to the last
  // look made of unlocked items.
  if (!Storage::GetIsItemUnlock(dressid)) {
    view->OnRoleDressReset(dressid, true, true);
    return;
  }
  // Keeps an unknown id from being recorded under BackGround, the fallback of TypeOfDress.
  if (GameDataTool::GetDressData(dressid))
    recordBodyData->dicBodyID()[TypeOfDress(dressid)] = dressid;
  view->OnRoleDressReset(dressid, true, false);
}

void GoParent::DressOff(int dressid) {
  DressUpView* view = dressView.Get();
  // An id of 0 means nothing is worn in the category.
  if (dressid <= 0 || !view) return;
  view->OnRoleDressReset(dressid, false, false);
  const GoodsType type = TypeOfDress(dressid);
  // Read after the screen has taken the dress off, so the record gets what the model wears now, or
  // 0.
  recordBodyData->dicBodyID()[type] = GetDressIDOnRoleDataByPart(type);
}

void GoParent::OfferShopListUnlock(GoShopList& tile) {
  DressUpView* view = dressView.Get();
  const ShopListData* list = tile.Data();
  if (!view || !list) return;
  if (IsValid(*list)) {
    view->FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
    return;
  }
  // The first dress stands for the whole list: its currency and price make the offer.
  const DressData* first = tile.GetFirstDressDataOnShopList();
  if (!first) {
    engine::log::Error("获取当前ShopList的第一个DressData为空");
    return;
  }
  // The answer may come after the tile is gone, so the callback holds a handle it checks and plain
  // copies of the ids.
  engine::Handle<GoShopList> handle = tile;
  const int listId = list->ID;
  const int firstId = first->ID;
  const GoodsType type = first->GoodsTy;
  view->FreshBtnBottom<GoShopList>(BarShowStute::Show, CurrencyOf(*first), first->SellPrice,
                                   [this, handle, listId, firstId, type](GetWay way) {
                                     DressUpView* screen = dressView.Get();
                                     GoShopList* offered = handle.Get();
                                     if (way == GetWay::关闭) {
                                       if (offered)
                                         if (auto* toggle = offered->ToggleSelecet.Get())
                                           toggle->SetIsOn(false);
                                       if (offered) offered->FreshLock();
                                       return;
                                     }
                                     // For list 30 with dresses 301 and 302, an advert starts a
                                     // timed trial of list 30, while any other way unlocks dress
                                     // 301 for good.
                                     if (way == GetWay::广告) {
                                       Storage::SetSholistOnTrialTime(listId);
                                     } else {
                                       Storage::SetItemUnlockForever(firstId, true);
                                     }
                                     if (screen && offered)
                                       screen->ShowRoleTailEffOnPart(type, &offered->transform());
                                     // Comes after the storage calls because the tile draws its
                                     // lock, price and countdown from the saved unlocks.
                                     if (offered) offered->FreshLock();
                                   });
}

void GoParent::OfferColorUnlock(GoColor& tile) {
  DressUpView* view = dressView.Get();
  const DressData* dress = tile.Data();
  if (!view || !dress) return;
  // Asks about this one variant, not its list: each colour is unlocked separately.
  if (Storage::GetIsItemUnlock(dress->ID)) {
    view->FreshBtnBottom<GoColor>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
    return;
  }
  engine::Handle<GoColor> handle = tile;
  const int dressId = dress->ID;
  const GoodsType type = dress->GoodsTy;
  view->FreshBtnBottom<GoColor>(BarShowStute::Show, CurrencyOf(*dress), dress->SellPrice,
                                [this, handle, dressId, type](GetWay way) {
                                  DressUpView* screen = dressView.Get();
                                  if (way == GetWay::关闭) {
                                    // Declining switches off the shop tile that lists this colour,
                                    // not just the colour tile.
                                    if (screen) screen->TurnGoShopListItemOff(dressId);
                                    return;
                                  }
                                  // An advert unlocks a colour for good too, unlike the timed
                                  // trial of a whole list. This must be saved before the handler
                                  // runs again below: DressOn then finds the dress unlocked and
                                  // records it, and the repeated offer hides the bar instead of
                                  // showing it again.
                                  Storage::SetItemUnlockForever(dressId, true);
                                  if (way != GetWay::广告 && screen)
                                    screen->ShowRoleStarEffOnPart(type);
                                  if (GoColor* offered = handle.Get()) {
                                    offered->FreshLock();
                                    OnClickColorToggle(*offered);
                                  }
                                });
}

}  // namespace hemline::game
