// Picker cells: the photo studio's sticker cell and the general type / item / variant cell.

#include "game/dressup/custom_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/serial/enum_names.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_links.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/reward_views.h"

namespace hemline::game {

namespace {

using dressup::PlaySound;
using dressup::SetShown;

// The item id is appended to both sticker reasons, and the goods type's name to the clothes reason
// below.
constexpr const char* kStickerUnlockReason = "贴纸解锁";
constexpr const char* kStickerLockedReason = "贴纸解锁-完全锁定";
constexpr const char* kItemUnlockReason = "解锁服饰";
constexpr std::string_view kSticker = "Sticker";
constexpr glm::vec2 kClothesTypeSize{130, 145}, kOtherTypeSize{155, 130};
constexpr glm::vec2 kClothesDressSize{100, 120}, kOtherDressSize{120, 100};

// The close callback is deliberately a no-op: the unlock is already stored by the time the reward
// view opens, so nothing is left to do when it closes.
void Reward(int dressid) {
  auto data = std::make_shared<RewardBagViewData>();
  data->dressID = dressid;
  data->closeCallback = [](int) {};
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<RewardBagView>(data);
}

// Without an SDK view the callback never runs, so the item stays locked and the cell's owner is
// not told of a selection.
void Advert(std::function<void(bool)> done, const std::string& reason) {
  if (SDKView* sdk = Global::SDK.Get()) sdk->ShowReward(std::move(done), reason);
}

void UnlockItemEvent() {
  if (SDKView* sdk = Global::SDK.Get()) sdk->UnlockItem();
}

// The first argument is resized and the second only read. The calls below use it in both
// directions, so the argument order matters.
void SizeLike(const engine::Handle<engine::GameObject>& cell,
              const engine::Handle<engine::GameObject>& model) {
  if (cell && model && cell->rectTransform() && model->rectTransform())
    cell->rectTransform()->SetSizeDelta(model->rectTransform()->sizeDelta());
}

void SetSize(const engine::Handle<engine::GameObject>& cell, glm::vec2 size) {
  if (cell && cell->rectTransform()) cell->rectTransform()->SetSizeDelta(size);
}

void Icon(const engine::Handle<engine::Image>& image, const SpriteName& sprite, bool native) {
  if (auto* target = image.Get(); target && !sprite.empty()) {
    target->SetSprite(sprite);
    if (native) target->SetNativeSize();
  }
}

// Native size, but never larger than the room the cell has for it (a big sticker picture would
// spill over its tile), keeping its proportions.
void IconWithin(const engine::Handle<engine::Image>& image, const SpriteName& sprite,
                glm::vec2 room) {
  // The native size has to be set first, because the shrink is worked out from it. A 300 by 200
  // picture in a room of 100 by 100 gives ratios of 1/3 and 1/2; the smaller wins and the icon
  // becomes 100 by about 67. A 50 by 50 picture is capped at ratio 1 and is not enlarged.
  Icon(image, sprite, true);
  auto* rect = image ? image->gameObject().rectTransform() : nullptr;
  if (!rect || room.x <= 0 || room.y <= 0) return;
  const glm::vec2 size = rect->sizeDelta();
  if (size.x <= 0 || size.y <= 0) return;
  const float shrink = std::min({1.0f, room.x / size.x, room.y / size.y});
  if (shrink < 1) rect->SetSizeDelta(size * shrink);
}

using dressup::PreloadPieces;

std::string TypeNameOf(GoodsType type) { return std::string(serial::EnumName(type)); }

// With no dress-up context the list counts as locked, so nothing is given out before the context
// exists.
bool IsLockedList(int shoplistid) {
  const auto* ctx = dressup::Context();
  return !ctx || ctx->GetIsShopListLock(shoplistid);
}

}  // namespace

// ---- CustomItem ----

void CustomItem::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  // The room for the icon is measured once, before IconWithin first resizes this same rect.
  // Measured later, it would be the size of the previous picture. Without a rect the room stays at
  // its initial value.
  if (auto* rect = imgRectBoxIcon ? imgRectBoxIcon->gameObject().rectTransform() : nullptr)
    iconBox_ = rect->sizeDelta();
  EventHub::FreshItemData.Add(id(), [this](int dress) { OnEventFresh(dress); });
  EventHub::AutoDress.Add(id(), [this](int dress) { OnAutoDress(dress); });
  if (auto* toggle = toggleItem.Get())
    toggle->onValueChanged.Add(id(), [this](bool on) { OnValueChangedCallback(on); });
}

// While _isInit is false, Select returns at once, so resetting the toggle here cannot start an
// advert or call the owner. The flag is raised only when the cell is fully set up.
void CustomItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  _isInit = false;
  _data = std::dynamic_pointer_cast<CustomItemData>(data);
  SetShown(imgNorSelect, false);
  SetShown(imgRectSelect, false);
  if (_data && _data->tgGroup) SetToggleGroup(_data->tgGroup);
  Refresh();
  if (auto* toggle = toggleItem.Get()) {
    toggle->SetIsOn(false);
    _isTgOn = toggle->isOn();
  }
  _isInit = true;
}

// Works in two passes: the first picks the body and picture for the cell's kind, the second
// settles the lock badge and so has the last word on it. The meaning of itemID depends on the
// kind: a Type cell holds either a sticker's dress id or a goods type number, which is why the
// dress table is tried first there.
void CustomItem::Refresh() {
  if (!_data) return;
  switch (_data->customType) {
    case CustomItemType::Type: {
      SizeLike(rectItem, goRectBox);
      SetShown(goRectBox, true);
      SetShown(goNormal, false);
      SetShown(imgUnlockIcon, false);
      // A sticker cell carries its sticker's dress id: it shows that sticker, so each tile of the
      // studio's picker differs. Other category cells show their category's icon.
      const DressData* sticker = GameDataTool::GetDressData(_data->itemID);
      if (sticker && sticker->GoodsTy == GoodsType::Sticker)
        IconWithin(imgRectBoxIcon, sticker->ImgIcon, iconBox_);
      else if (const TypeData* row =
                   GameDataTool::GetTypeData(static_cast<GoodsType>(_data->itemID)))
        IconWithin(imgRectBoxIcon, row->ImgIcon, iconBox_);
      break;
    }
    case CustomItemType::Dress: {
      SizeLike(rectItem, goNormal);
      SetShown(goNormal, true);
      SetShown(imgUnlockIcon, true);
      SetShown(goRectBox, false);
      if (const DressData* dress = GameDataTool::GetDressData(_data->itemID))
        Icon(imgNormalIcon, dress->ImgIcon, false);
      break;
    }
    case CustomItemType::ShopList:
      break;
  }
  switch (_data->customType) {
    case CustomItemType::Type:
      SetShown(imgUnlockIcon, false);
      break;
    case CustomItemType::Dress:
      SetShown(imgUnlockIcon, IsLockedList(_data->itemID));
      break;
    case CustomItemType::ShopList: {
      const DressData* dress = GameDataTool::GetDressData(_data->itemID);
      const bool locked = !Storage::GetIsItemUnlock(_data->itemID);
      // A locked item without a table row leaves the badge as it was, since there is no sell type
      // to choose a picture by.
      if (locked && dress) {
        if (auto* badge = imgUnlockIcon.Get()) {
          if (dress->SellType == UnlockType::Gold || dress->SellType == UnlockType::AD)
            badge->SetSprite(sprVideo);
          if (dress->SellType == UnlockType::Activity) badge->SetSprite(sprActity);
        }
        SetShown(imgUnlockIcon, true);
      } else if (!locked) {
        SetShown(imgUnlockIcon, false);
      }
      break;
    }
  }
}

// The dress table is asked before the shop lists, so an id found in both takes the dress's type.
// The name is empty when neither knows the id, which Select then treats as not a sticker.
std::string CustomItem::TypeName() const {
  if (!_data) return {};
  if (const DressData* dress = GameDataTool::GetDressData(_data->itemID))
    return TypeNameOf(dress->GoodsTy);
  if (const auto* ctx = dressup::Context())
    if (const ShopListData* list = ctx->GetData(_data->itemID)) return TypeNameOf(list->GoodsTy);
  return {};
}

// The previous state is kept in _isTgOn until Select has run, because Select compares it with the
// toggle's new state to spot a repeat. Updating it first would make each new selection look like
// one.
void CustomItem::OnValueChangedCallback(bool on) {
  SetShown(imgNorSelect, on);
  SetShown(imgRectSelect, on);
  Select(on);
  _isTgOn = on;
}

// Ends in one of three ways: the owner's callback runs now, an advert is started and
// OnAdvertUnlocked calls the owner later, or the online reward opens and the owner is not called.
void CustomItem::Select(bool on) {
  if (!_data || !_isInit) return;
  const std::string type = TypeName();
  engine::Toggle* toggle = toggleItem.Get();
  engine::ToggleGroup* group = toggle ? toggle->group() : nullptr;
  // Only stickers may work without a group.
  if (!group && type != kSticker) return;
  // In a group that must keep one choice, a cell that was on and is still on has been tapped
  // again, so nothing is done. Stickers skip this test and react to each tap.
  if (type != kSticker && group && !group->allowSwitchOff() && _isTgOn && toggle->isOn()) return;
  if (_data->customType == CustomItemType::Type) {
    PlaySound(Audio::Select);
  } else {
    Preload();
    if (_data->customType == CustomItemType::Dress && IsLockedList(_data->itemID)) {
      // The advert outlives this call, and the cell may be gone when it ends; the handle then
      // gives null and the result is dropped.
      engine::Handle<CustomItem> self = this;
      Advert(
          [self, on](bool success) {
            if (auto* cell = self.Get(); cell && success) cell->OnAdvertUnlocked(on);
          },
          kStickerLockedReason + std::to_string(_data->itemID));
      return;
    }
    if (_data->customType == CustomItemType::ShopList && !Storage::GetIsItemUnlock(_data->itemID)) {
      const DressData* dress = GameDataTool::GetDressData(_data->itemID);
      if (!dress) return;
      // Activity items are not unlocked by advert. The toggle goes back silently, as a
      // notification would enter Select again, and the player is sent to the online reward.
      if (dress->SellType == UnlockType::Activity) {
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        dressup::OpenOnlineReward();
        return;
      }
      engine::Handle<CustomItem> self = this;
      Advert(
          [self, on](bool success) {
            if (auto* cell = self.Get(); cell && success) cell->OnAdvertUnlocked(on);
          },
          kStickerUnlockReason + std::to_string(_data->itemID));
      return;
    }
  }
  if (_data->selCallBack) _data->selCallBack(*_data, *this, on);
}

// Finishes an unlock that Select put off. A ShopList cell unlocks its own item; a Dress cell has
// the context unlock the first dress of the list, and a result below 1 means nothing was unlocked,
// so the method ends without telling the owner.
void CustomItem::OnAdvertUnlocked(bool on) {
  if (!_data) return;
  if (_data->customType == CustomItemType::ShopList) {
    // Stored before Refresh, which reads this state to hide the badge.
    Storage::SetItemUnlockForever(_data->itemID, true);
    Refresh();
    if (_data->selCallBack) _data->selCallBack(*_data, *this, on);
    Reward(_data->itemID);
    UnlockItemEvent();
    return;
  }
  const auto* ctx = dressup::Context();
  const int dress = ctx ? ctx->SetUnlockFirstDressInShopList(_data->itemID) : 0;
  if (dress < 1) return;
  Refresh();
  if (_data->selCallBack) _data->selCallBack(*_data, *this, on);
  // Cells holding this dress first redraw their lock and are then switched on, so that the
  // selection lands on a cell that already looks unlocked.
  EventHub::FreshItemData.Raise(dress);
  EventHub::AutoDress.Raise(dress);
  Reward(dress);
}

// Dress cells are left out, although Select calls this for them too.
void CustomItem::Preload() const {
  if (_data && _data->customType != CustomItemType::Dress) PreloadPieces(_data->itemID);
}

void CustomItem::OnEventFresh(int dressid) {
  if (_data && dressid == _data->itemID) Refresh();
}

// Uses the notifying SetIsOn, so that the listener selects the item as a tap would. Dress cells
// are not switched on this way.
void CustomItem::OnAutoDress(int dressid) {
  if (!_data || dressid != _data->itemID || _data->customType == CustomItemType::Dress) return;
  if (!GameDataTool::GetDressData(dressid)) return;
  if (auto* toggle = toggleItem.Get()) toggle->SetIsOn(true);
  _isTgOn = true;
}

// The silent form does not reach OnValueChangedCallback, so both selection frames have to be set
// here. The other form leaves them, and the selection itself, to the listener.
void CustomItem::SetToggle(bool ison, bool onlyshow) {
  if (auto* toggle = toggleItem.Get()) {
    if (onlyshow) {
      toggle->SetIsOnWithoutNotify(ison);
      SetShown(imgNorSelect, ison);
      SetShown(imgRectSelect, ison);
    } else {
      toggle->SetIsOn(ison);
    }
  }
  _isTgOn = ison;
}

void CustomItem::SetToggleGroup(engine::Handle<engine::ToggleGroup> group) {
  if (auto* toggle = toggleItem.Get()) toggle->SetGroup(group.Get());
}

// The select sound plays once per item: a repeat of the same id is skipped, and switching off
// clears the remembered id so that the next pick sounds again. The sound of the item's kind plays
// on each switch on, repeat or not.
void CustomItem::ByTogglePlaySound(bool on) {
  const std::string type = TypeName();
  engine::log::Info("CustomItem {} {}", type, _data ? _data->itemID : 0);
  if (!on) {
    lastSeleToggleId = 0;
    return;
  }
  if (_data && lastSeleToggleId != _data->itemID) {
    PlaySound(Audio::Select);
    lastSeleToggleId = _data->itemID;
  }
  if (const DressData* dress = _data ? GameDataTool::GetDressData(_data->itemID) : nullptr)
    if (auto sound = KindSound(dress->GoodsTy, Audio::睫毛眉毛眼线)) PlaySound(*sound);
}

void CustomItem::Close() { ViewBase::Close(); }

// ---- TgItem ----

void TgItem::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  if (auto* toggle = tgItem.Get()) {
    // Switched off before the listener is added, so the starting state is not reported as a tap.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.Add(id(), [this](bool on) { OnValueChangedCallback(on); });
  }
  EventHub::FreshItemData.Add(id(), [this](int dress) { OnEventFresh(dress); });
  EventHub::AutoDress.Add(id(), [this](int dress) { OnAutoDress(dress); });
}

void TgItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  auto given = std::dynamic_pointer_cast<TgItemData>(data);
  // Data of another type leaves the cell as it was, with its earlier data.
  if (!given) return;
  _data = given;
  _isInit = false;
  if (_data->tgGroup) SetToggleGroup(_data->tgGroup);
  // Layout comes first because it chooses the image handles that FreshIcon and FreshLock draw
  // into. Until _isInit is raised again, toggle changes are ignored.
  Layout();
  FreshIcon();
  FreshLock();
  _isInit = true;
}

// The cell holds three bodies, one for each kind, and shows the one that fits. It then points the
// shared image handles at that body's images, so the other methods need not know which body is in
// use.
void TgItem::Layout() {
  const auto kind = _data->customType;
  SetShown(goType, kind == CustomItemType::Type);
  SetShown(goShop, kind == CustomItemType::ShopList);
  SetShown(goColor, kind == CustomItemType::Dress);
  if (kind == CustomItemType::Type) {
    goItem = goType;
    SetShown(imgDressUp, false);
    const TypeData* row = GameDataTool::GetTypeData(static_cast<GoodsType>(_data->typeID));
    if (!row) return;
    SetSize(rectItem, row->PrimpTy == PrimpType::DressUp ? kClothesTypeSize : kOtherTypeSize);
    SizeLike(goItem, rectItem);
  } else if (kind == CustomItemType::Dress) {
    goItem = goColor;
    const DressData* dress = GameDataTool::GetDressData(_data->dressID);
    if (!dress) return;
    SetSize(rectItem, dress->PrimpTy == PrimpType::DressUp ? kClothesDressSize : kOtherDressSize);
    SizeLike(goItem, rectItem);
  } else {
    goItem = goShop;
    // Here the cell takes its size from the body; in the two branches above the cell's size is
    // fixed first and the body follows it.
    SizeLike(rectItem, goShop);
  }
  // The number of the kind is the index into the four image lists, so their order must match the
  // enumeration. A list that is too short yields an empty handle, which the drawing helpers skip.
  const auto index = static_cast<std::size_t>(kind);
  auto pick = [index](const std::vector<engine::Handle<engine::Image>>& list) {
    return index < list.size() ? list[index] : engine::Handle<engine::Image>{};
  };
  imgIcon = pick(listImgIcon);
  imgSelect = pick(listImgSelect);
  imgLockIcon = pick(listImgLockIcon);
  imgLimLine = pick(listImgLimLine);
  // The toggle has to be given the frame of the current body, or it would go on showing and hiding
  // that of the previous kind.
  if (auto* toggle = tgItem.Get()) toggle->SetCheckGraphic(imgSelect.Get());
}

void TgItem::FreshIcon() {
  switch (_data->customType) {
    case CustomItemType::Type:
      if (const TypeData* row = GameDataTool::GetTypeData(static_cast<GoodsType>(_data->typeID))) {
        Icon(imgIcon, row->ImgIcon, false);
        const bool clothes = row->PrimpTy == PrimpType::DressUp;
        // One of the two dividing lines is shown, by whether the category is clothes.
        SetShown(imgLimLine, clothes);
        SetShown(imgLimLineH, !clothes);
      }
      break;
    case CustomItemType::ShopList:
      if (const auto* ctx = dressup::Context())
        if (const ShopListData* list = ctx->GetData(_data->shoplistID))
          Icon(imgIcon, list->ImgIcon, false);
      break;
    case CustomItemType::Dress:
      if (const DressData* dress = GameDataTool::GetDressData(_data->dressID)) {
        Icon(imgIcon, dress->ImgIcon, false);
        if (auto* icon = imgIcon.Get())
          icon->SetColor({dress->IconColor.r / 255.0f, dress->IconColor.g / 255.0f,
                          dress->IconColor.b / 255.0f, dress->IconColor.a / 255.0f});
      }
      break;
  }
}

void TgItem::FreshLock() {
  if (!_data) return;
  if (_data->customType == CustomItemType::Type) {
    SetShown(imgLockIcon, false);
    return;
  }
  if (_data->customType == CustomItemType::Dress)
    SetShown(imgLockIcon, IsLockedList(_data->shoplistID));
  const DressData* dress = GameDataTool::GetDressData(_data->dressID);
  // The picture is picked only when the badge is visible: the activity picture for activity items,
  // the video one for the rest.
  if (dress && dressup::IsShown(imgLockIcon))
    Icon(imgLockIcon, dress->SellType == UnlockType::Activity ? sprActity : sprVideo, false);
}

// Type and Dress cells act on switching on alone, while a ShopList cell handles both directions.
// SoundStep follows in either case and leaves Type cells out, as they have played their sound
// here.
void TgItem::OnValueChangedCallback(bool on) {
  if (!_isInit || !_data) return;
  switch (_data->customType) {
    case CustomItemType::Dress:
      if (on) {
        PreloadPieces(_data->dressID);
        DressStep(on);
      }
      break;
    case CustomItemType::ShopList:
      ShopListStep(on);
      break;
    case CustomItemType::Type:
      if (on) {
        PlaySound(Audio::Select);
        if (_data->selCallBack) _data->selCallBack(*this, true);
      }
      break;
  }
  SoundStep(on);
}

// An open list passes both on and off to the owner. A locked one reacts only to switching on, by
// advert or by the online reward, depending on the sell type of the cell's dress.
void TgItem::ShopListStep(bool on) {
  if (!IsLockedList(_data->shoplistID)) {
    if (_data->selCallBack) _data->selCallBack(*this, on);
    return;
  }
  const DressData* dress = GameDataTool::GetDressData(_data->dressID);
  if (!on || !dress) return;
  if (dress->SellType == UnlockType::Gold || dress->SellType == UnlockType::AD) {
    engine::Handle<TgItem> self = this;
    Advert(
        [self, on](bool success) {
          TgItem* cell = self.Get();
          if (!cell) return;
          if (success) {
            const auto* ctx = dressup::Context();
            const int unlocked =
                ctx ? ctx->SetUnlockFirstDressInShopList(cell->_data->shoplistID) : 0;
            // An id of 0 or less means that no dress was unlocked, so there is nothing to refresh,
            // announce or show.
            if (unlocked > 0) {
              cell->FreshLock();
              EventHub::FreshItemData.Raise(unlocked);
              cell->OnShowItemUnlockDialog(unlocked);
            }
          }
          // Runs after a failed advert as well as a successful one, whereas DressStep calls the
          // owner only on success.
          if (cell->_data->selCallBack) cell->_data->selCallBack(*cell, on);
        },
        kItemUnlockReason + TypeNameOf(dress->GoodsTy));
  } else if (dress->SellType == UnlockType::Activity) {
    if (auto* toggle = tgItem.Get()) toggle->SetIsOnWithoutNotify(false);
    dressup::OpenOnlineReward();
  }
}

void TgItem::DressStep(bool on) {
  if (Storage::GetIsItemUnlock(_data->dressID)) {
    if (_data->selCallBack) _data->selCallBack(*this, on);
    return;
  }
  const DressData* dress = GameDataTool::GetDressData(_data->dressID);
  if (!dress) return;
  if (dress->SellType == UnlockType::Gold || dress->SellType == UnlockType::AD) {
    engine::Handle<TgItem> self = this;
    // Copied now because the cell may be opened with other data while the advert plays; the unlock
    // and the reward then still go to the item that was tapped.
    const int id = _data->dressID;
    Advert(
        [self, on, id](bool success) {
          TgItem* cell = self.Get();
          if (!cell || !success) return;
          // Stored before the owner is called, so that it finds the item unlocked.
          Storage::SetItemUnlockForever(id, true);
          cell->FreshLock();
          if (cell->_data->selCallBack) cell->_data->selCallBack(*cell, on);
          cell->OnShowItemUnlockDialog(id);
          UnlockItemEvent();
        },
        kItemUnlockReason + TypeNameOf(dress->GoodsTy));
  } else if (dress->SellType == UnlockType::Activity) {
    // Silent, so that undoing the tap does not run the listener and its sounds.
    if (auto* toggle = tgItem.Get()) toggle->SetIsOnWithoutNotify(false);
    dressup::OpenOnlineReward();
  }
}

// The type comes from the dress, or from the shop list when there is no such dress. The known flag
// is needed because the starting value is itself a real type, which would otherwise pick a sound
// for an unknown item. The select sound plays on and off; the kind's sound only on.
void TgItem::SoundStep(bool on) {
  if (_data->customType == CustomItemType::Type) return;
  GoodsType type = GoodsType::BackGround;
  bool known = false;
  if (const DressData* dress = GameDataTool::GetDressData(_data->dressID)) {
    type = dress->GoodsTy;
    known = true;
  } else if (const auto* ctx = dressup::Context()) {
    if (const ShopListData* list = ctx->GetData(_data->shoplistID)) {
      type = list->GoodsTy;
      known = true;
    }
  }
  engine::log::Info("TgItem {} {}", known ? TypeNameOf(type) : std::string(), _data->dressID);
  PlaySound(Audio::Select);
  lastSeleToggleId = _data->dressID;
  if (on && known)
    if (auto sound = KindSound(type, Audio::Eyelash)) PlaySound(*sound);
}

void TgItem::OnEventFresh(int dressid) {
  if (_data && dressid == _data->dressID) FreshLock();
}

// Only ShopList cells follow an automatic dressing. The notifying SetIsOn runs the normal
// selection path.
void TgItem::OnAutoDress(int dressid) {
  if (!_data || dressid != _data->dressID || _data->customType != CustomItemType::ShopList) return;
  if (!GameDataTool::GetDressData(dressid)) return;
  if (auto* toggle = tgItem.Get()) toggle->SetIsOn(true);
}

// No frames are set by hand here, unlike in CustomItem, because Layout made the selection frame
// the toggle's own check graphic.
void TgItem::SetToggle(bool ison, bool onlyshow) {
  if (auto* toggle = tgItem.Get()) {
    if (onlyshow) {
      toggle->SetIsOnWithoutNotify(ison);
    } else {
      toggle->SetIsOn(ison);
    }
  }
}

void TgItem::SetToggleGroup(engine::Handle<engine::ToggleGroup> group) {
  if (auto* toggle = tgItem.Get()) toggle->SetGroup(group.Get());
}

void TgItem::ShowDressUp(bool on) { SetShown(imgDressUp, on); }

// Sets both lines alike, replacing the choice of one that FreshIcon made; the next Open of a Type
// cell makes that choice again.
void TgItem::SetLimLineVisible(bool on) {
  SetShown(imgLimLine, on);
  SetShown(imgLimLineH, on);
}

void TgItem::OnShowItemUnlockDialog(int dressid) { Reward(dressid); }

void TgItem::Close() {
  // Cleared silently, so that closing neither plays a sound nor reports a change to the owner.
  if (auto* toggle = tgItem.Get()) toggle->SetIsOnWithoutNotify(false);
  ViewBase::Close();
}

}  // namespace hemline::game
