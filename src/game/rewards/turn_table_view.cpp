/*
 * Runs the wheel from press to payout. OnClick decides between the free spin and an advert,
 * StartRotation draws the prize before the board moves and turns the board to that prize's sector,
 * and Payout sends the prize off and saves the outcome when it lands. startRotate covers the
 * turning and prizeInAir_ the flight after it; together they allow one prize at a time.
 * freeSpinInUse_ spans both phases, because the stored free spin is not marked as spent until the
 * end.
 */
#include "game/rewards/turn_table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/app/audio/audio_view.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/storage.h"
#include "game/rewards/reward_flight.h"
#include "game/rewards/wheel_rules.h"

namespace hemline::game {
namespace {

constexpr const char* kAdvertReason = "转盘";
// The board turns backwards once per loop, five loops, then stops on the prize.
constexpr float kTurnSeconds = 0.5f;
constexpr int kTurnLoops = 5;
constexpr float kStopSeconds = 0.5f;
constexpr float kPayoutPause = 1;

constexpr const char* kLightIdle = "Eff_zhuanpan_light01";
constexpr const char* kLightSpin = "Eff_zhuanpan_light02";
constexpr const char* kArrowIdle = "Arrow";
constexpr const char* kArrowSpin = "Arrow_yoyo";

// fmod keeps the sign of its input, so negative results are lifted by a full turn: -90 gives 270,
// and 450 gives 90.
float Positive(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void Play(engine::Handle<engine::Animator> animator, const char* state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

void TurnTableItem::FreshData(const TurnTableData* data) {
  itemdata = data;
  const glm::vec3 euler = transform().localEulerAngles();
  // The angle is noted even for a sector without data. StartRotation relies on it being
  // non-negative when it works out where to stop.
  itemAngle = {Positive(euler.x), Positive(euler.y), Positive(euler.z)};
  if (!data) return;
  if (textNum) textNum->SetText(std::to_string(data->productnum));
  if (imgIcon && imgIcon->SetSprite(data->producticon)) {
    // The native size has to be set first, since the fit is computed from the sprite's own size.
    imgIcon->SetNativeSize();
    auto* icon = dynamic_cast<engine::RectTransform*>(&imgIcon->transform());
    if (icon && imgRect) {
      const glm::vec2 size = icon->sizeDelta();
      const glm::vec2 box = imgRect->size();
      if (size.x > 0 && size.y > 0) {
        // The smaller ratio keeps the whole icon inside the box without distortion. A 200 by 150
        // icon in a 100 by 100 box gets min(0.5, 0.67) = 0.5; an icon smaller than the box is
        // enlarged in the same way.
        const float fit = std::min(box.x / size.x, box.y / size.y);
        icon->SetLocalScale(glm::vec3(fit, fit, 1));
      }
    }
  }
}

void TurnTableView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  turntableconfig = Global::GetData<TurnTableConfig>();
}

void TurnTableView::RegisterButtons() {
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClick(); });
  if (btnBack) ButtonExtension::AddListener(*btnBack, [this] { OnBack(); });
}

void TurnTableView::Open(ViewDataPtr data) {
  // The view manager restores a pop-up that was already open: a spin or a prize on its way stays.
  const bool restoring = GetStatu() == ViewStatu::开启 && prepared_;
  // The status was read above, before this call, because the question is whether the view was
  // already open on arrival.
  ViewBase::Open(data);
  if (restoring) {
    FreshSpinButton();
    return;
  }
  prepared_ = true;
  // The number of sectors is the number of rows asked for, and sector i shows row i. Without a
  // config the list is empty and the sectors are left as they were.
  dataCache = turntableconfig ? WheelBoardRows(*turntableconfig, static_cast<int>(itemCache.size()))
                              : std::vector<const TurnTableData*>{};
  for (std::size_t i = 0; i < itemCache.size() && i < dataCache.size(); ++i)
    if (itemCache[i]) itemCache[i]->FreshData(dataCache[i]);
  resultItem = nullptr;
  // prizeInAir_ is left alone: back works while a prize flies, so the wheel can be opened again
  // before that prize is saved, and its callback clears the flag.
  startRotate = false;
  if (imgSelect) imgSelect->SetActive(false);
  FreshSpinButton();
  FreshLuckyPercent();
  Play(eff_light, kLightIdle);
  if (eff_ribbon) eff_ribbon->Stop();
  Play(animArrow, kArrowIdle);
  if (eff_rotate) eff_rotate->gameObject().SetActive(false);
}

// Storage says the free spin is there until its prize is saved, so the flag hides it meanwhile.
// Without it the button would offer the same free spin again.
bool TurnTableView::FreeSpinLeft() const { return Storage::TableFree() && !freeSpinInUse_; }

void TurnTableView::FreshSpinButton() {
  if (imgAd) imgAd->SetActive(!FreeSpinLeft());
  EventHub::FreshMenuUI.Raise();
}

void TurnTableView::FreshLuckyPercent() {
  // The count is capped for display: 3 fills 0.6 of the bar and reads 3/5, while 7 still reads
  // 5/5.
  const int k = std::min(Storage::TurnTableLuckyPercentCount(), MAX_Lucky_Percent);
  if (ImgLuckyPercent) ImgLuckyPercent->SetFillAmount(static_cast<float>(k) / MAX_Lucky_Percent);
  if (TxtLuckyPercent)
    TxtLuckyPercent->SetText(std::to_string(k) + "/" + std::to_string(MAX_Lucky_Percent));
}

void TurnTableView::OnClick() {
  // One prize at a time: the next spin waits until the last prize is saved.
  if (startRotate || prizeInAir_) return;
  if (FreeSpinLeft()) {
    // The day's free spin is spent only by a spin that really turns, and saved as spent with
    // its prize.
    if (StartRotation(true)) FreshSpinButton();
    return;
  }
  if (!Global::SDK) return;
  engine::Handle<TurnTableView> self = *this;
  Global::SDK->ShowReward(
      [self](bool granted) {
        // The state is tested again because time passed during the advert; a spin begun meanwhile
        // must not be joined by a second one.
        if (granted && self && !self->startRotate && !self->prizeInAir_) self->StartRotation(false);
      },
      kAdvertReason);
}

bool TurnTableView::StartRotation(bool free) {
  if (Global::A) Global::A->PlaySound(Audio::Turntable);
  Play(animArrow, kArrowSpin);
  Play(eff_light, kLightSpin);
  if (eff_rotate) {
    eff_rotate->gameObject().SetActive(true);
    Play(eff_rotate, "rotate");
  }
  if (imgSelect) imgSelect->SetActive(false);

  const TurnTableData* prize =
      PickWheelPrize(dataCache, Storage::TurnTableLuckyPercentCount(), turntableconfig);
  resultItem = nullptr;
  for (auto& item : itemCache) {
    // The sector is found by product id, and if two share the id the first one is taken.
    if (item && prize && item->GetData() && item->GetData()->productid == prize->productid) {
      resultItem = item.Get();
      break;
    }
  }
  if (!resultItem || !tableBoard) {
    engine::log::Error("转盘没有找到获奖物品");
    return false;
  }
  startRotate = true;
  freeSpinInUse_ = free;
  // Nothing on the top bar may open a screen over the turning wheel; the prize's flight gives
  // the bar back when it lands.
  HoldTopBar(true);
  const glm::vec3 stop = resultItem->GetAngle();
  // A copy of the row, so the payout some seconds later does not depend on dataCache, which a
  // fresh Open replaces.
  const TurnTableData won = *prize;
  engine::Sequence spin = engine::Tweens::NewSequence(id());
  // Five loops of 0.5 s, 0.5 s to stop and a pause of 1 s put the payout 4 s after the start.
  spin.Append(engine::Tweens::LocalRotate(*tableBoard, {0, 0, -360}, kTurnSeconds,
                                          engine::RotateMode::kFastBeyond360)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(kTurnLoops, engine::LoopType::kRestart));
  // The board takes the opposite of the sector's angle, which cancels it and brings the sector to
  // the pointer. The extra -360 carries on from where the loops end: a sector at 90 stops at -450,
  // a quarter turn further the same way. As the angle lies in [0, 360), the board does not swing
  // back.
  spin.Append(engine::Tweens::LocalRotate(*tableBoard, {-stop.x, -stop.y, -360 - stop.z},
                                          kStopSeconds, engine::RotateMode::kFastBeyond360)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] {
                    if (imgSelect) imgSelect->SetActive(true);
                    Play(eff_light, kLightIdle);
                    if (eff_rotate) eff_rotate->gameObject().SetActive(false);
                    Play(animArrow, kArrowIdle);
                  }));
  spin.AppendInterval(kPayoutPause);
  spin.AppendCallback([this, won, free] { Payout(won, free); });
  if (Global::SDK) Global::SDK->Turntable();
  return true;
}

void TurnTableView::Payout(const TurnTableData& prize, bool free) {
  startRotate = false;
  // Set before the prize is shown, so the callback that clears it cannot be overruled by this
  // line.
  prizeInAir_ = true;
  engine::Handle<TurnTableView> self = *this;
  const int prize_id = prize.productid;
  // The spent free spin and the pity counter are saved in the frame that saves the prize.
  ShowWheelPrize(prize.productitem, prize.productnum, [self, prize_id, free] {
    // Both values are written before the view is tested, so they are saved even if the wheel is
    // gone when the prize lands. The count is read from storage here, not carried over from the
    // start of the spin.
    if (free) Storage::SetTableFree(false);
    Storage::SetTurnTableLuckyPercentCount(
        NextPityCount(Storage::TurnTableLuckyPercentCount(), prize_id));
    if (!self) return;
    self->prizeInAir_ = false;
    self->freeSpinInUse_ = false;
    self->FreshLuckyPercent();
    self->FreshSpinButton();
  });
  if (eff_ribbon) eff_ribbon->Play();
}

void TurnTableView::OnBack() {
  // Leaving is refused while the board turns. Once Payout has begun it is allowed, as saving the
  // prize no longer needs the view.
  if (startRotate) return;
  if (Global::SDK)
    Global::SDK->ShowInterstitial({}, "转盘界面返回主菜单时", SdkFacade::kInterstitialType);
  Close();
}

void TurnTableView::Close() { ViewBase::Close(); }

}  // namespace hemline::game
