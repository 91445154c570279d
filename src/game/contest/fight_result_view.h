#pragma once
// The result pop-up after a contest: winner and loser with avatars and scores, the cash reward
// counted up, then the multiplier wheel. The player takes the base cash, or stops the wheel and
// watches a rewarded advert for the cash times the multiplier. In the tutorial it offers the first
// reward instead (cash and diamonds), which ends the tutorial.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/app/widgets/number_scroller.h"

namespace hemline::game {

class FightResultView;

struct FightResultViewData : ViewData {
  int myScore = 0;
  int herScore = 0;
  std::function<void()> callback;  // run when the pop-up closes
};

// The seven multiplier slots, marked one after another back and forth until stopped.
class MultipleWheel : public engine::Component {
 public:
  std::array<int, 7> multiplyingPowerList = {2, 3, 4, 5, 4, 3, 2};
  std::array<float, 6> intervalTimeList = {1.6f, 1.2f, 0.8f, 0.8f, 1.2f, 1.6f};
  int currSelectIndex = 0;
  int direction = 1;
  engine::Handle<FightResultView> view;  // told of every step

  void StartPlay();
  void StopTheWheel();
  bool IsPlaying() const { return playing_; }
  // Moves the mark one slot on (ping-pong over the slots) and returns the wait before the next.
  float Step();
  void UpdateCard(int index);

 private:
  engine::Routine Stepping();
  bool playing_ = false;
  int run_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(MultipleWheel, (engine::Component), (view), (), ())
};

class FightResultView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void UpdateCashText();
  void OnClickedDouble();
  void OnNothanks();
  void OnClickedFirstGet();

  // ---- Set by the template ----
  engine::Handle<engine::GameObject> jsBox;  // the multiplier box (js: settlement)
  engine::Handle<MultipleWheel> fanbeiList;  // the multiplier wheel (fanbei: multiply)
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnDouble;
  engine::Handle<engine::GameObject> WinAndLoseTitle;
  engine::Handle<NumberScroller> cashNumText;
  engine::Handle<engine::GameObject> FirstRewardsBox;
  engine::Handle<engine::Button> btnGet;
  engine::Handle<engine::Text> firstCashNum;
  engine::Handle<engine::Text> firstDiamondNum;
  engine::Handle<engine::GameObject> NormalRewardsBox;
  engine::Handle<engine::Image> avatar1;
  engine::Handle<engine::Text> name1;
  engine::Handle<engine::Text> score1;
  engine::Handle<engine::Image> avatar2;
  engine::Handle<engine::Text> name2;
  engine::Handle<engine::Text> score2;
  engine::Handle<engine::GameObject> Eff_PK_Win;  // the burst of a won contest

  // ---- State ----
  std::shared_ptr<FightResultViewData> receiveData;
  bool isWin = false;
  int rawardCashNum = 0;
  int firstRawardCashNum = 2000;
  int firstRawardDiamondNum = 20;
  bool isClickBtn = false;
  int theBeiLv = 1;  // the multiplier the wheel shows

  static constexpr int kWinCash = 100;
  static constexpr int kLossCash = 20;

 private:
  void ResetWinLoseView();
  void UpdatePlayerInfo();
  void PayAndClose(int cash);
  void CloseSoon();
  // The diamonds of the first reward, owed from the tap until their flight starts: the two
  // halves count as one, so a pop-up torn down in between still pays them.
  int pendingDiamonds_ = 0;

 protected:
  void OnDestroy() override;

 public:
  BOOST_DESCRIBE_CLASS(FightResultView, (ViewBase),
                       (jsBox, fanbeiList, btnClose, btnDouble, WinAndLoseTitle, cashNumText,
                        FirstRewardsBox, btnGet, firstCashNum, firstDiamondNum, NormalRewardsBox,
                        avatar1, name1, score1, avatar2, name2, score2, Eff_PK_Win),
                       (), ())
};

}  // namespace hemline::game
