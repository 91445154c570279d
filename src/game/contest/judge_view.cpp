/*
 * Runs a judging series whose progress sits in Storage as a started flag and a count of booked
 * votes, from which Open rebuilds the screen. OnBtnStart sets the flag; after that Vote locks
 * voting, plays its effects and, after a delay, takes one of three paths: plain, cash or last.
 * Each path goes through AfterOneJudgeSucc, which dresses the next model and releases the lock.
 * The last path also raises the ending dialog, whose two answers meet in GetReward, which pays,
 * resets both stored values and leads to the map. The steps are chained by delayed calls, so the
 * timing constants depend on each other.
 */
#include "game/contest/judge_view.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/time/random.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/contest_common.h"
#include "game/contest/contest_links.h"
#include "game/contest/map_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::GameObject;
using engine::Tweens;

constexpr const char* kGuideName = "JudgeView";
constexpr int kVotesPerSeries = 10;
constexpr int kCashVote = 4;     // the vote that pays cash, counted from 0
constexpr int kDiamondVote = 9;  // the last vote, which ends the series
constexpr float kModelScale = 0.6f;
constexpr float kModelHolderScale = 0.9f;
constexpr glm::vec3 kModelPlace{0, -235, 0};
constexpr float kDialogGrow = 0.4f;
constexpr float kCancelAfter = 1.0f;
// The swap must fall before kTransitionEnd, so that the screen changes at 0.5 s while the
// transition effect is still shown, until 1.2 s.
constexpr float kTransitionSwap = 0.5f;
constexpr float kTransitionEnd = 1.2f;
constexpr float kHideVoteButtonsAfter = 1.0f;
// Must stay longer than kHideVoteButtonsAfter: the buttons go at 1.0 s and the verdict step brings
// them back at 1.8 s. In the other order the late hide would take away the buttons of the next
// vote.
constexpr float kVerdictSeconds = 1.8f;
constexpr float kVoterBoxSeconds = 0.3f;
constexpr int kVotersMin = 1000;
constexpr int kVotersMax = 19999;
constexpr float kReturnAfter = 0.5f;
constexpr float kSmallNode = 0.8f;
constexpr const char* kAdvertLabelId = "10048";  // "Get"

}  // namespace

void JudgeView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  // The model is built once and kept in _roleBody; a further Init reuses it and only changes its
  // clothes.
  if (RolePos && !_roleBody) {
    RoleBody& model = BuildRoleBodyTree(*RolePos, "JudgeModel");
    _roleBody = model;
    model.ReView(std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(kModelScale)));
    model.transform().SetLocalPosition(kModelPlace);
    model.transform().SetLocalScale(glm::vec3(kModelHolderScale));
  }
  // Labels go by child position, counted from 0, and stop at the shorter of the two lists. Child 4
  // reads "+50" and child 9 "+2"; the "+0" labels of the others are kept hidden by
  // SetProgressValue.
  if (progressBars)
    for (std::size_t i = 0; i < progressBars->childCount() && i < awardNums.size(); ++i)
      if (GameObject* num = progressBars->GetChild(i).Find("num"))
        if (auto* text = num->GetComponent<engine::Text>())
          text->SetText("+" + std::to_string(awardNums[i]));
  UpdataBodyDress();
}

void JudgeView::RegisterButtons() {
  if (btnStart) ButtonExtension::AddListener(*btnStart, [this] { OnBtnStart(); });
  if (btnHome) ButtonExtension::AddListener(*btnHome, [this] { OnBtnHome(); });
  if (btnDontLike) ButtonExtension::AddListener(*btnDontLike, [this] { OnClickDontLike(); });
  if (btnLike) ButtonExtension::AddListener(*btnLike, [this] { OnClickLike(); });
  if (btnOk) ButtonExtension::AddListener(*btnOk, [this] { OnClickOk(); });
  if (btnCancle) ButtonExtension::AddListener(*btnCancle, [this] { OnClickCancle(); });
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { CloseThisView(); });
}

void JudgeView::Close() { ViewBase::Close(); }

// Writes no progress, so a series left half-way is taken up again by Open.
void JudgeView::CloseThisView() {
  Close();
  contest::OpenHome();
}

void JudgeView::UpdataBodyDress() {
  if (!_roleBody) return;
  _roleBody->OnRandom2DressUp(false);
  // Has to follow the random dressing, which may have put something on this part.
  _roleBody->OnClearDressOnPart(GoodsType::Light);
  if (Global::A) Global::A->PlaySound(Audio::新模特登场);
}

void JudgeView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // The lock is otherwise released only when a vote completes, so a screen left in mid-vote must
  // not open with voting still blocked.
  isClickBtn = false;
  for (const auto* hidden :
       {&content_box, &Dialog1, &Dialog2, &EffQiehuan, &EffLike, &EffDontLike, &Eff_zhuanchang,
        &GuideBox, &statisticsBox, &EffClickLike, &EffClickDontLike})
    Show(*hidden, false);
  const int progress = Storage::JudgeCurrProgressValue();
  engine::log::Info("当前评审进度" + std::to_string(progress));
  if (Storage::JudgeIsStart()) {
    Show(content_box, true);
    SetVoteButtons(true);
    Show(progressBars, true);
    Show(roleParent, true);
  } else if (progress == 0) {
    showStartCard();
  }
  // Ten booked votes mean the diamonds were not yet collected, so the dialog comes back. This runs
  // after the started branch because ShowEndingDialog has to hide the vote buttons and the model
  // which that branch has just shown.
  if (progress > kDiamondVote) {
    Show(content_box, true);
    Show(progressBars, true);
    ShowEndingDialog();
  }
  SetProgressValue(progress);
  if (GuideBox)
    if (GameObject* rect = GuideBox->Find("newRect"))
      contest::AddGuideTarget(kGuideName, 1, &rect->transform());
}

void JudgeView::showStartCard() {
  engine::log::Info("弹出开始评审卡片啊啊啊啊a");
  if (Dialog1) {
    // Scaled to zero before it is activated, so the card never appears at full size ahead of its
    // growth.
    Dialog1->transform().SetLocalScale(glm::vec3(0));
    Dialog1->SetActive(true);
    Tweens::Scale(Dialog1->transform(), 1.0f, kDialogGrow).SetEase(engine::Ease::OutBack);
  }
  Show(content_box, true);
  SetVoteButtons(false);
  Show(progressBars, false);
  Show(roleParent, false);
}

void JudgeView::OnBtnStart() {
  Show(Eff_zhuanchang, true);
  Tweens::DelayedCall(id(), kTransitionSwap, [this] {
    Show(Dialog1, false);
    Show(content_box, true);
    // Stored only at the swap: a player who leaves before it finds the start card again.
    Storage::SetJudgeIsStart(true);
    SetVoteButtons(true);
    Show(progressBars, true);
    Show(roleParent, true);
    UpdataBodyDress();
    // The count is read before it is raised, so the guide appears on the first start only; raised
    // first, it would never be 0 here.
    if (Storage::OpenJudgeTimes() == 0) Show(GuideBox, true);
    Storage::SetOpenJudgeTimes(Storage::OpenJudgeTimes() + 1);
  });
  Tweens::DelayedCall(id(), kTransitionEnd, [this] { Show(Eff_zhuanchang, false); });
}

void JudgeView::OnClickOk() { Show(GuideBox, false); }

void JudgeView::OnClickLike() { Vote(true); }
void JudgeView::OnClickDontLike() { Vote(false); }

// A tap during a running vote is dropped. The lock holds from here until AfterOneJudgeSucc, so one
// vote cannot be booked twice by quick taps.
void JudgeView::Vote(bool like) {
  if (isClickBtn) return;
  isClickBtn = true;
  const engine::Handle<GameObject>& tap = like ? EffClickLike : EffClickDontLike;
  // Off and on again, so the effect starts afresh even if it was still active.
  Show(tap, false);
  Show(tap, true);
  ShowStatisticNum();
  Show(EffQiehuan, false);
  const engine::Handle<GameObject>& verdict = like ? EffLike : EffDontLike;
  Show(verdict, true);
  Tweens::DelayedCall(id(), kHideVoteButtonsAfter, [this] { SetVoteButtons(false); });
  Tweens::DelayedCall(id(), kVerdictSeconds, [this, like] {
    Show(like ? EffLike : EffDontLike, false);
    // Votes booked before this one: 4 means that the fifth vote is being handled. It is read
    // before any path books, since booking raises the stored value.
    const int before = Storage::JudgeCurrProgressValue();
    if (before == kCashVote) {
      // The vote that pays is booked in the frame its cash is saved, so a restart never pays it
      // twice, nor loses it.
      contest::FlyReward(
          ItemID::Cash, awardNums[kCashVote],
          [this] {
            Show(EffQiehuan, true);
            AfterOneJudgeSucc(true);
            HideStatisticNum();
          },
          [this] { BookVote(); });
    } else if (before >= kDiamondVote) {
      // Comes before the dialog because it shows the vote buttons, which ShowEndingDialog then
      // hides.
      AfterOneJudgeSucc();
      ShowEndingDialog();
    } else {
      Show(EffQiehuan, true);
      AfterOneJudgeSucc();
      HideStatisticNum();
    }
    // Uses the earlier count plus one rather than the stored value, because the cash vote is
    // booked by a callback that need not have run yet.
    SetProgressValue(before + 1);
  });
}

void JudgeView::ShowStatisticNum() {
  // The count starts only once the box has unfolded; until then the text would still show the
  // number of the vote before.
  if (statisticsNum)
    if (auto* text = statisticsNum->gameObject().GetComponent<engine::Text>()) text->SetText("0");
  if (!statisticsBox) return;
  statisticsBox->transform().SetLocalScale({0, 1, 1});
  statisticsBox->SetActive(true);
  Tweens::ScaleX(statisticsBox->transform(), 1.0f, kVoterBoxSeconds).OnComplete([this] {
    AudioSource* sound = Global::A ? Global::A->PlaySound(Audio::计分音效) : nullptr;
    if (!statisticsNum) return;
    statisticsNum->startNumber = 0;
    statisticsNum->endNumber = engine::Random::Int(kVotersMin, kVotersMax + 1);
    statisticsNum->StartAnim([sound] {
      if (Global::A) Global::A->CollectSound(sound);
    });
  });
}

void JudgeView::HideStatisticNum() {
  if (!statisticsBox) return;
  statisticsBox->transform().SetLocalScale(glm::vec3(1));
  Tweens::ScaleX(statisticsBox->transform(), 0.0f, kVoterBoxSeconds).OnComplete([this] {
    Show(statisticsBox, false);
  });
}

void JudgeView::BookVote() {
  Storage::SetJudgeCurrProgressValue(Storage::JudgeCurrProgressValue() + 1);
  engine::log::Info("评价进度2222222222222==" + std::to_string(Storage::JudgeCurrProgressValue()));
}

void JudgeView::AfterOneJudgeSucc(bool booked) {
  UpdataBodyDress();
  // The cash path has already called BookVote through its save callback, so a second call here
  // would count that vote twice.
  if (!booked) BookVote();
  SetVoteButtons(true);
  Show(EffClickLike, false);
  Show(EffClickDontLike, false);
  isClickBtn = false;
  contest::AddTaskProgress(EveryTaskID::评价30次, 1);
}

// Takes the number of votes cast and lights node a when a <= num. With num = 4, nodes 1 to 4 are
// lit and node 5 waits with its label. Nodes are looked up by the names "1", "2" and so on, and a
// missing one is skipped.
void JudgeView::SetProgressValue(int num) {
  engine::log::Info("SetProgressValue===" + std::to_string(num));
  if (!progressBars) return;
  for (int a = 1; a <= static_cast<int>(progressBars->childCount()); ++a) {
    GameObject* node = progressBars->Find(std::to_string(a));
    if (!node) continue;
    const bool big = a == kCashVote + 1 || a == kDiamondVote + 1;
    if (a > num) {
      Show(node->Find("on"), false);
      if (big) {
        node->transform().SetLocalScale(glm::vec3(1));
        Show(node->Find("bg"), true);
        Show(node->Find("passed"), false);
      } else {
        node->transform().SetLocalScale(glm::vec3(kSmallNode));
      }
    } else {
      Show(node->Find("bg"), false);
      Show(node->Find("on"), true);
      node->transform().SetLocalScale(glm::vec3(1));
    }
    // A prize label shows only while its vote is the next one: "+50" at num = 4 and "+2" at num =
    // 9, and it is gone one vote later.
    const bool label =
        (a == kCashVote + 1 && num == kCashVote) || (a == kDiamondVote + 1 && num == kDiamondVote);
    Show(node->Find("num"), label);
  }
}

void JudgeView::ShowEndingDialog() {
  // GetReward leaves both buttons locked at the end of a series, so the next dialog has to unlock
  // them.
  SetDialogButtons(true);
  if (Dialog2) {
    Dialog2->transform().SetLocalScale(glm::vec3(0));
    Dialog2->SetActive(true);
  }
  // The plain way out appears only after the dialog has grown (0.4 s) and a further second has
  // passed; until then the doubled reward is the only choice shown.
  Show(btnCancle, false);
  if (textBtn) textBtn->SetText(contest::Text(kAdvertLabelId) + " X2");
  if (Dialog2)
    Tweens::Scale(Dialog2->transform(), 1.0f, kDialogGrow)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(
            [this] { Tweens::DelayedCall(id(), kCancelAfter, [this] { Show(btnCancle, true); }); });
  SetVoteButtons(false);
  Show(roleParent, false);
}

void JudgeView::SetVoteButtons(bool shown) {
  Show(btnLike, shown);
  Show(btnDontLike, shown);
}

void JudgeView::SetDialogButtons(bool interactable) {
  if (btnCancle) btnCancle->SetInteractable(interactable);
  if (btnHome) btnHome->SetInteractable(interactable);
}

void JudgeView::OnBtnHome() {
  // Locked before the advert is requested, so neither button can start a second reward while the
  // answer is pending. An unwatched advert, or no SDK, unlocks them and pays nothing.
  SetDialogButtons(false);
  engine::Handle<JudgeView> self = *this;
  auto answer = [self](bool watched) {
    if (!self) return;
    if (watched) {
      self->GetReward(2);
    } else {
      self->SetDialogButtons(true);
    }
  };
  if (Global::SDK) {
    Global::SDK->ShowReward(answer, "点评结束后给双倍钻石");
  } else {
    answer(false);
  }
}

void JudgeView::OnClickCancle() {
  SetDialogButtons(false);
  GetReward(1);
}

// The multiplier applies to the last entry of awardNums: 1 pays 2 diamonds and 2 pays 4. Callbacks
// that touch the screen go through a handle checked at each stage, as the screen may be gone by
// then; end_series captures nothing and needs no screen.
void JudgeView::GetReward(int multi) {
  if (Global::SDK) Global::SDK->VoteCount();
  engine::Handle<JudgeView> self = *this;
  // The series ends in the frame its diamonds are saved: a restart never pays twice.
  auto end_series = [] {
    Storage::SetJudgeCurrProgressValue(0);
    Storage::SetJudgeIsStart(false);
  };
  contest::FlyReward(
      ItemID::Diamond, multi * awardNums[kDiamondVote],
      [self] {
        if (!self) return;
        Tweens::DelayedCall(self->id(), kReturnAfter, [self] {
          if (!self) return;
          GameDataTool::ResetSelectStage();
          if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<MapView>();
          self->Close();
          Show(self->Dialog2, false);
          if (Global::SDK)
            Global::SDK->ShowInterstitial([](IvPlayEvent) {}, "评审结束返回主界面", 1);
        });
      },
      end_series);
}

}  // namespace hemline::game
