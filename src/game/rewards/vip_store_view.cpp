/*
 * Shows what the two VIP tiers give and pays their claims. OnFreshInfo is the centre: it loads the
 * saved state, reopens daily claims from an earlier day, works out what the normal tier's bar
 * offers and redraws both bars, so it has to run after each change to that state. A claim goes
 * through OnClaimReward, which pays the rows one by one through PayRow and keeps the later ones in
 * pending_. What is owed is also saved, and each debt is struck off when its row is paid, so
 * leaving the screen or the game between rows loses nothing.
 */
#include "game/rewards/vip_store_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/asset_index.h"
#include "engine/serial/enum_names.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/launch_context.h"
#include "game/app/utils.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/rewards/reward_flight.h"
#include "game/rewards/reward_texts.h"

namespace hemline::game {
namespace {

constexpr std::string_view kClaimText = "10116";
constexpr std::string_view kClaimedText = "10143";
constexpr std::string_view kHowToText = "10142";
constexpr const char* kNoTimeLeft = "0 Days 0 Hours";
// Used both for the days granted and for the number in the how-to text, so the two stay in step.
constexpr int kNormalVipDays = 3;
// Paid rows of one claim land one after another, this far apart.
constexpr double kRowInterval = 3;

bool PaidByFlight(ItemID item) { return item == ItemID::Cash || item == ItemID::Diamond; }

// Whether the daily claim of a tier has to be offered again: taken, but on an earlier day.
bool ClaimIsStale(VipType tier, bool taken) {
  // A claim not taken is already on offer and needs no reset.
  if (!taken) return false;
  return Storage::GetIsFirstLoginDate(tier) ||
         Utils::IsNewDayWithDay(Storage::GetVipLoginDate(tier));
}

void Show(engine::Handle<engine::GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void Show(engine::Handle<T> component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void RewardItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // itemID here is the ID of a row in the VIP table, not an item: the row is looked up first and
  // its RewardID then leads to the item and the icon.
  if (auto row = std::dynamic_pointer_cast<RewardItemData>(data)) _reward_data = std::move(row);
  if (!_reward_data) return;
  const auto* vip = Global::GetData<VipStoreConfig>();
  const auto* items = Global::GetData<ItemConfig>();
  const VipStoreData* reward = vip ? vip->GetDataByID(_reward_data->itemID) : nullptr;
  const ItemData* item = reward && items ? items->GetItem(reward->RewardID) : nullptr;
  if (!reward || !item) return;
  if (imgIcon && imgIcon->SetSprite(item->_itemSprite)) imgIcon->SetNativeSize();
  // Every second row gets the bar behind it: indices 1, 3, 5, but not 0.
  if (imgBarbg) imgBarbg->SetActive(_reward_data->index % 2 == 1);
  if (txtContent) {
    const std::string text = RewardText(reward->TxtContent);
    // The count goes into the text only above 1; a single item shows its text unchanged.
    txtContent->SetText(reward->Count > 1 ? FormatText(text, {std::to_string(reward->Count)})
                                          : text);
  }
}

void VipStoreView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  // The normal tier's list is the default parent. FillRows names the parent for each row, so one
  // pool serves both lists.
  rewarditempool = PoolManager(rewardItemTemplate, goVipItemList);
}

void VipStoreView::RegisterButtons() {
  if (btnVipBar) ButtonExtension::AddListener(*btnVipBar, [this] { OnClickVipBar(); });
  if (btnGet) ButtonExtension::AddListener(*btnGet, [this] { OnClickGet(); });
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { Close(); });
  if (btnADTest) {
    ButtonExtension::AddListener(*btnADTest, [this] {
      if (!Global::SDK) return;
      engine::Handle<VipStoreView> self = *this;
      Global::SDK->ShowReward(
          [self](bool granted) {
            if (granted && self) self->OnFreshInfo();
          },
          "");
    });
  }
}

void VipStoreView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  Show(txtSuperVipDesc, false);
  // Rows from the last opening are taken back first, or each visit would add another set below
  // them.
  rewarditempool.Clear();
  // Both claim buttons stay locked until OnFreshInfo has worked out what may be claimed.
  if (btnVipBar) btnVipBar->SetInteractable(false);
  if (btnGet) btnGet->SetInteractable(false);

  Show(bottomRect, false);
  const std::string name_sprite = "SuperVIP_" + std::string(serial::EnumName(Global::langID));
  const render::AssetIndex* assets = LaunchContext::Assets();
  // The sprite is looked up by language first; when there is none, the image keeps the one it has.
  if (imgSuperVipName && assets && assets->FindSprite(name_sprite))
    imgSuperVipName->SetSprite(name_sprite);

  if (goVipItemList) FillRows(VipType::NormalVIP, *goVipItemList);
  if (goSuperVipItemList) FillRows(VipType::SuperVIP, *goSuperVipItemList);

  OnFreshInfo();
  Show(btnADTest, false);
  if (btnClose) btnClose->SetInteractable(true);
}

void VipStoreView::FillRows(VipType vtype, engine::GameObject& parent) {
  const auto* vip = Global::GetData<VipStoreConfig>();
  if (!vip) return;
  // The index starts at 0 for each tier, so both lists begin with the same striping.
  int index = 0;
  for (const VipStoreData* row : vip->GetDataListByType(vtype)) {
    auto data = std::make_shared<RewardItemData>();
    data->index = index++;
    data->itemID = row->ID;
    rewarditempool.Get<RewardItem>(data, &parent);
  }
}

void VipStoreView::OnFreshInfo() {
  // The old timer goes first, since this method runs many times during a visit and each run may
  // start a new one.
  if (countdown_) engine::Timers::Cancel(countdown_);
  countdown_ = 0;
  _vip_info = Storage::GetVipInfoData();
  Show(goVipDot, false);

  if (ClaimIsStale(VipType::NormalVIP, _vip_info.hasGetNormalVipReward)) {
    // The reset is written to storage and to the local copy alike; the copy was loaded above and
    // would otherwise still say taken.
    Storage::SetVipRewardStute(VipType::NormalVIP, false);
    _vip_info.hasGetNormalVipReward = false;
  }
  Show(goSuperDot, false);
  Show(ImgSellFlag, false);
  if (ClaimIsStale(VipType::SuperVIP, _vip_info.hasGetSuperVipReward)) {
    Storage::SetVipRewardStute(VipType::SuperVIP, false);
    _vip_info.hasGetSuperVipReward = false;
  }

  const bool enough_ads = _vip_info.vipWatchADs >= Global::NormalVipNeedADs;
  const VipStute collecting = enough_ads ? VipStute::UnClaimedVip : VipStute::AccumulateADs;
  std::optional<DateTime> expiry = Utils::ParseDateText(_vip_info.normalVipOverdueTimeStr);
  // This limit agrees with the one in UpdateTimes, which calls back here when no time is left: the
  // expiry is then dropped and the countdown is not started again.
  if (expiry && Utils::GetLeftSecond(*expiry, Utils::GetNowTime()) < 1) {
    Storage::ClearNormalVipCount();
    // Clearing changes the saved record, so the copy is loaded again. The expiry is reset by hand
    // because it was parsed from the old text.
    _vip_info = Storage::GetVipInfoData();
    expiry.reset();
  }
  if (!expiry) {
    if (txtVipTime) txtVipTime->SetText(kNoTimeLeft);
    _normal_vip_stute = collecting;
  } else {
    // Called once directly so the time shows at once instead of after the first second.
    UpdateTimes();
    countdown_ = engine::Timers::Every(id(), 1.0, [this] { UpdateTimes(); });
    // While the VIP runs, today's reward comes first. Once it is taken the bar goes back to the
    // adverts, so further days can be earned before the present ones end.
    _normal_vip_stute = _vip_info.hasGetNormalVipReward ? collecting : VipStute::UnClaimedReward;
  }
  FreshNormalBar();
  FreshSuperBar();
  EventHub::FreshMenuUI.Raise();
}

void VipStoreView::FreshNormalBar() {
  const bool collecting = _normal_vip_stute == VipStute::AccumulateADs;
  Show(goAdPerBarbg, collecting);
  if (txtAdName) {
    txtAdName->SetText(RewardText(kClaimText));
    txtAdName->SetColor(collecting ? colorVipBtnName0 : colorVipBtnName1);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&txtAdName->transform())) {
      glm::vec2 position = rect->anchoredPosition();
      rect->SetAnchoredPosition({position.x, 0});
    }
  }
  if (collecting) {
    // Adverts beyond the number needed are not shown, so the bar stops at full.
    const int watched = std::min(_vip_info.vipWatchADs, Global::NormalVipNeedADs);
    if (imgAdPerBar)
      imgAdPerBar->SetFillAmount(static_cast<float>(watched) / Global::NormalVipNeedADs);
    if (txtAdPer)
      txtAdPer->SetText(std::to_string(watched) + "/" + std::to_string(Global::NormalVipNeedADs));
  }
  // The button and the red dot go together: both are on exactly when there is something to claim.
  if (btnVipBar) btnVipBar->SetInteractable(!collecting);
  Show(goVipDot, !collecting);
  if (txtAdDesc)
    txtAdDesc->SetText(FormatText(RewardText(kHowToText), {std::to_string(Global::NormalVipNeedADs),
                                                           std::to_string(kNormalVipDays)}));
}

void VipStoreView::FreshSuperBar() {
  Show(ImgSellFlag, false);
  Show(TxtGet0, false);
  const bool taken = _vip_info.hasGetSuperVipReward;
  if (imgGet) {
    imgGet->SetSprite(taken ? sprBlueBtn : sprPurpleBtn);
    imgGet->SetNativeSize();
  }
  if (TxtGet1) TxtGet1->SetText(RewardText(taken ? kClaimedText : kClaimText));
  if (btnGet) btnGet->SetInteractable(!taken);
  // OnClickGet tests this state, so it has to follow the same flag as the button.
  _super_vip_stute = taken ? VipStute::ClaimedReward : VipStute::UnClaimedReward;
  Show(goSuperDot, !taken);
}

void VipStoreView::UpdateTimes() {
  // The expiry is read from storage on each tick, so days added meanwhile count without a restart
  // of the timer. Text that gives no date counts as no time left.
  std::optional<DateTime> expiry =
      Utils::ParseDateText(Storage::GetVipInfoData().normalVipOverdueTimeStr);
  const std::int64_t left = expiry ? Utils::GetLeftSecond(*expiry, Utils::GetNowTime()) : 0;
  if (left <= 0) {
    OnFreshInfo();
    return;
  }
  if (txtVipTime) txtVipTime->SetText(Utils::FormatTimep(static_cast<int>(left)));
}

void VipStoreView::OnClickVipBar() {
  // Locked at once so a second press cannot claim twice; FreshNormalBar unlocks it if something is
  // still due.
  if (btnVipBar) btnVipBar->SetInteractable(false);
  switch (_normal_vip_stute) {
    case VipStute::UnClaimedReward:
      // The claim is saved as taken in the same frame as the rows it owes.
      OnClaimReward(VipType::NormalVIP, RewardMode::EveryDay);
      // The date and the taken flag are both written before OnFreshInfo. With the old date still
      // in place, ClaimIsStale would find the new claim out of date and offer it again.
      Storage::RecordVipLoginDate(VipType::NormalVIP);
      Storage::SetVipRewardStute(VipType::NormalVIP, true);
      OnFreshInfo();
      if (Global::SDK) Global::SDK->VIPDaily();
      break;
    case VipStute::UnClaimedVip:
      Storage::AddNormalVipCount(kNormalVipDays);
      // This changes _normal_vip_stute, but the switch has already chosen its case, so the rows
      // below are still paid. The daily rows are not among them; they are a claim of their own.
      OnFreshInfo();
      OnClaimReward(VipType::NormalVIP, RewardMode::Once);
      // Each call counts its rows from 0, so the first row of both modes flies at once and the two
      // sets overlap.
      OnClaimReward(VipType::NormalVIP, RewardMode::Durative);
      if (Global::SDK) Global::SDK->UnlockVIP();
      break;
    default:
      break;
  }
}

void VipStoreView::OnClickGet() {
  if (btnGet) btnGet->SetInteractable(false);
  if (_super_vip_stute != VipStute::UnClaimedReward) return;
  OnClaimReward(VipType::SuperVIP, RewardMode::EveryDay);
  Storage::RecordVipLoginDate(VipType::SuperVIP);
  Storage::SetVipRewardStute(VipType::SuperVIP, true);
  OnFreshInfo();
  if (Global::SDK) Global::SDK->PremiumVIPDaily();
}

void VipStoreView::OnClaimReward(VipType vtype, RewardMode mode) {
  const auto* vip = Global::GetData<VipStoreConfig>();
  if (!vip) return;
  std::vector<std::pair<ItemID, int>> owed;
  int position = 0;
  for (const VipStoreData* row : vip->GetDataListByTypeAndMode(vtype, mode)) {
    // Skipped rows take a position too, so the delays follow the table. With cash, a dress and
    // diamonds, the cash flies at once and the diamonds after 2 * 3 = 6 s.
    const int i = position++;
    // Rows of other items are listed for what the tier gives, but nothing pays them.
    if (!PaidByFlight(row->RewardID)) continue;
    owed.emplace_back(row->RewardID, row->Count);
    if (i == 0) {
      PayRow(row->RewardID, row->Count);
      continue;
    }
    const int key = ++nextPending_;
    // The timer carries a key and not an index or pointer, because pending_ shifts as rows are
    // paid. A key no longer in the list means the row was paid another way.
    const engine::TimerId timer = engine::Timers::After(id(), i * kRowInterval, [this, key] {
      auto due = std::find_if(pending_.begin(), pending_.end(),
                              [key](const PendingReward& p) { return p.key == key; });
      if (due == pending_.end()) return;
      // Copied first, as erase invalidates the iterator. The row leaves the list before it is
      // paid, so it cannot be paid again from there.
      const PendingReward row_due = *due;
      pending_.erase(due);
      PayRow(row_due.item, row_due.count);
    });
    pending_.push_back({key, timer, row->RewardID, row->Count});
  }
  // Saved before any row lands, so a game killed between two rows still owes the later ones.
  Storage::AddVipRewardsOwed(owed);
}

// The debt is struck off in the landing callback, with the same item and count that were recorded.
// The callback holds no pointer to the view and so works after it has closed.
void VipStoreView::PayRow(ItemID item, int count) {
  FlyReward(item, count, nullptr, nullptr,
            [item, count] { Storage::TakeVipRewardOwed(item, count); });
}

void VipStoreView::PayPendingRewards() {
  // The list is taken over whole before the first payment, so a timer that still fired would find
  // no key. The rows then fly together, without the spacing.
  std::vector<PendingReward> waiting = std::move(pending_);
  pending_.clear();
  for (const PendingReward& pending : waiting) {
    engine::Timers::Cancel(pending.timer);
    PayRow(pending.item, pending.count);
  }
}

void VipStoreView::Close() {
  ViewBase::Close();
  if (countdown_) engine::Timers::Cancel(countdown_);
  countdown_ = 0;
  // The later rows do not wait for timers on a closed screen; they are sent off now.
  PayPendingRewards();
}

void VipStoreView::OnDestroy() {
  // The game is quitting in order: the rows still waiting go straight into the balance.
  for (const PendingReward& pending : pending_) {
    // Added without a flight, and the debt is struck off right after, so the next start does not
    // owe it again. Rows already flying have left pending_ and are not counted here.
    Storage::Add_Item<int>(pending.item, pending.count);
    Storage::TakeVipRewardOwed(pending.item, pending.count);
  }
  pending_.clear();
}

}  // namespace hemline::game
