/*
 * Settles a finished contest and pays its reward. Opening decides win or loss, records it and
 * counts the cash up; the end of the count starts the wheel, whose steps write theBeiLv back into
 * the pop-up. The three pay handlers share isClickBtn, so one payment runs at a time, and each
 * stops the wheel before it pays. FlyReward carries the payment, and its end leads to Close, which
 * runs the caller's callback.
 */
#include "game/contest/fight_result_view.h"

#include <algorithm>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/contest_common.h"
#include "game/contest/contest_links.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::Tweens;

constexpr const char* kGuideName = "FightResultView";
constexpr const char* kDoubleLabelId = "10048";  // "Get"
// Turns the entries of intervalTimeList into seconds: 1.6 at an end slot becomes 0.128 s, 0.8 in
// the middle 0.064 s, so the mark lingers at the ends.
constexpr float kWheelTimeUnit = 0.08f;
constexpr float kCloseButtonAfter = 2.0f;
constexpr float kGuideAfter = 1.0f;
constexpr float kAdvertAfter = 0.5f;
constexpr float kCloseAfterFlight = 0.5f;
constexpr float kCloseDelay = 0.1f;
constexpr float kDiamondsAfterCash = 0.1f;

void SetChildText(engine::GameObject* parent, const char* child, const std::string& text) {
  if (!parent) return;
  if (engine::GameObject* object = parent->Find(child))
    if (auto* label = object->GetComponent<engine::Text>()) label->SetText(text);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void LoadAvatar(const engine::Handle<engine::Image>& image, int id) {
  contest::ShowAvatar(image.Get(), id);
}

}  // namespace

// ---- The wheel ---------------------------------------------------------------------------------

void MultipleWheel::UpdateCard(int index) {
  engine::GameObject& slots = gameObject();
  for (std::size_t i = 0; i < slots.childCount(); ++i)
    if (engine::GameObject* mark = slots.GetChild(i).Find("sele")) mark->SetActive(false);
  // An index outside the slots leaves them all unmarked. The sign is tested before the cast, which
  // would turn -1 into a huge number.
  if (index >= 0 && static_cast<std::size_t>(index) < slots.childCount())
    if (engine::GameObject* mark = slots.GetChild(static_cast<std::size_t>(index)).Find("sele"))
      mark->SetActive(true);
}

float MultipleWheel::Step() {
  const int last = static_cast<int>(multiplyingPowerList.size()) - 1;
  // The move comes before the turn: on reaching slot 6 the direction becomes -1, and the next step
  // goes to 5. An end slot is therefore shown once per pass.
  currSelectIndex += direction;
  if (currSelectIndex >= last) direction = -1;
  if (currSelectIndex <= 0) direction = 1;
  UpdateCard(currSelectIndex);
  if (view) {
    view->theBeiLv = multiplyingPowerList[static_cast<std::size_t>(currSelectIndex)];
    view->UpdateCashText();
  }
  // Seven slots share six waits, so slot 6 is clamped to entry 5 and waits 1.6 units like slot 5.
  const int slot = std::min(currSelectIndex, static_cast<int>(intervalTimeList.size()) - 1);
  return intervalTimeList[static_cast<std::size_t>(slot)] * kWheelTimeUnit;
}

engine::Routine MultipleWheel::Stepping() {
  // Ties the routine to one start. If the wheel is stopped and started again during a wait,
  // playing_ is true once more, but run_ has moved on and this older routine ends.
  const int run = run_;
  while (playing_ && run == run_) {
    const float wait = Step();
    co_await engine::Seconds(wait);
  }
}

void MultipleWheel::StartPlay() {
  currSelectIndex = 0;
  direction = 1;
  engine::GameObject& slots = gameObject();
  for (std::size_t i = 0; i < slots.childCount() && i < multiplyingPowerList.size(); ++i)
    if (engine::GameObject* text = slots.GetChild(i).Find("Text"))
      if (auto* label = text->GetComponent<engine::Text>())
        label->SetText("X" + std::to_string(multiplyingPowerList[i]));
  if (gameObject().activeInHierarchy()) {
    playing_ = true;
    ++run_;
    StartRoutine(Stepping());
  }
  // The first step has run already: slot 0 keeps the mark until the second one.
  UpdateCard(0);
}

// theBeiLv keeps the value of the last step, which is also the one the button's amount was worked
// out from.
void MultipleWheel::StopTheWheel() {
  playing_ = false;
  ++run_;
}

// ---- The pop-up --------------------------------------------------------------------------------

void FightResultView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  if (fanbeiList) fanbeiList->view = *this;
  if (btnDouble) contest::AddGuideTarget(kGuideName, 1, &btnDouble->transform());
}

void FightResultView::RegisterButtons() {
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { OnNothanks(); });
  if (btnDouble) ButtonExtension::AddListener(*btnDouble, [this] { OnClickedDouble(); });
  if (btnGet) ButtonExtension::AddListener(*btnGet, [this] { OnClickedFirstGet(); });
}

void FightResultView::Close() {
  if (fanbeiList) fanbeiList->StopTheWheel();
  contest::KillOwnTweens(*this);
  ViewBase::Close();
  if (receiveData && receiveData->callback) receiveData->callback();
}

void FightResultView::Open(ViewDataPtr data) {
  // A message box closing above the pop-up opens it again without data: the result already
  // shown, counted and perhaps being paid stays as it is.
  const bool restoring = !data && receiveData && GetStatu() == ViewStatu::开启;
  // The status had to be read before this call, which opens the view. A restored pop-up returns
  // right after it: going on would count and record the match again and clear isClickBtn in the
  // middle of a payment.
  ViewBase::Open(data);
  if (restoring) return;
  ShowViewOpenByScaleAnim();
  Storage::SetLevelResultTimes(Storage::LevelResultTimes() + 1);
  isClickBtn = false;
  const bool tutorial = !Storage::IsGuideOver();
  Show(FirstRewardsBox, tutorial);
  Show(NormalRewardsBox, !tutorial);
  SetText(firstDiamondNum, std::to_string(firstRawardDiamondNum));
  SetText(firstCashNum, std::to_string(firstRawardCashNum));
  if (auto result = std::dynamic_pointer_cast<FightResultViewData>(data)) receiveData = result;
  // UpdatePlayerInfo reads receiveData without a test, so it must exist from here on. The default
  // is 0 against 0, a win by the rule below.
  if (!receiveData) receiveData = std::make_shared<FightResultViewData>();
  Show(Eff_PK_Win, false);

  isWin = !(receiveData->myScore < receiveData->herScore);  // equal scores count as a win
  rawardCashNum = isWin ? kWinCash : kLossCash;
  Storage::RecordMatchResult(receiveData->myScore, isWin);  // the figures the settings show
  theBeiLv = 1;
  ResetWinLoseView();
  Show(jsBox, false);
  Show(btnClose, false);
  if (isWin) {
    contest::AddTaskProgress(EveryTaskID::游戏连胜, 1);
  } else {
    contest::CleanTask(EveryTaskID::游戏连胜);
  }
  UpdatePlayerInfo();

  if (cashNumText) {
    cashNumText->startNumber = 0;
    cashNumText->endNumber = rawardCashNum;
    cashNumText->StartAnim([this] {
      engine::log::Info("监听到数字滚动完成回调了");
      Show(jsBox, true);
      if (fanbeiList) fanbeiList->StartPlay();
      Tweens::DelayedCall(id(), kCloseButtonAfter, [this] { Show(btnClose, true); });
    });
  }
  if (tutorial)
    Tweens::DelayedCall(id(), kGuideAfter, [] {
      // Asked again after the second's delay, because a tap on the first reward may have ended the
      // tutorial meanwhile.
      if (!Storage::IsGuideOver()) contest::OpenGuide(kGuideName);
    });
  if (Global::A) Global::A->PlaySound(isWin ? Audio::胜利 : Audio::失败);
  if (Global::SDK) Global::SDK->StageEnd(Storage::CurrentPlayGameLevel(), isWin);
}

void FightResultView::ResetWinLoseView() {
  if (WinAndLoseTitle) {
    contest::Show(WinAndLoseTitle->Find("win"), isWin);
    contest::Show(WinAndLoseTitle->Find("lose"), !isWin);
  }
  Show(Eff_PK_Win, isWin);
  if (cashNumText)
    if (auto* text = cashNumText->gameObject().GetComponent<engine::Text>())
      text->SetText("+" + std::to_string(rawardCashNum));
}

// With myScore 80 and herScore 95 isWin is false: side 1 gets the rival and 95, side 2 the player
// and 80. Open must have set isWin and receiveData first.
void FightResultView::UpdatePlayerInfo() {
  const PlayerInfoData player = Storage::GetPlayerInfoData();
  const std::string rivalName = Storage::PKRivalAvatarName();
  const int rivalAvatar = Storage::PKRivalAvatarId();
  const int mine = receiveData->myScore;
  const int hers = receiveData->herScore;
  // Side 1 is the winner, side 2 the loser.
  SetText(name1, isWin ? player.playerName : rivalName);
  SetText(name2, isWin ? rivalName : player.playerName);
  SetText(score1, std::to_string(isWin ? mine : hers));
  SetText(score2, std::to_string(isWin ? hers : mine));
  LoadAvatar(avatar1, isWin ? player.playIconID : rivalAvatar);
  LoadAvatar(avatar2, isWin ? rivalAvatar : player.playIconID);
}

void FightResultView::UpdateCashText() {
  if (!btnDouble) return;
  SetChildText(&btnDouble->gameObject(), "GetBeilv", contest::Text(kDoubleLabelId));
  // After a win with the wheel at X4 this shows 100 * 4 = 400, the product OnClickedDouble pays.
  SetChildText(&btnDouble->gameObject(), "CashNum", std::to_string(rawardCashNum * theBeiLv));
}

void FightResultView::CloseSoon() {
  Tweens::DelayedCall(id(), kCloseAfterFlight + kCloseDelay, [this] { Close(); });
}

void FightResultView::PayAndClose(int cash) {
  // The flight may outlast the pop-up, so its end goes through a handle that can be tested, not
  // through this.
  engine::Handle<FightResultView> self = *this;
  contest::FlyReward(ItemID::Cash, cash, [self] {
    if (self) self->CloseSoon();
  });
}

void FightResultView::OnClickedDouble() {
  contest::ReportGuideStep(kGuideName, 1);
  if (!Storage::IsGuideOver()) contest::CloseGuide();
  if (isClickBtn) return;
  // Set before the half-second delay, so a second tap cannot start another advert or payment.
  isClickBtn = true;
  if (fanbeiList) fanbeiList->StopTheWheel();
  engine::log::Info("停止之后获得的倍率" + std::to_string(theBeiLv));
  engine::Handle<FightResultView> self = *this;
  Tweens::DelayedCall(id(), kAdvertAfter, [self] {
    if (!self) return;
    auto answer = [self](bool watched) {
      if (!self) return;
      if (watched) {
        self->PayAndClose(self->rawardCashNum * self->theBeiLv);
      } else {
        self->isClickBtn = false;  // either button can be used again; the wheel stays stopped
      }
    };
    if (Global::SDK) {
      Global::SDK->ShowReward(answer, "FightResult_翻倍按钮");
    } else {
      // Without the SDK no advert can be watched; the refusal pays nothing and frees the buttons.
      answer(false);
    }
  });
}

void FightResultView::OnNothanks() {
  if (isClickBtn) return;
  isClickBtn = true;
  if (fanbeiList) fanbeiList->StopTheWheel();
  PayAndClose(rawardCashNum);
}

// Pays diamonds still owed straight into storage. Once their flight has begun the amount is 0 and
// nothing is added here.
void FightResultView::OnDestroy() {
  if (pendingDiamonds_ > 0) Storage::SetDiamond(Storage::Diamond() + pendingDiamonds_);
  pendingDiamonds_ = 0;
}

void FightResultView::OnClickedFirstGet() {
  if (isClickBtn) return;
  isClickBtn = true;
  if (fanbeiList) fanbeiList->StopTheWheel();
  engine::Handle<FightResultView> self = *this;
  const int diamonds = firstRawardDiamondNum;
  // Noted before the cash takes off, so the debt covers the whole cash flight and the 0.1 s after
  // it.
  pendingDiamonds_ = diamonds;
  contest::FlyReward(ItemID::Cash, firstRawardCashNum, [self, diamonds] {
    if (!self) return;
    Tweens::DelayedCall(self->id(), kDiamondsAfterCash, [self, diamonds] {
      if (!self) return;
      // From here the flight credits the diamonds; left at 20, the debt would be paid a second
      // time by OnDestroy.
      self->pendingDiamonds_ = 0;
      contest::FlyReward(ItemID::Diamond, diamonds, [self] {
        if (self) self->CloseSoon();
      });
    });
  });
  if (!Storage::IsGuideOver()) {
    contest::CloseGuide();
    Storage::SetIsGuideOver(true);
  }
}

}  // namespace hemline::game
