// Items on the dress-up model, the tuck toggle, and the bottom unlock bar with its three ways of
// unlocking: cash, diamonds and a rewarded advert.

#include <charconv>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/serial/enum_names.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/ad_unlock_view.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_links.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/dressup/trail_effect.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

using dressup::SetShown;

// Puts items on the role model and runs the unlock bar as a cycle of offer, payment and report.
// FreshBtnBottom takes an item, a price and a handler; ShowBottomContent writes the price into the
// labels and stores the handler. Cash, diamonds or an advert then end in UnlockCompleted, which
// tells the handler how the item was got before it hides the bar. OnClickBuy reads the price back
// from the label, so the label text is part of the logic. The tuck toggle is worked out from the
// worn look again after an item changes and after an unlock.
constexpr float kButtonShownY = 120;
constexpr float kButtonHiddenY = -200;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kMoveSeconds = DressUpView::kMoveSeconds;
constexpr const char* kAdvertReason = "看广告获取衣服";

// The picture name of a piece: its path after the last "/".
std::string PictureName(const std::string& path) {
  // "a/b/top01" gives "top01"; a path without a slash comes back whole.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int ReadPrice(const engine::Handle<engine::Text>& label) {
  if (!label) return 0;
  const std::string& text = label->text();
  int value = 0;
  // Reads the leading digits: "300" gives 300. With no digits, or a number too big for an int,
  // value keeps its starting 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void SetClickable(engine::Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

// ---- Items on the model ----

void DressUpView::OnRoleDressReset(int dressid, bool ison, bool iscleareffect) {
  const DressData* dress = GameDataTool::GetDressData(dressid);
  if (!dress || !_roleBody) return;
  if (!ison) {
    const TypeData* row = GameDataTool::GetTypeData(dress->GoodsTy);
    if (!row) return;
    // A category that names a default item is cleared only if that default is in the tables;
    // otherwise the worn item stays on.
    if (row->DefID > 0 && !GameDataTool::GetDressData(row->DefID)) return;
    if (dress->GoodsTy != GoodsType::BackGround) _roleBody->OnClearDressOnPart(dress->GoodsTy);
  } else if (dress->GoodsTy == GoodsType::BackGround) {
    // The background is a picture on the screen, not a part of the model, so it is loaded here
    // from the item's first piece and SetDress is not involved.
    const PieceData* piece = dress->ContainPieceID.empty()
                                 ? nullptr
                                 : GameDataTool::GetPieceData(dress->ContainPieceID.front());
    if (piece && imgDressBg) {
      // The callback holds a handle, so a sprite that arrives after the image is gone is dropped.
      engine::Handle<engine::Image> bg = imgDressBg;
      TextureTool::getInstance().LoadSprite(
          bg.Get(), PictureName(piece->ImgName), dress->IsLocalRes,
          [bg](engine::Image*, std::optional<render::Sprite> sprite) {
            if (auto* image = bg.Get(); image && sprite) image->SetSprite(*sprite);
          });
    }
    // Since this branch skips SetDress, the look has to be told about the new background by hand.
    if (auto look = ShowRoleData()) look->dicBodyID()[GoodsType::BackGround] = dressid;
  } else if (dress->PrimpTy == PrimpType::MakeUp && iscleareffect) {
    _roleBody->OnSetDressWithOutEffect(dressid);
  } else {
    _roleBody->SetDress(dressid);
  }
  // A different top, trousers or skirt can change whether tucking applies, so the toggle is
  // checked after the item is on or off.
  FreshMaskSwitch();
}

void DressUpView::FreshMaskSwitch() {
  auto look = ShowRoleData();
  if (!look || !_roleBody) return;
  const DressData* top = GameDataTool::GetDressData(WornIn(*look, GoodsType::Top));
  // The answer is kept in a field because ShowControls needs it later, when the hidden controls
  // come back.
  _isToggleMaskSwitchShow = TuckToggleShown(top, _roleBody->GetPantsOrSkirtID());
  SetShown(toggleMaskSwitchParent, _isToggleMaskSwitchShow);
  const bool* tucked = look->dicMaskSwitch().Find(GoodsType::Top);
  // A look with no tuck entry for the top reads as not tucked.
  if (auto* toggle = toggleMaskSwitch.Get()) toggle->SetIsOn(tucked && *tucked);
}

void DressUpView::OnToggleMaskSwitch(bool on) {
  auto look = ShowRoleData();
  if (!look || !_roleBody) return;
  const DressData* top = GameDataTool::GetDressData(WornIn(*look, GoodsType::Top));
  // The worn top is looked up again here, so a toggle event for a top that can't be tucked changes
  // nothing and makes no sound.
  if (!top || !top->IsTrck) return;
  _roleBody->SetMaskSwitch(GoodsType::Top, on);
  dressup::PlaySound(on ? Audio::TopIn : Audio::TopOut);
}

void DressUpView::TurnGoShopListItemOff(int dressid) {
  if (_dressUpBar) _dressUpBar->TurnGoShopListItemOff(dressid);
}

void DressUpView::ShowRoleStarEffOnPart(GoodsType type) {
  if (_roleBody) _roleBody->ShowRoleStarEffOnPart(type);
}

void DressUpView::ShowRoleTailEffOnPart(GoodsType type, engine::Transform* start) {
  if (TrailSkips(type) || !_roleBody || !start) return;
  engine::Transform* target = _roleBody->GetRolePart(type);
  if (!target) return;
  // Both ends of the flight and the model are passed as handles, since they may be destroyed
  // before the trail lands. The stars burst from the completion callback, at the same category the
  // trail was aimed at.
  auto data = std::make_shared<TrailEffectData>();
  data->trailpool = &trailPool;
  data->startTrans = engine::Handle<engine::GameObject>(&start->gameObject());
  data->targtTrans = engine::Handle<engine::GameObject>(&target->gameObject());
  engine::Handle<RoleBody> model = _roleBody;
  data->complete = [model, type] {
    if (auto* body = model.Get()) body->ShowRoleStarEffOnPart(type);
  };
  trailPool.Get<TrailEffect>(data);
}

// ---- The unlock bar ----

template <class T>
void DressUpView::FreshBtnBottom(BarShowStute statu, ItemID itemid, int price,
                                 UnlockHandler handler) {
  // The list type survives only as a flag: GoColor gives true, GoShopList gives false.
  FreshBtnBottomOf(statu, itemid, price, std::move(handler), std::is_same_v<T, GoColor>);
}
// The template body lives in this .cpp, so the two list types are instantiated here for callers
// elsewhere to link against. Another list type would need its own line.
template void DressUpView::FreshBtnBottom<GoShopList>(BarShowStute, ItemID, int, UnlockHandler);
template void DressUpView::FreshBtnBottom<GoColor>(BarShowStute, ItemID, int, UnlockHandler);

void DressUpView::ShowBottomContent(BarShowStute statu, ItemID itemid, int price,
                                    UnlockHandler handler, bool color) {
  const bool show = statu == BarShowStute::Show;
  SetShown(BtnBottom, show);
  // Hiding returns before the labels and the handler are touched, so a nullptr passed with Hide
  // does not clear OnClickCallBack. OnClickBuy, OnClickAD and OnClickedBgTap therefore check that
  // BtnBottom is shown before they act.
  if (!show) return;
  const auto* items = Global::GetData<ItemConfig>();
  const ItemData* item = items ? items->GetItem(itemid) : nullptr;
  if (item && imgBuyItemIcon) {
    imgBuyItemIcon->SetSprite(item->_itemSprite);
    imgBuyItemIcon->SetNativeSize();
  } else if (!item) {
    // An unknown currency is logged and the icon stays as it was; the prices and the handler are
    // still set.
    engine::log::Error("获取ID={}的物品失败", serial::EnumName(itemid));
  }
  const std::string amount = std::to_string(price);
  if (auto* tip = txtBuyItemTip.Get())
    tip->SetText(dressup::TextWith(dressup::text::kUnlockFor, amount));
  if (auto* tip = txtADTip.Get())
    tip->SetText(
        color ? dressup::Text(dressup::text::kColourTip)
              : dressup::TextWith(dressup::text::kTrialTip, std::to_string(Storage::kTrialHours)));
  // Both price labels get the amount, so OnClickBuy can read the one that belongs to the tapped
  // currency.
  if (auto* label = textDiamondPrice.Get()) label->SetText(amount);
  if (auto* label = textPrice.Get()) label->SetText(amount);
  OnClickCallBack = std::move(handler);
  // GoToModuleByCurrencyShort reads this flag: a colour goes straight to the store when the
  // balance is too low.
  IsBottomUnlockColor = color;
}

void DressUpView::FreshBtnBottomOf(BarShowStute statu, ItemID itemid, int price,
                                   UnlockHandler handler, bool color) {
  // Both modes start from the same cleared state; the branches below turn on just what their own
  // layout uses.
  SetShown(goMakeUpUnlockbox, false);
  SetClickable(btnBg.Get(), false);
  SetShown(ImgUnlockBg, false);
  if (statu == BarShowStute::Hide) {
    ShowBottomContent(statu, itemid, price, std::move(handler), color);
    BringBackControlQ();
    return;
  }
  // A diamond price leaves one way to pay. Any other currency offers buying and the advert side by
  // side.
  const bool diamonds = itemid == ItemID::Diamond;
  SetShown(btnAD, !diamonds);
  SetShown(btnBuy, !diamonds);
  SetShown(btnDiamond, diamonds);
  if (_curPrimpType == PrimpType::MakeUp) {
    // Make-up mode has no slide to wait for, so the content appears at once and both bottom
    // buttons are hidden directly.
    ShowBottomContent(statu, itemid, price, std::move(handler), color);
    SetShown(goMakeUpUnlockbox, true);
    SetClickable(btnHideUI.Get(), false);
    SetClickable(btnNext.Get(), false);
    SetShown(btnHideUI, false);
    SetShown(btnNext, false);
  } else {
    SlideInUnlockBar(statu, itemid, price, std::move(handler), color);
  }
  // The back button would compete with the open bar. UnlockCompleted and OnClickCloseUnlockBox
  // decide whether it returns.
  SetShown(btnBackDressUp, false);
  if (dressup::IsShown(toggleMaskSwitchParent)) SetShown(toggleMaskSwitchParent, false);
}

// With the unlock bar gone, the screen's bottom control comes back in the clothes mode (while the
// controls show), and in the make-up mode slides away.
void DressUpView::BringBackControlQ() {
  engine::Button* q = ControlQ();
  if (!q) return;
  // A slide-out still running would end by hiding the button that is about to come back, so it is
  // stopped first.
  engine::Tweens::Kill(q->gameObject());
  engine::Handle<engine::Button> handle = q;
  auto* rect = q->gameObject().rectTransform();
  if (_curPrimpType == PrimpType::MakeUp) {
    if (!q->gameObject().activeSelf()) return;
    q->SetInteractable(false);
    engine::Tweens::AnchorMoveY(*rect, kButtonHiddenY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([handle] { SetShown(handle, false); });
  } else if (_isUIShow) {
    // The button must be active to be seen sliding up from -200 to 120, and it takes taps again
    // once it has arrived.
    q->gameObject().SetActive(true);
    engine::Tweens::AnchorMoveY(*rect, kButtonShownY, kMoveSeconds).OnComplete([handle] {
      if (auto* b = handle.Get()) b->SetInteractable(true);
    });
  }
}

// In the clothes mode the unlock bar fades in once the bottom control has slid out of its way.
void DressUpView::SlideInUnlockBar(BarShowStute statu, ItemID itemid, int price,
                                   UnlockHandler handler, bool color) {
  // The handler is captured by copy because it is used twice: once before the slide and again when
  // reveal runs at its end.
  auto reveal = [this, statu, itemid, price, handler, color] {
    SetShown(ImgUnlockBg, true);
    if (auto* bg = ImgUnlockBg.Get()) {
      bg->SetAlpha(0);
      engine::Tweens::Fade(*bg, 1, kFadeInSeconds);
    }
    ShowBottomContent(statu, itemid, price, handler, color);
  };
  engine::Button* q = ControlQ();
  if (q && q->gameObject().activeSelf()) {
    q->SetInteractable(false);
    engine::Tweens::Kill(q->gameObject());
    engine::Handle<engine::Button> handle = q;
    // The bar's content is in place at once, so a quick tap never meets an empty bar.
    ShowBottomContent(statu, itemid, price, handler, color);
    engine::Tweens::AnchorMoveY(*q->gameObject().rectTransform(), kButtonHiddenY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([handle, reveal] {
          SetShown(handle, false);
          reveal();
        });
  } else {
    reveal();
  }
  // With the bar up, a tap on the background counts as closing it; OnClickedBgTap handles that.
  SetClickable(btnBg.Get(), true);
}

void DressUpView::UnlockCompleted(GetWay way) {
  // The handler runs first, while the bar still shows the item being unlocked.
  if (OnClickCallBack) OnClickCallBack(way);
  FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
  // Opening the bar hid the tuck toggle, so it is worked out again now that the bar is gone.
  FreshMaskSwitch();
  if (_curPrimpType == PrimpType::MakeUp) SetShown(btnBackDressUp, true);
}

void DressUpView::OnClickBuy(ItemID currency) {
  if (!dressup::IsShown(BtnBottom)) return;  // a second tap after the bar went away
  const bool diamonds = currency == ItemID::Diamond;
  const int price = ReadPrice(diamonds ? textDiamondPrice : textPrice);
  const int balance = diamonds ? Storage::Diamond() : Storage::Cash();
  // An exact balance is enough: 300 against a price of 300 leaves 0. With 250 nothing is taken and
  // the shortage path starts.
  if (balance < price) {
    GoToModuleByCurrencyShort(currency);
    return;
  }
  if (diamonds) {
    Storage::SetDiamond(balance - price);
  } else {
    Storage::SetCash(balance - price);
  }
  dressup::AddTaskProgress(diamonds ? EveryTaskID::钻石买衣服 : EveryTaskID::金币买衣服, 1);
  UnlockCompleted(GetWay::购买);
}

void DressUpView::GoToModuleByCurrencyShort(ItemID id) {
  // The advert offer needs at least one unlock left for today and an item that is not a colour;
  // otherwise the store opens for the missing currency.
  if (Storage::LeftUnlockTimesEveryDay() < 1 || IsBottomUnlockColor) {
    dressup::OpenStore(id);
    return;
  }
  auto data = std::make_shared<ADUnlockViewData>();
  data->ID = id;
  engine::Handle<DressUpView> self = this;
  data->Callback = [self] {
    // An unlock through that view is reported as a purchase, though no balance is changed here.
    if (auto* view = self.Get()) view->UnlockCompleted(GetWay::购买);
  };
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<ADUnlockView>(data);
}

void DressUpView::OnClickAD() {
  dressup::PlaySound(Audio::购买音效);
  SDKView* sdk = Global::SDK.Get();
  // One advert at a time: paying_ stays set until the callback, which clears it on success and on
  // failure alike.
  if (!sdk || paying_) return;
  paying_ = true;
  engine::Handle<DressUpView> self = this;
  sdk->ShowReward(
      [self](bool success) {
        DressUpView* view = self.Get();
        if (!view) return;
        view->paying_ = false;
        // The bar may have closed while the advert ran, so the reward counts only if there is
        // still an offer on screen.
        if (!success || !dressup::IsShown(view->BtnBottom)) return;
        dressup::AddTaskProgress(EveryTaskID::广告租用30次, 1);
        view->UnlockCompleted(GetWay::广告);
      },
      kAdvertReason);
}

void DressUpView::OnClickCloseUnlockBox() {
  // The handler hears about the closing before the bar hides, just as it does for a completed
  // unlock.
  if (OnClickCallBack) OnClickCallBack(GetWay::关闭);
  FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
  // In clothes mode the button only leads somewhere when a saved look is being edited; shown
  // anywhere else it would be a back that does nothing.
  const bool leads =
      _curPrimpType == PrimpType::MakeUp || (_data && _data->DressMode == DressUpMode::Edit);
  SetShown(btnBackDressUp, leads);
}

}  // namespace hemline::game
