/*
 * Runs the online reward screen: a card per outfit set, the box shown after a grant and the switch
 * to the try-on panel. OnlineRewardView::Open makes the cards from the config table, and a card
 * makes its cells and keeps its own countdown. A press on a card leads, at once or after an
 * advert, to GetUnlockItems, which changes storage, opens the box through the screen and has the
 * cards refreshed. Storage is the shared state that cards and cells read again on refresh, so
 * unlocks and clocks have to be written before FreshAllItem runs.
 */
#include "game/rewards/online_reward_view.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/app/widgets/by_btn_color_change_text_color.h"
#include "game/bridges/sdk_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/rewards/online_reward_exit.h"
#include "game/rewards/online_reward_rules.h"
#include "game/rewards/reward_texts.h"

namespace hemline::game {
namespace {

constexpr const char* kAdvertReason = "OnlineRewardView";
// Keys for RewardText. The countdown and locked texts also take kGrantText as an argument.
constexpr std::string_view kCountdownText = "10023";
constexpr std::string_view kLockedText = "10024";
constexpr std::string_view kReadyText = "10081";
// The text of each button look, in OnlineButtonStatu order.
constexpr std::string_view kButtonTexts[] = {"10048", "10004", "10077"};
// The number of items per grant as shown in the tips; it has to agree with kItemsPerGrant.
constexpr const char* kGrantText = "2";
// The two items won are drawn in boxes of this size.
constexpr glm::vec2 kBoxIconSize{300, 300};
// Seconds from the start of the transition until the cards give way to the try-on panel.
constexpr float kTransitionSwap = 0.5f;

// The model picture's name: the last "/" piece of the row's path.
std::string PictureName(const std::string& path) {
  // "roles/set_a" gives "set_a", and a path without a slash is returned whole.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RecolourLabel(engine::GameObject& button, const char* label) {
  engine::GameObject* text = button.Find(label);
  if (auto* colour = text ? text->GetComponent<ByBtnColorChangeTextColor>() : nullptr)
    colour->ChangeTextColor();
}

// The enumerator's own name is sent as the placement, so renaming one changes what the SDK
// receives.
void RequestInterstitial(AdDes placement) {
  if (!Global::SDK) return;
  Global::SDK->ShowInterstitial({}, std::string(serial::EnumName(placement)),
                                SdkFacade::kInterstitialType);
}

}  // namespace

// ---- Item cells --------------------------------------------------------------------------------

void PartDressItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Data of another type is ignored and the cell keeps what it had.
  if (auto cell = std::dynamic_pointer_cast<PartDressItemData>(data)) _data = std::move(cell);
  OnFresh();
  ShowWaitEff(false);
}

void PartDressItem::OnFresh() {
  // An id without a dress row leaves the cell's pictures as they are.
  if (!_data || !GameDataTool::GetDressData(_data->DressID)) return;
  if (imgIcon) imgIcon->SetSprite(_data->ItemIcon);
  const bool unlocked = Storage::GetIsItemUnlock(_data->DressID);
  if (imgShadow) imgShadow->SetActive(!unlocked);
  if (imgSele) imgSele->SetActive(unlocked);
}

void PartDressItem::ShowWaitEff(bool shown) {
  if (waitSelectionEff) waitSelectionEff->SetActive(shown);
}

// ---- Set cards ---------------------------------------------------------------------------------

void OnlineRewardItem::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  itemPool = PoolManager(cellTemplate, content);
  _listItems.clear();
  // Made once here and then overwritten in place by OnFresh, which therefore needs Init to have
  // run.
  _roleBodyData = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
}

void OnlineRewardItem::RegisterButtons() {
  if (btnAD) ButtonExtension::AddListener(*btnAD, [this] { OnClickButton(); });
}

// Builds the card for the set named by the state's ActID. Cells have to exist before OnFreshStute,
// which sets their highlights.
void OnlineRewardItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto card = std::dynamic_pointer_cast<OnlineRewardCardData>(data)) _data = std::move(card);
  if (!_data) return;
  const auto* table = Global::GetData<OnlineRewardConfig>();
  _config = table ? table->GetDataByID(_data->state.ActID) : nullptr;
  itemPool.Clear();
  _listItems.clear();
  // The card stays empty here; with _config null, the refresh and press methods return early.
  if (!_config) {
    engine::log::Error("OnlineRewardConfig配置表未找到信息[{}]", _data->state.ActID);
    return;
  }
  if (btnAD) btnAD->SetInteractable(true);
  for (std::size_t i = 0; i < _config->ListContainID.size(); ++i) {
    auto cell = std::make_shared<PartDressItemData>();
    cell->DressID = _config->ListContainID[i];
    if (i < _config->ItemImages.size()) cell->ItemIcon = _config->ItemImages[i];
    if (PartDressItem* item = itemPool.Get<PartDressItem>(cell)) _listItems.push_back(item);
  }
  OnFresh();
  OnFreshStute();
}

void OnlineRewardItem::Close() {
  ViewBase::Close();
  itemPool.Clear();
  _listItems.clear();
  StopTimers();
}

// The id is set to 0 after cancelling, so a second call does nothing.
void OnlineRewardItem::StopTimers() {
  if (clock_) engine::Timers::Cancel(clock_);
  clock_ = 0;
}

void OnlineRewardItem::OnFresh() {
  if (!_config) return;
  *_roleBodyData = GameDataTool::GetDefaultRoleBodyData();
  // The look was just reset to the default, so nothing from a set shown earlier stays on it.
  DressLookWithSet(*_roleBodyData, _config->ListContainID);
  if (!imgRoleModel) return;
  // The picture may arrive after the card is gone; the callback holds a handle and tests it before
  // use.
  engine::Handle<engine::Image> image = imgRoleModel;
  TextureTool::getInstance().LoadSprite(
      imgRoleModel.Get(), PictureName(_config->RoleModelImgName), true,
      [image](engine::Image*, std::optional<render::Sprite> sprite) {
        if (image && sprite) image->SetSprite(*sprite);
      });
}

// Brings tip, button and highlights in line with storage. There are three cases: a complete set
// offers wearing, a set not yet open offers an advert, and an open one also runs the countdown.
// The old timer is stopped first, so repeated refreshes never leave two running.
void OnlineRewardItem::OnFreshStute() {
  StopTimers();
  if (!_data || !_config) return;
  // Read again because a grant on another card may have started this set's clock.
  _data->state = Storage::GetOnlineReward(_data->state.ActID);
  const int total = static_cast<int>(_config->ListContainID.size());
  if (Storage::GetOnlineRewardItemAllUnlock(_config->ID)) {
    if (txtTips) txtTips->SetText("");
    ShowButtonStatu(OnlineButtonStatu::一件穿戴_绿);
    currUnlockCount = total;
    ShowTwoWaitEff();
    return;
  }
  if (!_data->state.IsUnlock) {
    if (txtTips) txtTips->SetText(FormatText(RewardText(kLockedText), {kGrantText}));
    ShowButtonStatu(OnlineButtonStatu::广告_红);
    return;
  }
  if (txtTips) txtTips->SetText("");
  // The advert look goes first, since OnFreshTime may replace it with the free one when the wait
  // is over.
  ShowButtonStatu(OnlineButtonStatu::广告_红);
  OnFreshTime();
  // The direct call above fills in the tip at once instead of a second later.
  clock_ = engine::Timers::Every(id(), 1.0, [this] { OnFreshTime(); });
  currUnlockCount = UnlockedCount(_config->ListContainID);
  ShowTwoWaitEff();
}

void OnlineRewardItem::ShowTwoWaitEff() {
  // Sized by the cells rather than the config row, so next[i] is in range for each of them.
  const std::vector<bool> next =
      NextItemsToWin(static_cast<int>(_listItems.size()), currUnlockCount);
  for (std::size_t i = 0; i < _listItems.size(); ++i)
    if (_listItems[i]) _listItems[i]->ShowWaitEff(next[i]);
}

// Called once by OnFreshStute and then each second. While time is left only the tip changes; at 0
// the button switches to the free grant.
void OnlineRewardItem::OnFreshTime() {
  if (!_data || !_config) return;
  // Without a started clock there is nothing to count down.
  if (_data->state.UnlockTime < 1 || !_data->state.IsUnlock) {
    OnFresh();
    return;
  }
  const int left = SecondsToFreeGrant(*_config, _data->state.UnlockTime, Utils::GetCurDateTimep());
  if (left > 0) {
    if (txtTips)
      txtTips->SetText(
          FormatText(RewardText(kCountdownText), {Utils::FormatTimep(left), kGrantText}));
    return;
  }
  if (txtTips) txtTips->SetText(RewardText(kReadyText));
  ShowButtonStatu(OnlineButtonStatu::获取_蓝);
  OnFresh();
}

// The value indexes both btnSprites and kButtonTexts, so the enum, the sprites and the texts have
// to keep the same order. A value outside kButtonTexts changes neither picture nor text.
void OnlineRewardItem::ShowButtonStatu(OnlineButtonStatu statu) {
  const int index = static_cast<int>(statu);
  const bool known = index >= 0 && index < static_cast<int>(std::size(kButtonTexts));
  if (known) {
    if (imgAD) imgAD->SetActive(statu == OnlineButtonStatu::广告_红);
    if (btnAD && index < static_cast<int>(btnSprites.size())) {
      if (auto* image = btnAD->GetComponent<engine::Image>()) image->SetSprite(btnSprites[index]);
    }
    if (txtBtnTip) txtBtnTip->SetText(RewardText(kButtonTexts[index]));
  }
  if (btnAD) RecolourLabel(btnAD->gameObject(), "TxtBtnTip");
}

// Chooses the action from storage, not from the look of the button. A complete set is worn; an
// open one gives items free once its wait is over and for an advert before that; a set not yet
// open needs an advert.
void OnlineRewardItem::OnClickButton() {
  if (!_data || !_config) return;
  _data->state = Storage::GetOnlineReward(_data->state.ActID);
  if (Storage::GetOnlineRewardItemAllUnlock(_config->ID)) {
    WearSet();
    return;
  }
  engine::Handle<OnlineRewardItem> self = *this;
  if (_data->state.IsUnlock) {
    // A set whose clock never started (opened by a grant that does not restart it) has waited
    // long enough: its first grant is free.
    const bool free =
        SecondsToFreeGrant(*_config, _data->state.UnlockTime, Utils::GetCurDateTimep()) <= 0;
    if (free) {
      GetUnlockItems(true);
      RequestInterstitial(AdDes::活动界面领取奖励);
      return;
    }
    if (Global::SDK)
      Global::SDK->ShowReward(
          [self](bool granted) {
            // An advert watched during the wait restarts the clock just as a free grant does.
            if (granted && self) self->GetUnlockItems(true);
          },
          kAdvertReason);
    return;
  }
  // A set that is not open yet can be taken early, two items per advert, without its clock.
  if (Global::SDK)
    Global::SDK->ShowReward(
        [self](bool granted) {
          if (granted && self) self->GetUnlockItems(false);
        },
        kAdvertReason);
}

// Saves the set onto the current look and opens the editor on it. Without a saved record for that
// look nothing is written, but the editor is still opened.
void OnlineRewardItem::WearSet() {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return;
  vm->CloseView<OnlineRewardView>();
  const int look = Storage::CurSelectRoleEditID();
  if (std::optional<RoleEditData> role = Storage::GetRoleEditData(look)) {
    role->ID = look;
    // Replaces the body data whole with the default body wearing this set, so what the look wore
    // before is not kept.
    role->RoleData = *_roleBodyData;
    Storage::SaveRoleEditData(*role);
  }
  LeaveRewardsForEditor(EditorExit::kCard);
}

// Hands out the next items and updates everything that shows them. The unlock comes first, because
// the cells, the box and RestartSetClock all depend on its result.
void OnlineRewardItem::GetUnlockItems(bool restartClock) {
  if (!_data || !_config) return;
  const std::pair<int, int> won = UnlockNextTwo(_config->ListContainID);
  for (PartDressItem* cell : _listItems)
    if (cell) cell->OnFresh();
  if (OnlineRewardView* screen = Screen())
    screen->OpenCardBoxAni(_config->ID, won.first, won.second);
  if (restartClock) {
    // This has to precede OnFreshStute, which reads the stored unlock time for the new countdown.
    RestartSetClock(_config->ID, Utils::GetCurDateTimep());
    if (_data->ItemCallBack) _data->ItemCallBack(_data->state.ActID);
  }
  OnFreshStute();
  // Other cards are refreshed too, since completing this set may have started the clock of
  // another.
  if (OnlineRewardView* screen = Screen()) screen->FreshAllItem();
}

OnlineRewardView* OnlineRewardItem::Screen() const {
  ViewManager* vm = ViewManager::Instance();
  return vm ? vm->GetView<OnlineRewardView>() : nullptr;
}

// ---- The screen --------------------------------------------------------------------------------

void OnlineRewardView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  itemPool = PoolManager(cardTemplate, content);
  if (iconHolder1) rolePartIcon1 = BuildRolePartIcon(*iconHolder1, kBoxIconSize);
  if (iconHolder2) rolePartIcon2 = BuildRolePartIcon(*iconHolder2, kBoxIconSize);
  // -1 stands for no set waiting to be tried on.
  rewardDataID = -1;
}

void OnlineRewardView::RegisterButtons() {
  if (btnBack) ButtonExtension::AddListener(*btnBack, [this] { Close(); });
  if (btnBg) ButtonExtension::AddListener(*btnBg, [this] { OnClickBg(); });
  if (btnTry) ButtonExtension::AddListener(*btnTry, [this] { OnClickTry(); });
}

void OnlineRewardView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  itemPool.Clear();
  if (const auto* table = Global::GetData<OnlineRewardConfig>()) {
    bool first = true;
    for (const OnlineRewardData& row : table->GetAllDatas()) {
      auto card = std::make_shared<OnlineRewardCardData>();
      card->state = Storage::GetOnlineReward(row.ID);
      // Only the table's first row is opened here, and only while its time is still -1; the other
      // rows keep their stored state.
      if (first && card->state.UnlockTime == -1) {
        card->state.UnlockTime = Utils::GetCurDateTimep();
        card->state.IsUnlock = true;
        Storage::SetOnlineReward(card->state);
      }
      first = false;
      card->ItemCallBack = [](int) {};
      itemPool.Get<OnlineRewardItem>(card);
    }
  }
  // Puts the screen back to the card list, whatever was showing when it was last closed.
  if (View1) View1->SetActive(true);
  if (theBoxAni) theBoxAni->gameObject().SetActive(false);
  if (zhuanchangAni) zhuanchangAni->gameObject().SetActive(false);
  if (GetTheSetView) GetTheSetView->SetActive(false);
  if (btnTry) btnTry->gameObject().SetActive(false);
}

// Empties the try-on panel's tiles along with the cards, as both are built again on opening.
void OnlineRewardView::Close() {
  ViewBase::Close();
  RequestInterstitial(AdDes::在线奖励界面点返回);
  itemPool.Clear();
  if (getTheSet) getTheSet->ClearObjs();
}

// Shows the one or two items just won. Taps on the background are ignored until the opening clip
// ends, when the tips and the try button appear. An id of 0 stands for no second item.
void OnlineRewardView::OpenCardBoxAni(int setId, int id1, int id2) {
  if (Global::A) Global::A->PlaySound(Audio::解锁物品奖励音效);
  if (rolePartIcon1) rolePartIcon1->ReView(id1);
  if (rolePartIcon2) rolePartIcon2->ReView(id2);
  if (!theBoxAni) return;
  engine::GameObject& box = theBoxAni->gameObject();
  box.SetActive(true);
  if (engine::GameObject* tips = box.Find("tips")) tips->SetActive(false);
  _isTouch = false;
  // Remembered for OnClickTry, which opens the panel for this set.
  rewardDataID = setId;
  engine::Handle<OnlineRewardView> self = *this;
  engine::Tweens::DelayedCall(id(), theBoxAni->FirstClipLength(), [self] {
    if (!self || !self->theBoxAni) return;
    if (engine::GameObject* tips = self->theBoxAni->gameObject().Find("tips"))
      tips->SetActive(true);
    if (self->btnTry) self->btnTry->gameObject().SetActive(true);
    self->_isTouch = true;
  });
}

void OnlineRewardView::OnClickBg() {
  if (!_isTouch) return;
  if (theBoxAni) theBoxAni->gameObject().SetActive(false);
  if (btnTry) btnTry->gameObject().SetActive(false);
  // Forgets the set, so a later try press opens nothing until another box is shown.
  rewardDataID = -1;
}

void OnlineRewardView::OnClickTry() {
  // The id has to be used before OnClickBg resets it to -1.
  if (rewardDataID != -1) ShowGetTheSetView(rewardDataID);
  OnClickBg();
}

// Goes through the active cards only and has each read its state and cells from storage again.
void OnlineRewardView::FreshAllItem() {
  for (const auto& handle : itemPool.Active()) {
    engine::GameObject* object = handle.Get();
    auto* card = object ? object->GetComponent<OnlineRewardItem>() : nullptr;
    if (!card) continue;
    card->OnFreshStute();
    for (PartDressItem* cell : card->_listItems)
      if (cell) cell->OnFresh();
  }
}

void OnlineRewardView::ShowGetTheSetView(int setId) {
  if (zhuanchangAni) {
    engine::GameObject& transition = zhuanchangAni->gameObject();
    transition.SetActive(true);
    zhuanchangAni->Play(zhuanchangAni->states.empty() ? "" : zhuanchangAni->states.front().name);
    engine::Handle<engine::GameObject> handle = transition;
    // Hides the transition once its clip has run, separately from the swap below, which comes
    // after a fixed half second.
    engine::Tweens::DelayedCall(id(), zhuanchangAni->FirstClipLength(), [handle] {
      if (handle) handle->SetActive(false);
    });
  }
  engine::Handle<OnlineRewardView> self = *this;
  // The set id is captured by value because OnClickTry clears rewardDataID long before this fires.
  engine::Tweens::DelayedCall(id(), kTransitionSwap, [self, setId] {
    if (!self) return;
    if (self->View1) self->View1->SetActive(false);
    // The panel is made active before Open starts its animations and delayed calls.
    if (self->GetTheSetView) self->GetTheSetView->SetActive(true);
    if (self->getTheSet) {
      self->getTheSet->Open(setId);
      if (self->getTheSet->btnDress) RecolourLabel(self->getTheSet->btnDress->gameObject(), "text");
    }
  });
}

}  // namespace hemline::game
