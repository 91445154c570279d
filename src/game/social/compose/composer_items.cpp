/*
 * Draws and drives the composer's cells: backgrounds and stickers, the pop-up that unlocks them,
 * and the model slots. A tap on an unlocked item acts at once; a tap on a locked one shows a
 * preview and hands the cell to the pop-up, which takes payment or an advert and then completes
 * the tap for that cell. Storage keeps what is unlocked, the composer's maps keep what is placed,
 * and RoleBoadyData keeps the picture being built. Callbacks hold handles and resolve them when
 * they run, since a cell or pop-up may be gone by then.
 */
#include "game/social/compose/composer_items.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/app/global.h"
#include "game/app/utils.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/picture_elements.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/model_list_view.h"
#include "game/studio/role/role_boady_data.h"

namespace hemline::game {

namespace {

constexpr const char* kAdReason = "看广告获取贴纸";
constexpr int kDiamondProduct = 19;
constexpr int kBuySlotTextId = 10229;
constexpr int kAdTipTextId = 10175;
// Seconds from the start of year 1 to the start of 1970.
constexpr std::int64_t kYear1To1970 = 62135596800;

// An empty handle is passed over, so a cell may lack some of its parts.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* target = object.Get()) target->SetActive(on);
}
template <class T>
void Show(const engine::Handle<T>& component, bool on) {
  if (T* target = component.Get()) target->gameObject().SetActive(on);
}
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name) {
  engine::Image* target = image.Get();
  if (target == nullptr) return;
  // When no sprite has this name, the image keeps the one it had.
  if (auto sprite = LayerSprites::Find(name)) target->SetSprite(*sprite);
}
void SetText(const engine::Handle<engine::Text>& text, std::string value) {
  if (engine::Text* target = text.Get()) target->SetText(std::move(value));
}
std::string LanguageText(int id) {
  const auto* texts = Global::GetData<LanguageConfig>();
  return texts ? texts->Get_Text(std::to_string(id)) : std::string("NA");
}

// Without an advert facade `done` is never called, so a caller must leave nothing half done while
// it waits.
void ShowReward(std::function<void(bool)> done) {
  if (SDKView* sdk = Global::SDK.Get()) {
    sdk->ShowReward(std::move(done), kAdReason);
  } else {
    engine::log::Warn("composer: no advert facade; the unlock is not granted");
  }
}

// The sticker row a sticker cell stands for: the shop list's entry at the cell's place.
const ShopListData* StickerShopRow(int index) {
  const auto* lists = Global::GetData<ShopListConfig>();
  if (lists == nullptr) return nullptr;
  const auto rows = lists->GetShopList(ShopListConfig::kAllItems, GoodsType::Sticker);
  // The index is checked against the list because a cell's number is just a position and the list
  // may be shorter.
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<std::size_t>(index)];
}
const DressData* DressOf(const ShopListData& row) {
  const auto* dresses = Global::GetData<DressConfig>();
  if (dresses == nullptr || row.ListDressID.empty()) return nullptr;
  // The first dress in the row stands for the whole row.
  return dresses->GetDataByID(row.ListDressID.front());
}

}  // namespace

// ---- Unlock keys ----

std::int64_t ComposerUnlocks::NowSeconds() {
  // Rental starts are stored on this same scale, counted from year 1, so a start and the present
  // can be subtracted directly. The start of 1970 reads as 62135596800.
  return Utils::GetNowTime().time_since_epoch().count() + kYear1To1970;
}

bool ComposerUnlocks::IsUnlocked(const DressData& dress) {
  // A rental counts for as long as its start is stored; no time is compared here. It ends when
  // SetImageViewItem::OnUpdate sees no time left and deletes the record.
  return dress.SellType == UnlockType::Free || Storage::IsComposerItemBought(dress.ID) ||
         Storage::ComposerRentalStart(dress.ID).has_value();
}

std::string ComposerUnlocks::Countdown(std::int64_t seconds) {
  // Time already past reads as "0:0:0". The parts are not padded: 3725 seconds give 1 hour with
  // 125 left, which is 2 minutes and 5 seconds, so "1:2:5".
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::int64_t hours = seconds / 3600;
  const std::int64_t rest = seconds % 3600;
  return std::to_string(hours) + ":" + std::to_string(rest / 60) + ":" + std::to_string(rest % 60);
}

// ---- Background and sticker cells ----

void SetImageViewItem::Refresh(const DressData& data) {
  // The cell keeps a pointer to the row and not a copy, so the row must outlive the cell's use of
  // it.
  m_DressData = &data;
  isTime = false;
  times = 0;
  gameObject().SetActive(true);
  SetSprite(m_Icon, data.ImgIcon);
  // The lock starts out shown, and only the bought or free case takes it away. A rented item keeps
  // it, with the time left as its text; any other item shows its currency and price there.
  Show(m_LockObj, true);
  if (Storage::IsComposerItemBought(data.ID) || data.SellType == UnlockType::Free) {
    Show(m_LockObj, false);
  } else if (Storage::ComposerRentalStart(data.ID)) {
    // Only the currency icon goes. The text is written by OnUpdate from here on.
    Show(m_LockType, false);
    isTime = true;
    times = 1;  // show the time left at once
  } else {
    Show(m_LockType, true);
    SetSprite(m_LockType, data.SellType == UnlockType::Diamond ? "item_diamond" : "item_cash");
    SetText(m_LockText, std::to_string(data.SellPrice));
  }
  SetImageView* view = m_SetImageView.Get();
  if (m_OpenType == SetImageView::kBackgrounds) {
    // With no composer, or before a background has been chosen, the first cell is marked as the
    // current one.
    const bool current = view && !RoleBoadyData::m_ImageBg.empty()
                             ? SetImageView::BackgroundSprite(data) == RoleBoadyData::m_ImageBg
                             : m_Id == 0;
    Show(m_CurrentObj, current);
    Show(m_Destroy, false);
  } else {
    Show(m_CurrentObj, false);
    bool placed = false;
    if (view != nullptr) {
      auto found = view->m_ClickOrnDic.find(m_Id);
      // A map entry can outlast its sticker, so the sticker itself must also be alive.
      placed = found != view->m_ClickOrnDic.end() && SetImageView::IsLive(found->second);
    }
    Show(m_Destroy, placed);
  }
}

void SetImageViewItem::OnUpdate() {
  if (!isTime || m_DressData == nullptr) return;
  times += engine::Time::DeltaTime();
  if (times < 1) return;
  // One second is taken off instead of starting again from zero, so the part of a frame beyond the
  // second carries over: 1.03 becomes 0.03.
  times -= 1;
  const auto stored = Storage::ComposerRentalStart(m_DressData->ID);
  const std::int64_t left =
      stored ? ComposerUnlocks::SecondsLeft(*stored, ComposerUnlocks::NowSeconds()) : 0;
  if (left <= 0) {
    // The record must go before the redraw. Refresh would otherwise find the rental again and
    // restart the countdown instead of showing the price.
    Storage::DeleteComposerRental(m_DressData->ID);
    Refresh(*m_DressData);
    return;
  }
  SetText(m_LockText, ComposerUnlocks::Countdown(left));
}

void SetImageViewItem::WireButton() {
  engine::Handle<SetImageViewItem> self = this;
  if (engine::Button* button = m_Btn.Get())
    button->onClick.Set(id(), [self] {
      if (SetImageViewItem* cell = self.Get()) cell->OnClickBtn();
    });
}

// An unlocked item is used at once. A locked one is only previewed: the menu is hidden, and the
// pop-up gets both the row and this cell, so that it can finish or undo the tap.
void SetImageViewItem::OnClickBtn() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  if (m_OpenType == SetImageView::kBackgrounds) {
    if (m_DressData == nullptr) return;
    view->HideCellFrames();
    Show(m_CurrentObj, true);
    const std::string sprite = SetImageView::BackgroundSprite(*m_DressData);
    if (ComposerUnlocks::IsUnlocked(*m_DressData)) {
      view->ShowBackground(sprite);
      RoleBoadyData::m_ImageBg = sprite;
      return;
    }
    Show(view->m_MaskIcon, false);
    Show(view->m_MaskBg, false);
    // The background in use is set aside before the preview covers it, so that Close can bring it
    // back. m_ImageBg keeps its value until the item is really unlocked.
    view->m_LocalSprite = RoleBoadyData::m_ImageBg;
    view->ShowBackground(sprite);
    compose_links::ShowMenuObject(false);
    if (SetImageBuyView* popup = view->m_BuyView.Get()) popup->OnOpen(*m_DressData, *this);
    return;
  }
  if (m_OpenType != SetImageView::kStickers) return;
  view->HideCellFrames();
  const ShopListData* row = StickerShopRow(m_Id);
  const DressData* dress = row ? DressOf(*row) : nullptr;
  if (row == nullptr || dress == nullptr) {
    engine::log::Warn("composer: no sticker row for cell {}", m_Id);
    return;
  }
  if (ComposerUnlocks::IsUnlocked(*dress)) {
    OnClickOrnBtn(row->ImgIcon, dress->ID, m_Id);
    return;
  }
  // Finish reads this ID when it places the sticker after the unlock.
  DressId = dress->ID;
  if (engine::Image* mask = view->m_MaskIcon.Get()) {
    mask->gameObject().SetActive(true);
    SetSprite(view->m_MaskIcon, row->ImgIcon);
  }
  Show(view->m_MaskBg, false);
  compose_links::ShowMenuObject(false);
  if (SetImageBuyView* popup = view->m_BuyView.Get()) popup->OnOpen(*dress, *this);
}

// Works as a switch: when the cell's sticker is on the picture it is destroyed and its entry
// erased, otherwise a new one is placed.
void SetImageViewItem::OnClickOrnBtn(const std::string& sprite, int id, int index) {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  auto found = view->m_ClickOrnDic.find(index);
  if (found != view->m_ClickOrnDic.end() && SetImageView::IsLive(found->second)) {
    engine::Destroy(found->second->gameObject());
    view->m_ClickOrnDic.erase(found);
    Show(m_Destroy, false);
    return;
  }
  engine::GameObject* layer = view->m_OrnContent.Get();
  const engine::GameObject* prototype = m_DecorateItem.Get();
  if (layer == nullptr || prototype == nullptr) return;
  engine::GameObject& element = picture_elements::PlaceSticker(*prototype, *layer, sprite, id);
  auto* tag = element.GetComponent<OrnImageItem>();
  if (tag == nullptr) return;
  // The element gets its composer here, as PlaceSticker is not given one.
  tag->m_SetImageView = view;
  OrnList entry;
  entry.m_IconName = sprite;
  // The entry starts neutral: at the origin, not turned, at its own size.
  entry.m_pos = "0,0,0";
  entry.m_rot = "0,0,0";
  entry.m_scale = "1,1,1";
  RoleBoadyData::m_OrnList.push_back(std::move(entry));
  // The key is the cell's number and not the dress ID, which is how both Refresh methods find the
  // sticker again. An entry left by a dead sticker is overwritten.
  view->m_ClickOrnDic[index] = tag;
  Show(m_Destroy, true);
}

// Draws the cell as one of the stickers now on the picture, where a tap takes the sticker off. A
// cell whose sticker is not placed is hidden.
void SetImageViewItem::Refresh() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  auto found = view->m_ClickOrnDic.find(m_Id);
  if (found == view->m_ClickOrnDic.end() || !SetImageView::IsLive(found->second)) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  Show(m_CurrentObj, false);
  Show(m_LockType, false);
  Show(m_LockText, false);
  Show(m_LockObj, false);
  Show(m_Destroy, true);
  // The icon is read from the placed sticker, so this form needs no dress row.
  if (const engine::Image* placed = found->second->m_Image.Get())
    SetSprite(m_Icon, placed->spriteName());
  if (engine::Button* button = m_Btn.Get()) {
    engine::Handle<SetImageViewItem> self = this;
    engine::Handle<OrnImageItem> sticker = found->second;
    const int key = m_Id;
    // The sticker and its key are captured as they are now, so the tap removes the sticker shown
    // even if the cell's number changes later.
    button->onClick.Set(id(), [self, sticker, key] {
      SetImageViewItem* cell = self.Get();
      if (cell == nullptr) return;
      if (SetImageView::IsLive(sticker)) engine::Destroy(sticker->gameObject());
      if (SetImageView* owner = cell->m_SetImageView.Get()) owner->m_ClickOrnDic.erase(key);
      cell->gameObject().SetActive(false);
    });
  }
}

// ---- The unlock pop-up ----

void SetImageBuyView::WireControls(SetImageView& composer) {
  // Must run before the pop-up is used: Finish and Close work through this handle. The advert and
  // pay buttons are not bound here but at each OnOpen.
  m_SetImageView = &composer;
  engine::Handle<SetImageBuyView> self = this;
  const auto bind = [this, self](const engine::Handle<engine::Button>& button,
                                 void (SetImageBuyView::*action)()) {
    if (engine::Button* target = button.Get())
      target->onClick.Set(id(), [self, action] {
        if (SetImageBuyView* popup = self.Get()) (popup->*action)();
      });
  };
  bind(m_CloseBtn, &SetImageBuyView::Close);
  bind(m_TipAdBtn, &SetImageBuyView::OnClickAd);
  bind(m_TipCloseBtn, &SetImageBuyView::OnClickClose);
}

void SetImageBuyView::OnOpen(const DressData& config, SetImageViewItem& viewitem) {
  gameObject().SetActive(true);
  m_DressData = &config;
  // Remembered so that the pop-up can unlock, mark and use the very cell that was tapped.
  m_SetImageViewItem = &viewitem;
  SetSprite(m_Icon, config.ImgIcon);
  SetText(m_BuyText, std::to_string(config.SellPrice));
  engine::Handle<SetImageBuyView> self = this;
  if (engine::Button* advert = m_AdBtn.Get())
    advert->onClick.Set(id(), [self] {
      if (SetImageBuyView* popup = self.Get()) popup->UnlockForHalfADay();
    });
  if (engine::Button* pay = m_BuyBtn.Get())
    pay->onClick.Set(id(), [self] {
      if (SetImageBuyView* popup = self.Get()) popup->Pay();
    });
  SetSprite(m_NeedType, config.SellType == UnlockType::Diamond ? "item_diamond" : "item_cash");
  // The number shown is capped at the daily default, even if the stored count is higher.
  const int left = std::min(Storage::LeftUnlockTimesEveryDay(), Storage::Default_AD_Unlocktimes);
  std::string tip = LanguageText(kAdTipTextId);
  // The three characters of "{0}" give way to the number, so with 4 left the tip shows "4" there.
  // A text without the mark is shown unchanged.
  if (auto at = tip.find("{0}"); at != std::string::npos) tip.replace(at, 3, std::to_string(left));
  SetText(m_TextTips, tip);
}

// There are three outcomes. Enough money buys the item for good; too little with advert unlocks
// left today offers an advert instead; too little with none left leads to the store.
void SetImageBuyView::Pay() {
  if (m_DressData == nullptr) return;
  const DressData& dress = *m_DressData;
  const bool diamonds = dress.SellType == UnlockType::Diamond;
  const int have = diamonds ? Storage::Diamond() : Storage::Cash();
  // An exact balance is enough: 30 held against a price of 30 leaves 0.
  if (have >= dress.SellPrice) {
    if (diamonds)
      Storage::SetDiamond(have - dress.SellPrice);
    else
      Storage::SetCash(have - dress.SellPrice);
    Storage::SetComposerItemBought(dress.ID);
    if (SetImageViewItem* cell = m_SetImageViewItem.Get()) Show(cell->m_LockObj, false);
    Finish();
    return;
  }
  SetImageView* view = m_SetImageView.Get();
  if (Storage::LeftUnlockTimesEveryDay() <= 0) {
    // The store needs the menu over it for its back button, whichever currency is short.
    compose_links::OpenMenuFor(view);
    compose_links::OpenStore(kDiamondProduct);
    return;
  }
  if (view != nullptr) Show(view->BuyTipsView, true);
}

// Unlocks the item for good in return for an advert, and uses up one of the day's unlocks.
// UnlockForHalfADay grants only a rental and leaves that count alone.
void SetImageBuyView::OnClickAd() {
  if (Storage::LeftUnlockTimesEveryDay() <= 0) return;
  engine::Handle<SetImageBuyView> self = this;
  ShowReward([self](bool granted) {
    SetImageBuyView* popup = self.Get();
    // The answer comes after the advert, when the pop-up may no longer exist. A refused reward
    // changes nothing and leaves the pop-up as it was.
    if (!granted || popup == nullptr || popup->m_DressData == nullptr) return;
    Storage::SetComposerItemBought(popup->m_DressData->ID);
    if (SetImageViewItem* cell = popup->m_SetImageViewItem.Get()) Show(cell->m_LockObj, false);
    Storage::SetLeftUnlockTimesEveryDay(std::max(Storage::LeftUnlockTimesEveryDay() - 1, 0));
    // The tip is closed first, since Finish hides the pop-up but does not touch the tip view.
    popup->OnClickClose();
    popup->Finish();
  });
}

void SetImageBuyView::UnlockForHalfADay() {
  engine::Handle<SetImageBuyView> self = this;
  ShowReward([self](bool granted) {
    SetImageBuyView* popup = self.Get();
    if (!granted || popup == nullptr || popup->m_DressData == nullptr) return;
    Storage::SetComposerRentalStart(popup->m_DressData->ID, ComposerUnlocks::NowSeconds());
    if (SetImageViewItem* cell = popup->m_SetImageViewItem.Get()) {
      Show(cell->m_LockObj, false);
      // The start must be stored before this redraw, because Refresh looks for it to begin the
      // countdown.
      cell->Refresh(*popup->m_DressData);
    }
    popup->Finish();
  });
}

// Does what the tap on the locked cell could not: marks the cell and puts its background or
// sticker on the picture.
void SetImageBuyView::Finish() {
  // The menu and pop-up are dealt with before the checks below, so the player is not left with a
  // hidden menu if the cell has gone.
  compose_links::ShowMenuObject(true);
  gameObject().SetActive(false);
  SetImageView* view = m_SetImageView.Get();
  SetImageViewItem* cell = m_SetImageViewItem.Get();
  if (view == nullptr || cell == nullptr || m_DressData == nullptr) return;
  view->HideCellFrames();
  Show(cell->m_CurrentObj, true);
  if (cell->m_OpenType == SetImageView::kBackgrounds) {
    // The same sprite a tap on an unlocked background shows, so the picture posted is the one
    // on the screen.
    const std::string sprite = SetImageView::BackgroundSprite(*m_DressData);
    view->ShowBackground(sprite);
    RoleBoadyData::m_ImageBg = sprite;
    // The preview has become the choice, so the background set aside for Close is no longer
    // needed.
    view->m_LocalSprite.clear();
  } else {
    // The preview gives way to a real sticker on the picture.
    Show(view->m_MaskIcon, false);
    cell->OnClickOrnBtn(m_DressData->ImgIcon, cell->DressId, cell->m_Id);
  }
}

// Leaves without unlocking. For a background, the one set aside by OnClickBtn is shown again and
// the cell loses its mark; for a sticker, hiding the preview is enough.
void SetImageBuyView::Close() {
  SetImageView* view = m_SetImageView.Get();
  if (view != nullptr && m_SetImageViewItem &&
      m_SetImageViewItem->m_OpenType == SetImageView::kBackgrounds) {
    view->ShowBackground(view->m_LocalSprite);
    if (SetImageViewItem* cell = m_SetImageViewItem.Get()) Show(cell->m_CurrentObj, false);
  }
  if (view != nullptr) Show(view->m_MaskIcon, false);
  compose_links::ShowMenuObject(true);
  gameObject().SetActive(false);
}

void SetImageBuyView::OnClickClose() {
  if (SetImageView* view = m_SetImageView.Get()) Show(view->BuyTipsView, false);
}

// ---- Model slots ----

namespace {

// The map says two things about a slot: a key means that it holds a look, and a live handle means
// that its model is on the picture.
bool SlotModelLive(const SetImageView& view, int slot) {
  auto found = view.m_RoleBodyDic.find(slot);
  return found != view.m_RoleBodyDic.end() && SetImageView::IsLive(found->second);
}

const SendTweetParamImg* SlotLook(const SetImageView& view, int slot) {
  const auto& looks = view.m_SaveImageRole.m_SendTweetParamImgList;
  // The saved list may be shorter than the slot numbers, so a slot outside it has no look.
  if (slot < 0 || slot >= static_cast<int>(looks.size())) return nullptr;
  return &looks[static_cast<std::size_t>(slot)];
}

// The look is not passed to the body but set through RoleBoadyData's static calls, so the lists
// must be set before the body is drawn.
void ShowLookOn(const engine::Handle<RoleBody>& preview, const SendTweetParamImg& look) {
  RoleBody* body = preview.Get();
  if (body == nullptr) return;
  RoleBoadyData::SetRoleBoadyImageList(look.imagelist, look.objnamelist, look.objboollist);
  RoleBoadyData::RoleBoadyList.clear();
  RoleBoadyData::SetRoleBoadyImage(body->gameObject());
  body->gameObject().SetActive(true);
}

}  // namespace

void RoleBodyitem::EnsurePreview() {
  // The preview is built once and then reused. Without a holder it stays empty, and ShowLookOn
  // then does nothing.
  if (m_RoleObj) return;
  engine::GameObject* holder = m_RoleHolder.Get();
  if (holder == nullptr) return;
  RoleBody& body = picture_elements::EnsureBody(*holder);
  body.gameObject().transform().SetLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
  m_RoleObj = &body;
}

// The slot's form follows from its number and the count bought. With 2 bought, slot 0 shows the
// current look, slots 1 and 2 are owned, slot 3 offers the next purchase and slots from 4 on are
// hidden.
void RoleBodyitem::Refresh() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  engine::Handle<RoleBodyitem> tips_owner = this;
  if (engine::Button* close = m_TipsCloseBtn.Get())
    close->onClick.Set(id(), [tips_owner] {
      if (RoleBodyitem* slot = tips_owner.Get()) slot->OnCloseTips();
    });
  const int bought = view->m_SaveImageRole.m_LockCount;
  // The list is indexed by the count already bought, so with none bought the first entry is the
  // price. The check keeps the index inside the list once all slots are owned.
  if (bought + 1 <= kSlots) SetText(m_NeedText, std::to_string(m_NeedDiaList[bought]));
  engine::Handle<RoleBodyitem> self = this;
  if (engine::Button* buy = m_TipsBtn.Get())
    buy->onClick.Set(id(), [self] {
      if (RoleBodyitem* slot = self.Get()) slot->OnClickBuy();
    });
  engine::Button* button = m_Btn.Get();
  // A slot can change its form between redraws, so the old tap action is dropped first. Slot 0
  // returns without setting a new one.
  if (button != nullptr) button->onClick.Clear();
  Show(m_CurrentImage, false);
  if (m_Id == 0) {
    gameObject().SetActive(true);
    Show(m_AddObj, false);
    Show(m_RoleObj, true);
    // The current look, as the dress-up screen captured it.
    ShowLookOn(m_RoleObj, view->CurrentLook());
    return;
  }
  if (m_Id == bought + 1) {
    gameObject().SetActive(true);
    Show(m_RoleObj, false);
    Show(m_AddObj, true);
    if (button != nullptr)
      button->onClick.Set(id(), [self, bought] {
        RoleBodyitem* slot = self.Get();
        if (slot == nullptr) return;
        Show(slot->m_TipsView, true);
        SetText(slot->m_TipsDescribe,
                LanguageText(kBuySlotTextId) + "(" + std::to_string(bought) + "/5)");
        SetText(slot->m_NeedDia, std::to_string(slot->m_NeedDiaList[bought]));
      });
    return;
  }
  if (m_Id > bought + 1) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // Only the key is tested: a slot whose model was taken off the picture still holds its look.
  const bool has_look = view->m_RoleBodyDic.contains(m_Id);
  if (has_look) {
    Show(m_RoleObj, true);
    Show(m_AddObj, false);
    Show(m_CurrentImage, SlotModelLive(*view, m_Id));
    // The slots are read before the look is fetched, as SlotLook returns a pointer into the list.
    view->ReadSlots();
    if (const SendTweetParamImg* look = SlotLook(*view, m_Id)) ShowLookOn(m_RoleObj, *look);
    if (button != nullptr)
      button->onClick.Set(id(), [self] {
        if (RoleBodyitem* slot = self.Get()) slot->ToggleModel();
      });
  } else {
    Show(m_RoleObj, false);
    Show(m_AddObj, false);
    if (button != nullptr)
      button->onClick.Set(id(), [self] {
        RoleBodyitem* slot = self.Get();
        SetImageView* owner = slot ? slot->m_SetImageView.Get() : nullptr;
        if (owner == nullptr) return;
        // The slot's number is left on the composer before the saved looks open, so that it is
        // there when a look is handed back.
        owner->m_CurrentIndex = slot->m_Id;
        if (ModelListView* looks = compose_links::SavedLooks())
          looks->OnOpen(std::string(ModelListView::kComposerMode));
      });
  }
}

// Stores a look picked from the saved ones in this slot and shows it. A slot number outside the
// list ends the call before anything is saved.
void RoleBodyitem::Refresh(const SendTweetParamImg& img) {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  RoleBoadyData::RoleBoadyList.clear();
  Show(m_RoleObj, true);
  view->ReadSlots();
  auto& looks = view->m_SaveImageRole.m_SendTweetParamImgList;
  if (m_Id < 0 || m_Id >= static_cast<int>(looks.size())) return;
  SendTweetParamImg& entry = looks[static_cast<std::size_t>(m_Id)];
  // Only these three lists are taken over; the entry's other fields, if it has any, keep their
  // values.
  entry.imagelist = img.imagelist;
  entry.objnamelist = img.objnamelist;
  entry.objboollist = img.objboollist;
  view->SaveSlots();
  view->ReadSlots();
  // The look is fetched anew, because `entry` refers into the list that ReadSlots has just read
  // again.
  if (const SendTweetParamImg* look = SlotLook(*view, m_Id)) ShowLookOn(m_RoleObj, *look);
  // The slot now holds a look: a tap places or takes away its model.
  if (!view->m_RoleBodyDic.contains(m_Id)) view->m_RoleBodyDic[m_Id] = nullptr;
  engine::Handle<RoleBodyitem> self = this;
  if (engine::Button* button = m_Btn.Get())
    button->onClick.Set(id(), [self] {
      if (RoleBodyitem* slot = self.Get()) slot->ToggleModel();
    });
}

void RoleBodyitem::ToggleModel() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  if (SlotModelLive(*view, m_Id)) {
    // The map keeps its key, since that marks the slot as holding a look. The dead handle makes
    // the next tap place the model again.
    engine::Destroy(*view->m_RoleBodyDic[m_Id].Get());
    Show(m_CurrentImage, false);
    return;
  }
  const SendTweetParamImg* look = SlotLook(*view, m_Id);
  engine::GameObject* layer = m_ModelContent.Get();
  const engine::GameObject* prototype = m_Model.Get();
  if (look == nullptr || layer == nullptr || prototype == nullptr) return;
  Show(m_CurrentImage, true);
  // PlaceModel is not given the look, so it has to be set here first.
  RoleBoadyData::SetRoleBoadyImageList(look->imagelist, look->objnamelist, look->objboollist);
  engine::GameObject& element = picture_elements::PlaceModel(*prototype, *layer);
  if (auto* tag = element.GetComponent<OrnImageItem>()) tag->m_SetImageView = view;
  view->m_RoleBodyDic[m_Id] = &element;
}

// Lists the slot among the models now on the picture, where a tap takes its model off and hides
// the cell. Slot 0 is never listed.
void RoleBodyitem::RefreshNow() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr || m_Id == 0 || !SlotModelLive(*view, m_Id)) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  Show(m_CurrentImage, true);
  engine::Handle<RoleBodyitem> self = this;
  if (engine::Button* button = m_Btn.Get())
    button->onClick.Set(id(), [self] {
      RoleBodyitem* cell = self.Get();
      SetImageView* owner = cell ? cell->m_SetImageView.Get() : nullptr;
      if (owner == nullptr) return;
      cell->gameObject().SetActive(false);
      // The model is tested again at the tap, as it may have been removed since this redraw.
      if (SlotModelLive(*owner, cell->m_Id))
        engine::Destroy(*owner->m_RoleBodyDic[cell->m_Id].Get());
    });
}

void RoleBodyitem::OnClickBuy() {
  SetImageView* view = m_SetImageView.Get();
  if (view == nullptr) return;
  // This is a reference, so raising it below changes the composer's own record, which SaveSlots
  // then writes.
  int& bought = view->m_SaveImageRole.m_LockCount;
  if (bought >= kSlots) return;
  // The count before the purchase picks the price: the first slot costs entry 0, the second entry
  // 1.
  const int price = m_NeedDiaList[static_cast<std::size_t>(bought)];
  if (Storage::Diamond() < price) {
    compose_links::OpenMenuFor(view);
    compose_links::OpenStore(kDiamondProduct);
    return;
  }
  Storage::SetDiamond(Storage::Diamond() - price);
  ++bought;
  view->SaveSlots();
  for (auto& slot : view->m_RoleBodyitemList) {
    if (!slot) continue;
    // Just two slots change their form. When the count goes from 2 to 3, slot 3 becomes owned and
    // slot 4 becomes the next offer; after the last purchase there is no next one.
    if (slot->m_Id == bought || (bought + 1 <= kSlots && slot->m_Id == bought + 1)) slot->Refresh();
  }
  OnCloseTips();
}

void RoleBodyitem::OnCloseTips() { Show(m_TipsView, false); }

}  // namespace hemline::game
