/*
 * Runs the bar with the currency counters, the profile and the back button, and pays out cash and
 * diamond rewards that fly to it. A reward waits in pending_ under a serial while the bar slides
 * in, flies to its icon, is added to storage on arrival, and runs its callback after the icon has
 * pulsed. The slide callbacks and the current mode are shared by rewards and screens, so a bar
 * brought in for a reward goes out again when the mode is None. Falling totals are shown by a
 * pooled pop-up that returns itself to its pool.
 */
#include "game/menu/menu_top_view.h"

#include <charconv>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/effects/effect_view.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/app/widgets/ui_sound.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr std::string_view kCoinSound = "新金币音效";
constexpr std::string_view kSpendState = "addnum";
constexpr float kSpendCountShorter = 0.5f;  // the count ends this long before the pop-up goes
constexpr const char* kStoreView = "StoreView";
constexpr const char* kSettingView = "SettingView";

// The frame sprites by tier, as the top bar lists them.
constexpr int kFrameNormal = 0;
constexpr int kFrameSuper = 1;
constexpr int kFrameBoth = 2;

// Rewards of these two kinds are flown and added to storage by the bar. For another id the bar
// runs the callbacks but adds nothing itself.
bool IsCredited(int id) {
  return id == static_cast<int>(ItemID::Cash) || id == static_cast<int>(ItemID::Diamond);
}

// The whole text must be a plain integer: "1200" gives 1200, while "1,200" or an empty text gives
// no value, and NumAnim then writes the new total without animating.
std::optional<int> ShownNumber(const engine::Text& text) {
  const std::string& shown = text.text();
  int value = 0;
  auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  if (error != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
  return value;
}

// An empty or unreadable expiry, or less than one second left, counts as not running.
bool NormalTierRunning(const VipInfoData& vip) {
  if (vip.normalVipOverdueTimeStr.empty()) return false;
  auto expiry = Utils::ParseDateText(vip.normalVipOverdueTimeStr);
  return expiry && Utils::GetLeftSecond(*expiry, Utils::GetNowTime()) >= 1;
}

// Opens the store on a shelf, or scrolls the store that is showing to it.
void OpenStoreAt(ItemID shelf) {
  if (!Global::VM) return;
  ViewBase* current = Global::VM->GetCurShowView();
  if (current && current->ViewName() == kStoreView) {
    screen_links::StoreScroll(*current, shelf);
    return;
  }
  screen_links::OpenStore(shelf);
}

}  // namespace

// ---- Spend pop-up ----

void NumShowAnim::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }

void NumShowAnim::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  _data = std::dynamic_pointer_cast<NumShowAnimData>(data);
  // Without data of the right type the pop-up counts to 0, and no pool is known for it to return
  // to.
  const int number = _data ? _data->number : 0;
  float length = 1;
  if (moveAnim) {
    moveAnim->Play(kSpendState);
    length = moveAnim->FirstClipLength();
  }
  if (textNum) {
    textNum->SetText("0");
    engine::Handle<engine::Text> text = textNum;
    // The count ends before the clip does, so the final number can be read: a 1.5 second clip
    // counts for 1 second. A clip of 0.5 seconds or less would give a zero or negative time, hence
    // the floor of 0.01.
    engine::Tweens::To<float>(
        textNum->gameObject().id(), [] { return 0.0f; },
        [text](const float& v) {
          if (text) text->SetText(std::to_string(static_cast<int>(v)));
        },
        static_cast<float>(number), std::max(length - kSpendCountShorter, 0.01f))
        .SetIgnoreTimeScale();
  }
  engine::Handle<NumShowAnim> self(*this);
  engine::Tweens::DelayedCall(
      id(), length,
      [self] {
        if (self && self->_data && self->_data->pool) self->_data->pool->Collect(*self);
      },
      true);
}

void NumShowAnim::Close() { ViewBase::Close(); }

// ---- Top bar ----

void MenuTopView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  if (SprVipList.empty())
    SprVipList = {"ui_avatar_frame_vip", "ui_avatar_frame_super", "ui_avatar_frame_vip_super"};
  headConfig = Global::GetData<HeadConfig>();
  // A pool is built when it has no prefab yet, so a later Init keeps the pool it has along with
  // the pop-ups made from it.
  if (!cashAnimPool.m_Prefab) cashAnimPool = PoolManager(numAnimTemplate, cashAnimParent);
  if (!diamondAnimPool.m_Prefab) diamondAnimPool = PoolManager(numAnimTemplate, diamondAnimParent);
  // Assigned, not added: the bar is the only listener of these each time it starts.
  const engine::ObjectId owner = id();
  EventHub::FreshCash.Set(owner, [this](int value) { FreshCash(value); });
  EventHub::FreshDiamond.Set(owner, [this](int value) { FreshDiamond(value); });
  EventHub::FreshRoleLv.Set(owner, [this] { FreshRoleLv(); });
  EventHub::FreshRoleHead.Set(owner, [this] { FreshRoleHead(); });
  EventHub::FreshMenuUI.Set(owner, [this] { FreshVipBorder(); });
}

void MenuTopView::RegisterButtons() {
  ViewBase::RegisterButtons();
  CleanButtonListener();
  if (btnCash) ButtonExtension::AddListener(*btnCash, [this] { OnClickCurrency(ItemID::Cash); });
  if (btnDiamond)
    ButtonExtension::AddListener(*btnDiamond, [this] { OnClickCurrency(ItemID::Diamond); });
  if (btnHead) {
    ButtonExtension::AddListener(*btnHead, [this] {
      // Ignored while a reward holds the buttons disabled, as the currency buttons are; the back
      // button has no such check.
      if (m_IsBtnEnable && Global::VM) Global::VM->PushView(kSettingView, nullptr);
    });
  }
  if (btnBack) {
    ButtonExtension::AddListener(*btnBack, [this] {
      // A back action often sets the next one (closing a screen points the bar at the one below),
      // so it runs from a copy that lives until it returns.
      if (auto back = backClick) back();
    });
  }
}

void MenuTopView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  if (textCash) NumAnim(*textCash, Storage::Cash(), ItemID::Cash);
  if (textDiamond) NumAnim(*textDiamond, Storage::Diamond(), ItemID::Diamond);
  FreshRoleHead();
  FreshRoleLv();
  FreshVipBorder();
  // Hidden here by hand because SetStatu returns early when the bar is already in Mode_1 and would
  // leave the button as it was.
  if (Back) Back->SetActive(false);
  SetStatu(CurrencyMode::Mode_1, nullptr, false);
}

void MenuTopView::Close() { ViewBase::Close(); }

void MenuTopView::OnDestroy() {
  // The game is being quit in order: whatever is still flying is saved now.
  LandPendingRewards(false);
}

void MenuTopView::OnClickCurrency(ItemID id) {
  if (!m_IsBtnEnable) return;
  OpenStoreAt(id);
}

// ---- Modes and the slide ----

void MenuTopView::ShowAvatarGroup(bool head, bool back) {
  if (Back) Back->SetActive(back);
  if (Head) Head->SetActive(head);
  if (btnCash) btnCash->gameObject().SetActive(true);
  if (btnDiamond) btnDiamond->gameObject().SetActive(true);
}

void MenuTopView::SetStatu(CurrencyMode mode, std::function<void()> cb, bool isClose) {
  // The back action is replaced even when the mode stays the same or isClose is set, so a null
  // callback clears it. With isClose, the mode and the look of the bar are left alone.
  backClick = std::move(cb);
  if (mode == curStatu || isClose) return;
  curStatu = mode;
  switch (mode) {
    case CurrencyMode::None:
      // The head and back buttons are not touched yet; they change when the slide has ended, so
      // the bar does not alter while it is still in view.
      PlayTopAnim(BarShowStute::Hide);
      break;
    case CurrencyMode::Mode_1:
      ShowAvatarGroup(true, false);
      PlayTopAnim(BarShowStute::Show);
      break;
    case CurrencyMode::Mode_2:
      ShowAvatarGroup(false, true);
      PlayTopAnim(BarShowStute::Show);
      break;
    case CurrencyMode::Mode_3:
      // No slide here: the bar stays wherever the last one left it.
      ShowAvatarGroup(false, false);
      break;
  }
}

void MenuTopView::PlayTopAnim(BarShowStute stute, std::function<void()> cb) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // Queued callbacks run at the end of whichever slide completes, in the order they were added,
  // even if that slide hides the bar.
  if (cb) slide_callbacks_.push_back(std::move(cb));
  if (!rectTop) {
    auto callbacks = std::move(slide_callbacks_);
    slide_callbacks_.clear();
    for (auto& call : callbacks) call();
    return;
  }
  // A slide that takes over keeps the callbacks of the one it replaces, so a reward waiting for
  // the bar to come in is never dropped.
  engine::Tweens::Kill(*rectTop);
  const float hidden_y = static_cast<float>(static_cast<int>(engine::kScreenHeight) / 2);
  const float to = stute == BarShowStute::Show ? 0.0f : hidden_y;
  engine::Tweens::AnchorMoveY(*rectTop, to, kSlideSeconds).OnComplete([this] {
    // The list is moved out first because a callback may call PlayTopAnim again, which would add
    // to the member list during the loop.
    auto callbacks = std::move(slide_callbacks_);
    slide_callbacks_.clear();
    for (auto& call : callbacks) call();
    if (curStatu == CurrencyMode::None) ShowAvatarGroup(true, false);
  });
}

// ---- Counters and profile ----

void MenuTopView::NumAnim(engine::Text& text, int num, ItemID itemid) {
  // A count still running leaves its halfway number in the text, and the next count starts from
  // there: with 150 showing on the way to 200, a new total of 250 counts from 150 to 250.
  const std::optional<int> shown = ShownNumber(text);
  engine::Tweens::Kill(text);
  if (!shown || *shown == num) {
    text.SetText(std::to_string(num));
    return;
  }
  if (num > *shown) {
    engine::Handle<engine::Text> handle(text);
    engine::Tweens::To<float>(
        text.gameObject().id(), [v = static_cast<float>(*shown)] { return v; },
        [handle](const float& v) {
          if (handle) handle->SetText(std::to_string(static_cast<int>(v)));
        },
        static_cast<float>(num), kNumSeconds);
    return;
  }
  PoolManager* pool = itemid == ItemID::Cash      ? &cashAnimPool
                      : itemid == ItemID::Diamond ? &diamondAnimPool
                                                  : nullptr;
  if (pool && pool->IsVaild()) {
    auto data = std::make_shared<NumShowAnimData>();
    data->pool = pool;
    // Negative, since this branch is reached when the total fell: from 500 to 380 the pop-up
    // counts from 0 to -120 while the counter itself jumps to 380.
    data->number = num - *shown;
    pool->Get<NumShowAnim>(data);
  }
  text.SetText(std::to_string(num));
}

void MenuTopView::FreshCash(int value) {
  if (textCash) NumAnim(*textCash, value, ItemID::Cash);
}

void MenuTopView::FreshDiamond(int value) {
  if (textDiamond) NumAnim(*textDiamond, value, ItemID::Diamond);
}

void MenuTopView::FreshRoleHead() {
  if (!headIcon || !headConfig) return;
  if (auto sprite = headConfig->GetHead(Storage::GetPlayerInfoData().playIconID))
    headIcon->SetSprite(*sprite);
}

void MenuTopView::FreshRoleLv() {
  const PlayerInfoData player = Storage::GetPlayerInfoData();
  if (textLv) textLv->SetText("Lv." + std::to_string(player.playerLv));
  // The name and avatar from the login are passed back as they are, so the level is the new part
  // of this call.
  const ResLogin& login = PlayerServerData::m_ResLogin;
  PlayerServerData::ChangeNameLevelIcon(login.name, player.playerLv, login.avatar);
}

void MenuTopView::FreshVipBorder() {
  if (!imgVipBorder) return;
  imgVipBorder->gameObject().SetActive(Storage::GetIsAnyVIP());
  const VipInfoData vip = Storage::GetVipInfoData();
  // Both tiers give frame 2, the normal tier alone 0 and the super tier alone 1. With neither, -1
  // fails the range check below and the sprite stays as it was.
  int frame = -1;
  if (NormalTierRunning(vip)) {
    frame = vip.isSuperVip ? kFrameBoth : kFrameNormal;
  } else if (vip.isSuperVip) {
    frame = kFrameSuper;
  }
  if (frame >= 0 && frame < static_cast<int>(SprVipList.size()))
    imgVipBorder->SetSprite(SprVipList[frame]);
}

// ---- Rewards ----

void MenuTopView::ShowFlyItem(int id, int count, std::function<void()> callback) {
  ShowFlyReward(id, count, nullptr, nullptr, std::move(callback), true);
}

void MenuTopView::ShowFlyItem(int id, int count, engine::Transform* start,
                              std::function<void()> callback, bool disable_buttons) {
  ShowFlyReward(id, count, start, nullptr, std::move(callback), disable_buttons);
}

void MenuTopView::ShowFlyReward(int id, int count, engine::Transform* start,
                                std::function<void()> onCredited, std::function<void()> callback,
                                bool disable_buttons) {
  if (disable_buttons) m_IsBtnEnable = false;
  if (!IsCredited(id)) {
    // Nothing flies, so both callbacks run at once, in the same order as for a flown reward, and
    // EndStep gives the buttons back.
    if (onCredited) onCredited();
    if (callback) callback();
    EndStep();
    return;
  }
  Flight flight;
  // Delayed steps find the flight by its serial, not by a pointer, because pending_ moves its
  // elements as rewards come and go.
  flight.serial = ++next_serial_;
  flight.id = static_cast<ItemID>(id);
  flight.count = count;
  if (start) flight.start = *start;
  flight.onCredited = std::move(onCredited);
  flight.callback = std::move(callback);
  pending_.push_back(std::move(flight));
  const int serial = next_serial_;
  PlayTopAnim(BarShowStute::Show, [this, serial] { StartFlight(serial); });
  // Cut short when the effect never reports back: the reward is credited all the same.
  engine::Tweens::DelayedCall(
      this->id(), kLongestFlight, [this, serial] { Arrive(serial); }, true);
}

void MenuTopView::ShowFlyItems(std::vector<std::pair<int, int>> items, engine::Transform* start,
                               std::function<void()> onCredited, std::function<void()> callback,
                               bool disable_buttons) {
  std::vector<std::pair<ItemID, int>> credited;
  for (auto [id, count] : items)
    if (IsCredited(id)) credited.emplace_back(static_cast<ItemID>(id), count);
  if (credited.empty()) {
    // With nothing to credit, a count of zero is sent through the single-reward path so that the
    // callbacks still run.
    ShowFlyReward(static_cast<int>(ItemID::Gold), 0, start, std::move(onCredited),
                  std::move(callback), disable_buttons);
    return;
  }
  // The first credited item leads and the others ride along: cash 100 with diamonds 5 makes one
  // flight of 100 cash with the diamonds in together, so the callbacks run once for the lot.
  const auto [id, count] = credited.front();
  ShowFlyReward(static_cast<int>(id), count, start, std::move(onCredited), std::move(callback),
                disable_buttons);
  pending_.back().together.assign(credited.begin() + 1, credited.end());
}

MenuTopView::Flight* MenuTopView::FindFlight(int serial) {
  for (Flight& flight : pending_)
    if (flight.serial == serial) return &flight;
  return nullptr;
}

engine::Transform* MenuTopView::TargetOf(ItemID id) const {
  if (id == ItemID::Diamond) return imgDiamondIcon ? imgDiamondIcon.Get() : nullptr;
  return imgCashIcon ? imgCashIcon.Get() : nullptr;
}

void MenuTopView::StartFlight(int serial) {
  Flight* flight = FindFlight(serial);
  // The time limit may have credited this reward, or LandPendingRewards may have taken it, before
  // the bar was in place; then there is nothing left to fly.
  if (!flight || flight->credited) return;
  UiSound::Play(kCoinSound);
  engine::Transform* target = TargetOf(flight->id);
  engine::Transform* start = flight->start ? flight->start.Get() : transform().parent();
  // Without the effect view or an icon to aim at, the reward skips the flight and is credited
  // straight away.
  if (!Global::E || !target || !start) {
    Arrive(serial);
    return;
  }
  Global::E->FlyAnim(flight->id, *start, *target, flight->count,
                     [this, serial] { Arrive(serial); });
  for (auto [id, count] : flight->together) {
    // The extra items fly for show, hence the empty callback; Credit adds them together with the
    // leading item.
    if (engine::Transform* other = TargetOf(id))
      Global::E->FlyAnim(id, *start, *other, count, [] {});
  }
}

void MenuTopView::Credit(Flight& flight) {
  if (flight.credited) return;
  // Set before anything is added, so a second arrival, or a call made from within onCredited,
  // cannot pay the reward twice.
  flight.credited = true;
  Storage::Add_Item<int>(flight.id, flight.count);
  for (auto [id, count] : flight.together) Storage::Add_Item<int>(id, count);
  if (flight.onCredited) flight.onCredited();
}

void MenuTopView::Arrive(int serial) {
  Flight* flight = FindFlight(serial);
  // The effect's callback and the time limit both lead here; the first one credits the reward and
  // the later one stops at this check.
  if (!flight || flight->credited) return;
  Credit(*flight);
  engine::Transform* target = TargetOf(flight->id);
  if (!target) {
    FinishFlight(serial);
    return;
  }
  // Two rewards can reach the same icon close together. The earlier pulse is ended and the scale
  // put back to 1, or the new pulse would start from an icon caught mid-pulse.
  engine::Tweens::Kill(*target, true);
  target->SetLocalScale({1, 1, 1});
  engine::Tweens::Scale(*target, kPulseScale, kPulseSeconds)
      .SetLoops(kPulseLoops, engine::LoopType::kYoyo)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, serial] {
        engine::Tweens::DelayedCall(
            id(), kCallbackDelay, [this, serial] { FinishFlight(serial); }, true);
      });
}

void MenuTopView::FinishFlight(int serial) {
  std::function<void()> callback;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->serial != serial) continue;
    // The callback is taken out and the flight erased before it runs, since it may ask for another
    // reward and so change pending_. A serial already gone runs no callback but still ends the
    // step.
    callback = std::move(it->callback);
    pending_.erase(it);
    break;
  }
  if (callback) callback();
  EndStep();
}

void MenuTopView::EndStep() {
  if (curStatu == CurrencyMode::None) PlayTopAnim(BarShowStute::Hide);
  m_IsBtnEnable = true;
}

void MenuTopView::LandPendingRewards(bool run_callbacks) {
  // Emptying pending_ first means that late timers and effect callbacks find no flight for their
  // serial.
  std::vector<Flight> flights = std::move(pending_);
  pending_.clear();
  // Every reward is credited before the first callback runs, so callbacks see the full totals. The
  // onCredited functions run even when run_callbacks is false.
  for (Flight& flight : flights) Credit(flight);
  if (!run_callbacks) return;
  for (Flight& flight : flights)
    if (flight.callback) flight.callback();
  EndStep();
}

}  // namespace hemline::game
