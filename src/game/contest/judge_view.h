#pragma once
// The judging game: series of ten votes on randomly dressed models. A made-up count of other
// voters counts up after each vote; the fifth vote pays cash, the tenth ends the series with a
// dialog that pays diamonds (doubled after a rewarded advert) and returns to the map. Progress
// survives leaving the screen and restarting the game.

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/app/widgets/number_scroller.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class JudgeView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void OnBtnStart();
  void OnBtnHome();
  void OnClickLike();
  void OnClickDontLike();
  void OnClickOk();
  void OnClickCancle();
  void CloseThisView();
  void SetProgressValue(int num);

  // ---- Set by the template ----
  engine::Handle<engine::GameObject> roleCell;  // the pooled model's template
  engine::Handle<engine::GameObject> RolePos;
  engine::Handle<engine::GameObject> progressBars;
  engine::Handle<engine::Button> btnLike;
  engine::Handle<engine::Button> btnDontLike;
  engine::Handle<engine::GameObject> EffClickLike;
  engine::Handle<engine::GameObject> EffClickDontLike;
  engine::Handle<engine::GameObject> EffLike;
  engine::Handle<engine::GameObject> EffDontLike;
  engine::Handle<engine::GameObject> EffQiehuan;      // model switch
  engine::Handle<engine::GameObject> Eff_zhuanchang;  // transition
  engine::Handle<engine::GameObject> Dialog1;
  engine::Handle<engine::Button> btnStart;
  engine::Handle<engine::GameObject> Dialog2;
  engine::Handle<engine::Button> btnHome;
  engine::Handle<engine::Text> textBtn;
  engine::Handle<engine::Button> btnCancle;
  engine::Handle<engine::GameObject> content_box;
  engine::Handle<engine::GameObject> roleParent;
  engine::Handle<engine::GameObject> GuideBox;
  engine::Handle<engine::Button> btnOk;
  engine::Handle<engine::GameObject> statisticsBox;
  engine::Handle<NumberScroller> statisticsNum;
  engine::Handle<engine::Button> btnClose;  // bound to CloseThisView

  // ---- State ----
  PoolManager rolePool;
  engine::Handle<RoleBody> _roleBody;
  bool isClickBtn = false;
  std::array<int, 10> awardNums = {0, 0, 0, 0, 50, 0, 0, 0, 0, 2};

 private:
  void UpdataBodyDress();
  void showStartCard();
  void ShowEndingDialog();
  void Vote(bool like);
  void ShowStatisticNum();
  void HideStatisticNum();
  // Books the vote (unless it was booked already) and readies the next model.
  void AfterOneJudgeSucc(bool booked = false);
  void BookVote();
  void GetReward(int multi);
  void SetVoteButtons(bool shown);
  void SetDialogButtons(bool interactable);

 public:
  BOOST_DESCRIBE_CLASS(JudgeView, (ViewBase),
                       (roleCell, RolePos, progressBars, btnLike, btnDontLike, EffClickLike,
                        EffClickDontLike, EffLike, EffDontLike, EffQiehuan, Eff_zhuanchang, Dialog1,
                        btnStart, Dialog2, btnHome, textBtn, btnCancle, content_box, roleParent,
                        GuideBox, btnOk, statisticsBox, statisticsNum, btnClose),
                       (), ())
};

}  // namespace hemline::game
