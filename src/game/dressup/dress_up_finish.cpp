// The dress-up screen's Finish, Random and Reset buttons.

#include "engine/anim/tweens.h"
#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_links.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

namespace text = dressup::text;
using dressup::Pressed;
using dressup::Text;

// Stored once the tutorial contest has opened. CheckFinish answers MakeUpPrompt for exactly this
// value, so the next press of Finish leads to make-up if the stored step is still 1.
constexpr int kStepAfterFirstContest = 1;
// Must stay above 1, because CheckFinish treats 0 and 1 as tutorial steps and looks at the outfit
// only beyond them.
constexpr int kChecksStep = 2;
constexpr float kMakeUpGuideDelay = 0.5f;
constexpr const char* kRandomReason = "随机装扮";

// Without a view manager the prompt is dropped and none of its callbacks run, so work that must
// happen in any case cannot be left to a callback.
void Ask(std::shared_ptr<PromptBoxViewData> prompt) {
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<PromptBoxView>(std::move(prompt));
}

// A two-button question whose message and labels are text ids.
std::shared_ptr<PromptBoxViewData> Question(std::string_view content, std::string_view first,
                                            popBtnColorType firstColour, std::string_view second,
                                            popBtnColorType secondColour) {
  // The labels are resolved to displayed text here. Callbacks that use Pressed compare against
  // that same text, so the two labels of one box must read differently in each language.
  return TwoButtonQuestion(Text(content), Text(first), firstColour, Text(second), secondColour);
}

// Whether to add make-up before competing; the make-up button carries its icon.
std::shared_ptr<PromptBoxViewData> MakeUpOrCompeteQuestion() {
  auto prompt = Question(text::kAddMakeUp, text::kCompete, popBtnColorType::blue, text::kMakeUp,
                         popBtnColorType::red);
  prompt->btn2ShowIcon = true;
  return prompt;
}

}  // namespace

// Gathers what CheckFinish needs, so that the rules themselves read no globals. A missing type
// list becomes an empty one, and the matching loop in CheckFinish then has nothing to test. The
// step is a parameter because the caller may judge with a step other than the stored one.
FinishInput DressUpView::FinishInputNow(int step) const {
  FinishInput in;
  in.dressUpStep = step;
  auto look = ShowRoleData();
  in.look = look.get();
  if (const auto* ctx = dressup::Context()) in.themeTypes = ctx->GetTypeList();
  in.clothesTypes = GameDataTool::GetDataListByOpenPrimpType(PrimpType::DressUp)
                        .value_or(std::vector<const TypeData*>{});
  in.makeUpTypes = GameDataTool::GetDataListByOpenPrimpType(PrimpType::MakeUp)
                       .value_or(std::vector<const TypeData*>{});
  return in;
}

// Only the body's display mode changes here; _curPrimpType is not written. ShowMode comes first,
// so the look is fetched after the body has left its make-up display.
void DressUpView::OpenFight() {
  // The contest gets the whole figure, whichever mode the screen is in.
  if (_roleBody && _curPrimpType == PrimpType::MakeUp) _roleBody->ShowMode(PrimpType::DressUp);
  dressup::OpenFight(imgDressBg.Get(), ShowRoleData());
}

// The stored step is read again after RaiseGuide because a listener may advance it. If it is still
// 0, the contest opens unchecked and step 1 is stored. If a listener moved it to 1, the local step
// still becomes 2, so this press judges the outfit instead of showing the make-up prompt.
void DressUpView::OnClickedFinishDress() {
  int step = Storage::DressUpStep();
  if (step <= 0) {
    dressup::RaiseGuide(dressup::kGuideDressUp, 11);
    if (Storage::DressUpStep() <= 0) {
      OpenFight();
      Storage::SetDressUpStep(kStepAfterFirstContest);
      return;
    }
    step = kChecksStep;  // the tutorial moved the step on: check the look as usual
  }
  switch (CheckFinish(FinishInputNow(step))) {
    case FinishVerdict::TutorialContest:
    case FinishVerdict::Contest:
      OpenFight();
      return;
    case FinishVerdict::MakeUpPrompt:
      AskForMakeUpWithGuide();
      return;
    case FinishVerdict::Incomplete:
      SayLookIncomplete();
      return;
    case FinishVerdict::Choice:
      AskMakeUpOrCompete();
      return;
  }
}

void DressUpView::AskForMakeUpWithGuide() {
  auto prompt = MakeUpOrCompeteQuestion();
  // The make-up button is the second one in MakeUpOrCompeteQuestion, which is why only the third
  // transform is used. Swapping the buttons there would point the guide at the wrong one.
  prompt->AddGuideCallback = [this](engine::Transform&, engine::Transform&,
                                    engine::Transform& second) {
    dressup::AddGuide(dressup::kGuideMakeUp, 1, &second.gameObject());
    // A handle is captured rather than a reference, since the box can be answered during the
    // half-second delay.
    engine::Handle<engine::GameObject> button = &second.gameObject();
    engine::Tweens::DelayedCall(id(), kMakeUpGuideDelay, [button] {
      // A box answered before the tip is due leaves no button for the hole.
      if (!button || !button->activeInHierarchy()) return;
      if (SDKView* sdk = Global::SDK.Get()) sdk->Guide(dressup::kGuideMakeUp, 1);
      dressup::OpenGuide(dressup::kGuideMakeUp);
    });
  };
  // The pressed label is ignored: either button finishes the guide step and switches to make-up,
  // so this prompt never opens the contest.
  prompt->Callback = [this](const std::string&) {
    dressup::RaiseGuide(dressup::kGuideMakeUp, 1);
    OnSwitchDressUpOrMakeUp(PrimpType::MakeUp);
  };
  Ask(prompt);
}

void DressUpView::SayLookIncomplete() {
  auto prompt = std::make_shared<PromptBoxViewData>();
  prompt->Content = Text(text::kIncomplete);
  prompt->btn1Text = Text(text::kGotIt);
  prompt->btn1Color = popBtnColorType::red;
  prompt->isOneBtn = true;
  // The flag is cleared before OnClickedBg, so that call starts from the same UI state whatever it
  // was when the box opened.
  prompt->Callback = [this](const std::string&) {
    _isUIShow = false;
    OnClickedBg();
  };
  Ask(prompt);
}

void DressUpView::AskMakeUpOrCompete() {
  auto prompt = MakeUpOrCompeteQuestion();
  // An answer that matches neither label does nothing and leaves the player in the current mode.
  prompt->Callback = [this](const std::string& pressed) {
    if (Pressed(pressed, text::kMakeUp)) {
      OnSwitchDressUpOrMakeUp(PrimpType::MakeUp);
    } else if (Pressed(pressed, text::kCompete)) {
      OpenFight();
    }
  };
  Ask(prompt);
}

// Spends no free try; callers that use one lower the count themselves. The body changes first
// because the bar and the mask switch are refreshed to follow the new look.
void DressUpView::RandomDress() {
  if (_roleBody) _roleBody->OnRandomDressUp(false);
  if (_dressUpBar) _dressUpBar->FreshTypes();
  FreshMaskSwitch();
}

// With a maximum of 3, a count of 3 asks for confirmation, 2 and 1 dress at once, and 0 requires
// an advert. The question therefore appears only while no free try has been used.
void DressUpView::OnClickedRandom() {
  const int free = Storage::RandFree();
  if (free < 1) {
    SDKView* sdk = Global::SDK.Get();
    if (!sdk) return;
    // The advert ends after this call has returned, possibly after the screen is gone, so the
    // callback goes through a handle. A successful advert leaves the free count as it is.
    engine::Handle<DressUpView> self = this;
    sdk->ShowReward(
        [self](bool success) {
          if (auto* view = self.Get(); view && success) view->RandomDress();
        },
        kRandomReason);
    return;
  }
  if (free != Global::rand_max_count) {
    RandomDress();
    Storage::SetRandFree(free - 1);
    return;
  }
  auto prompt = Question(text::kRandomQuestion, text::kCancel, popBtnColorType::blue,
                         text::kConfirm, popBtnColorType::red);
  prompt->Callback = [this](const std::string& pressed) {
    if (!Pressed(pressed, text::kConfirm)) return;
    RandomDress();
    // The count is read again when the answer arrives, not taken from the value seen when the box
    // opened.
    Storage::SetRandFree(Storage::RandFree() - 1);
  };
  Ask(prompt);
}

// The split matches OnClickedRandom: at 0 the advert icon shows, from 1 up the free icon does, and
// the two are never requested together.
void DressUpView::FreshRandInfo() {
  const int free = Storage::RandFree();
  dressup::SetShown(randAdIcon, free <= 0);
  dressup::SetShown(randFreeIcon, free > 0);
  if (auto* count = randFreeCount.Get()) count->SetText(std::to_string(free));
}

void DressUpView::OnClickedReset() {
  auto prompt = Question(text::kResetQuestion, text::kCancel, popBtnColorType::blue, text::kConfirm,
                         popBtnColorType::red);
  prompt->Callback = [this](const std::string& pressed) {
    // The body is tested here, at the time of the answer, because it may have changed since the
    // question was asked.
    if (!Pressed(pressed, text::kConfirm) || !_roleBody) return;
    _roleBody->OnResetDress();
    // The default background is applied as a separate step after the body's reset. A DefID of 0
    // means there is no default, and the call is skipped.
    if (const TypeData* bg = GameDataTool::GetTypeData(GoodsType::BackGround); bg && bg->DefID > 0)
      OnRoleDressReset(bg->DefID, true);
    if (_dressUpBar) _dressUpBar->ReFreshListBar();
    FreshMaskSwitch();
  };
  Ask(prompt);
}

}  // namespace hemline::game
