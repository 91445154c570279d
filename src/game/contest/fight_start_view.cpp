/*
 * Runs the screen before a contest: match a rival, spin a roulette over the themes, let the player
 * switch, then start. Open fills the grid and starts MatchOpponent, which rolls through looks
 * drawn in advance, saves the last one as the rival and reports through onThemeBoxShown; that
 * callback starts the roulette. rewardID carries the theme from the roulette or the dialog to
 * Start, which builds Global::CTD from it. While isPlayingSeleAnim is set, the cells, the dialog's
 * yes button and Start ignore taps.
 */
#include "game/contest/fight_start_view.h"

#include <algorithm>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/random.h"
#include "engine/ui/canvas.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/contest_common.h"
#include "game/contest/contest_links.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::Tweens;

constexpr const char* kGuideName = "FightStartView";
constexpr int kFreeStyleTheme = 999;  // the social post's free dress-up, never a contest theme
constexpr int kTutorialTheme = 4;
constexpr float kRouletteStep = 0.1f;
constexpr float kRouletteStopAfter = 0.2f;
constexpr float kStartButtonGrow = 0.3f;
constexpr float kRollsStartAfter = 0.5f;
constexpr float kRollInterval = 0.1f;
constexpr int kRolls = 20;
constexpr float kVsSeconds = 0.5f;
constexpr float kVsStartScale = 3;
constexpr float kThemeBoxSeconds = 1.0f;
constexpr float kThemeBoxRise = 500;
constexpr float kThemeAreaLow = -920;
constexpr engine::Color kOpenThemeColour{0.43137255f, 0.30588236f, 0.15294118f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kDialogTitleId = "10132";  // "Change theme"
constexpr const char* kVipTipId = "10129";       // a VIP theme's tip
constexpr const char* kNormalTipId = "10134";    // a normal theme's tip
constexpr const char* kChangeLabelId = "10132";  // the yes button's label
constexpr float kLabelRoomForAd = 36;            // how far the label moves right of the icon
constexpr const char* kGetVipLabelId = "10133";  // "Get VIP"

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The rival's name, and the "finding a rival" line that stands in its place until it is known.
void ShowRivalName(const engine::Handle<engine::Text>& name, bool shown) {
  Show(name, shown);
  if (name && name->gameObject().parent())
    Show(name->gameObject().parent()->Find("searching"), !shown);
}

}  // namespace

// ---- A theme cell ------------------------------------------------------------------------------

void ThemeGrid::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  Config = Global::GetData<ThemeConfig>();
  // Kept before OpenTheme can overwrite the outline, so that FreshView is able to give a closed
  // cell its own look back.
  if (themeName) closedNameOutline_ = themeName->outlineColour();
}

void ThemeGrid::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto grid = std::dynamic_pointer_cast<ThemeGridData>(data)) FreshView(std::move(grid));
}

void ThemeGrid::Close() { ViewBase::Close(); }

void ThemeGrid::RegisterButtons() {
  if (btnClick) ButtonExtension::AddListener(*btnClick, [this] { OnClick(); });
}

void ThemeGrid::OnClick() {
  if (Data && Data->Click) Data->Click(this);
}

// Sets again whatever an earlier use of the cell may have changed: open flag, colours, marks and
// animation. Data may be null; the cell then shows neither VIP badge nor lock and answers with ID
// 0.
void ThemeGrid::FreshView(std::shared_ptr<ThemeGridData> data) {
  Data = std::move(data);
  isOpen = false;
  const ThemeData* theme = Data ? Data->themeData : nullptr;
  Show(Vip, theme && theme->IsVip);
  const bool locked = theme && theme->UnlockLevel != 0;
  Show(Lock, locked);
  if (ImgTheme && theme) {
    if (Config) {
      if (auto icon = Config->GetThemeIcon(theme->ThemeImage)) ImgTheme->SetSprite(*icon);
    } else {
      ImgTheme->SetSprite(theme->ThemeImage);
    }
  }
  if (themeName) {
    themeName->gameObject().SetActive(true);
    if (theme) themeName->SetTextId(theme->ThemeName);
    themeName->SetColor(kWhite);
    themeName->SetOutlineColour(closedNameOutline_);
  }
  Show(selectImage, false);
  Show(selectEffect, false);
  Show(Change, false);
  Show(Name, false);
  Show(Gray, locked);
  if (themeAnim) themeAnim->Play("themeGrid01");
}

void ThemeGrid::ShowSelectImage(int i) { Show(selectImage, Data && i == Data->Index); }

bool ThemeGrid::IsVip() const { return Data && Data->themeData && Data->themeData->IsVip; }

int ThemeGrid::GetID() const { return Data && Data->themeData ? Data->themeData->ID : 0; }

void ThemeGrid::OpenTheme() {
  isOpen = true;
  if (!themeName) return;
  themeName->SetColor(kOpenThemeColour);
  themeName->SetOutlineColour(openNameOutline);
}

// Run on each cell with the same id, so exactly the cells with that ID get the effect. An open
// cell shows its name and a closed one the change mark, chosen or not; a theme must therefore be
// opened before it is selected.
void ThemeGrid::SelectItem(int id) {
  Show(Name, isOpen);
  Show(Change, !isOpen);
  const bool chosen = id == GetID();
  Show(selectEffect, chosen);
  Show(selectImage, false);
  if (themeAnim) themeAnim->Play(chosen ? "themeGrid02" : "themeGrid01");
  if (isOpen && Global::A) Global::A->PlaySound(Audio::主题确认后音效);
}

std::string ThemeGrid::GetSprite() const { return ImgTheme ? ImgTheme->spriteName() : ""; }

std::string ThemeGrid::GetName() const { return themeName ? themeName->text() : ""; }

// ---- Matching ----------------------------------------------------------------------------------

void MatchOpponent::OnEnable() {
  // Only the first enabling resets the layout. Later openings do it through FightStartView::Open,
  // and enabling again in mid-animation does not throw the boxes back.
  if (reset_) return;
  reset_ = true;
  ResetTheView();
}

void MatchOpponent::ResetTheView() {
  if (topBox) topBox->transform().SetLocalPosition({0, 0, 0});
  if (themeScrollView) themeScrollView->transform().SetLocalPosition({0, kThemeAreaLow, 0});
}

// Reading clears the flag, so each rival RenderRivalInfo settles on is reported as fresh once.
bool MatchOpponent::TakeFreshRival() {
  const bool fresh = freshRival_;
  freshRival_ = false;
  return fresh;
}

void MatchOpponent::StartMatchOpponent() {
  count = 0;
  // Makes an earlier matching obsolete: its delayed start and its Rolling loop both compare their
  // own number with this one and give up.
  ++run_;
  Show(VS, false);
  Show(themeScrollView, false);
  ShowRivalName(name2, false);
  const PlayerInfoData player = Storage::GetPlayerInfoData();
  contest::ShowAvatar(touxiang1.Get(), player.playIconID);
  if (name1) name1->SetText(player.playerName);
  // Must come before RollRival, which shows look 0 from the list filled here.
  DrawLooks();
  RollRival();
  // The VS badge and the theme area show later, hidden until then: their pictures are read and
  // their labels' glyphs drawn now, in the opening.
  if (VS) contest::ReadPicturesAhead(&VS->gameObject());
  contest::ReadPicturesAhead(themeScrollView.Get());
  contest::SetTextsAhead(themeScrollView.Get());
  // Copied now and compared when the half second is over. If matching was started again meanwhile,
  // only the newer call starts a routine.
  const int run = run_;
  Tweens::DelayedCall(id(), kRollsStartAfter, [this, run] {
    if (run == run_ && gameObject().activeInHierarchy()) StartRoutine(Rolling());
  });
}

void MatchOpponent::DrawLooks() {
  const auto* names = Global::GetData<GirlNameConfig>();
  looks_.clear();
  // The <= draws 21 looks, 0 to 20. Look 0 shows at once, 1 to 19 roll past, and 20 is kept for
  // the rival. Drawing them all up front is what lets their avatars be read before they are shown.
  for (int look = 0; look <= kRolls; ++look) {
    RivalLook& drawn = looks_.emplace_back();
    drawn.avatar = TextureTool::getInstance().GetRandomHeadIconID();
    if (names) drawn.name = names->GetOneRandomName();
  }
  // The first roll shows in the opening frame, which reads what it meets; the rest are read now.
  for (std::size_t look = 1; look < looks_.size(); ++look)
    contest::ReadAvatarAhead(looks_[look].avatar);
}

void MatchOpponent::RollRival() {
  if (count < 0 || count >= static_cast<int>(looks_.size())) return;
  const RivalLook& look = looks_[static_cast<std::size_t>(count)];
  contest::ShowAvatar(touxiang2.Get(), look.avatar);
  if (name2) name2->SetText(look.name);
}

engine::Routine MatchOpponent::Rolling() {
  const int run = run_;
  while (run == run_) {
    // Raised before use because look 0 is on screen already. The first pass shows look 1, and the
    // twentieth, after 19 waits of 0.1 s or about 1.9 s, settles the rival.
    ++count;
    if (count < kRolls) {
      RollRival();
    } else {
      RenderRivalInfo();
      co_return;
    }
    co_await engine::Seconds(kRollInterval);
  }
}

void MatchOpponent::RenderRivalInfo() {
  // Takes the last look drawn, or an empty one if none was. Storage gets the name and avatar
  // because the result pop-up reads the rival from there.
  const RivalLook rival = looks_.empty() ? RivalLook{} : looks_.back();
  const int avatar = rival.avatar;
  const std::string& name = rival.name;
  Storage::SetPKRivalAvatarId(avatar);
  Storage::SetPKRivalAvatarName(name);
  freshRival_ = true;
  contest::ShowAvatar(touxiang2.Get(), avatar);
  if (name2) name2->SetText(name);
  if (Global::A) Global::A->PlaySound(Audio::VS);
  // Without the badge there is no tween whose end could carry on, so the theme box is shown
  // directly; otherwise the roulette would never start.
  if (!VS) {
    ShowRivalName(name2, true);
    ShowThemeBox();
    return;
  }
  VS->gameObject().SetActive(true);
  engine::Transform& vs = VS->transform();
  // Starts at three times its size and invisible, then shrinks to 1 while fading in. OutBack takes
  // it slightly past 1 before it settles.
  vs.SetLocalScale(glm::vec3(kVsStartScale));
  VS->SetAlpha(0);
  Tweens::Fade(*VS, 1.0f, kVsSeconds);
  Tweens::Scale(vs, 1.0f, kVsSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
    ShowRivalName(name2, true);
    ShowThemeBox();
  });
}

void MatchOpponent::ShowThemeBox() {
  // The moves below are relative to the current position, so both boxes go back to their start
  // first. The theme area then rises from -920 to -920 + 500 = -420; without the reset a repeated
  // call would end 500 higher.
  ResetTheView();
  Show(themeScrollView, true);
  if (topBox)
    Tweens::LocalMoveY(topBox->transform(), topBox->transform().localPosition().y + kThemeBoxRise,
                       kThemeBoxSeconds);
  // Each way out of this function has to report the box as shown, since the roulette waits for
  // that call.
  if (!themeScrollView) {
    if (onThemeBoxShown) onThemeBoxShown();
    return;
  }
  if (auto* group = themeScrollView->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    Tweens::Fade(*group, 1.0f, kThemeBoxSeconds);
  }
  Tweens::LocalMoveY(themeScrollView->transform(),
                     themeScrollView->transform().localPosition().y + kThemeBoxRise,
                     kThemeBoxSeconds)
      .OnComplete([this] {
        if (onThemeBoxShown) onThemeBoxShown();
      });
}

// ---- The contest start ----------------------------------------------------------------------

MatchOpponent* FightStartView::Match() const {
  return NewMatchView ? NewMatchView->GetComponent<MatchOpponent>() : nullptr;
}

void FightStartView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  themeList.clear();
  // Cells go under themeParent if it is set, else beside the template cell, else under no named
  // parent.
  themePool =
      PoolManager(themeCell, themeParent ? themeParent
                             : themeCell ? engine::Handle<engine::GameObject>(themeCell->parent())
                                         : engine::Handle<engine::GameObject>());
  Show(themeCell, false);
  // Set once here, before Open can start the matching that ends in this call.
  if (MatchOpponent* match = Match()) match->onThemeBoxShown = [this] { StartSeleAnim(); };
}

void FightStartView::RegisterButtons() {
  if (Dialog_btnClose) ButtonExtension::AddListener(*Dialog_btnClose, [this] { OnCloseDialog(); });
  if (Dialog_btnYes) ButtonExtension::AddListener(*Dialog_btnYes, [this] { OnDialogBtnYes(); });
  if (btnStart) ButtonExtension::AddListener(*btnStart, [this] { OnClickBtnStart(); });
}

void FightStartView::Close() {
  // Retires the roulette first: a SeleAnim asleep in its wait sees another number on waking and
  // ends, instead of walking cells that are given up below.
  ++rouletteRun_;
  contest::KillOwnTweens(*this);
  ViewBase::Close();
  themeList.clear();
  themePool.Clear();
}

void FightStartView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto start = std::dynamic_pointer_cast<FightStartViewData>(data)) receiveData = start;
  if (!receiveData) receiveData = std::make_shared<FightStartViewData>();
  MatchOpponent* match = Match();
  if (match) match->ResetTheView();
  // The grid is filled before matching starts, because the roulette at its end picks from
  // themeList.
  LoadThemeItem();
  Show(Dialog, false);
  Show(btnStart, false);
  if (match) match->StartMatchOpponent();
  const int level =
      receiveData->levelData ? receiveData->levelData->ID : GameDataTool::Select_stage();
  if (currLevelText) currLevelText->SetText("LEVEL-" + std::to_string(level));
  if (btnStart) contest::AddGuideTarget(kGuideName, 1, &btnStart->transform());
  if (Global::SDK) Global::SDK->StageStart(Storage::CurrentPlayGameLevel());
}

void FightStartView::LoadThemeItem() {
  themeList.clear();
  themePool.Clear();
  const auto* themes = Global::GetData<ThemeConfig>();
  if (!themes) return;
  for (std::size_t row = 0; row < themes->data_cache.size(); ++row) {
    const ThemeData& theme = themes->data_cache[row];
    if (theme.ID == kFreeStyleTheme) continue;
    auto data = std::make_shared<ThemeGridData>();
    // A plain pointer into the config's table: the cells rely on data_cache staying in place for
    // as long as they hold it.
    data->themeData = &theme;
    data->Index = static_cast<int>(row);
    data->Click = [this](ThemeGrid* cell) { OnClickBtnChange(cell); };
    auto* cell = themePool.Get<ThemeGrid>(data);
    if (!cell) continue;
    // Counts the cells made, not the rows, so a skipped theme leaves no gap: if row 2 is skipped,
    // row 3 takes gridCoords[2]. A cell beyond the last coordinate stays where the pool put it.
    const std::size_t place = themeList.size();
    themeList.push_back(cell);
    if (place < gridCoords.size() && gridCoords[place])
      cell->transform().SetPosition(gridCoords[place]->transform().position());
  }
}

std::vector<int> FightStartView::RouletteCandidates(bool vip) const {
  std::vector<int> ids;
  for (const ThemeGrid* cell : themeList)
    if (vip || !cell->IsVip()) ids.push_back(cell->GetID());
  return ids;
}

// One full lap plus the way to the chosen place. Place 3 of 8 cells gives 11: steps 0 to 10 move
// the mark, and step 11, where the spin stops, falls on 11 % 8 = 3.
int FightStartView::RouletteSteps(int chosenPlace, int cellCount) {
  return chosenPlace + cellCount;
}

void FightStartView::StartSeleAnim() {
  currStep = 0;
  isPlayingSeleAnim = true;
  const std::vector<int> candidates = RouletteCandidates(Storage::GetIsAnyVIP());
  if (!candidates.empty())
    rewardID = candidates[static_cast<std::size_t>(
        engine::Random::Int(0, static_cast<int>(candidates.size())))];
  // Comes after the draw and replaces it, so the tutorial has the same theme for every player.
  // With no candidates and the tutorial over, rewardID keeps its earlier value.
  if (!Storage::IsGuideOver()) rewardID = kTutorialTheme;
  int place = -1;
  for (std::size_t i = 0; i < themeList.size(); ++i)
    if (themeList[i]->GetID() == rewardID) {
      place = static_cast<int>(i);
      break;
    }
  currRandomStep = RouletteSteps(place, static_cast<int>(themeList.size()));
  // Raised before the routine starts, so the new one copies the new number and an older one still
  // waiting ends.
  ++rouletteRun_;
  StartRoutine(SeleAnim());
}

engine::Routine FightStartView::SeleAnim() {
  const int run = rouletteRun_;
  // At least 1, because the step is taken modulo this number and an empty grid would divide by
  // zero.
  const int cells = std::max(1, static_cast<int>(themeList.size()));
  for (int step = 0; run == rouletteRun_; ++step) {
    if (step > 0) {
      ++currStep;
      if (Global::A) Global::A->PlaySound(Audio::主题确认后音效);
    }
    if (step >= currRandomStep) {
      StopSeleAnim();
      co_return;
    }
    for (ThemeGrid* cell : themeList) cell->ShowSelectImage(step % cells);
    co_await engine::Seconds(kRouletteStep);
  }
}

void FightStartView::StopSeleAnim() {
  // isPlayingSeleAnim stays set through this pause, so no tap gets in before the chosen theme is
  // open. OpenItem goes first, as SelectItem looks at isOpen to choose between name and change
  // mark.
  Tweens::DelayedCall(id(), kRouletteStopAfter, [this] {
    isPlayingSeleAnim = false;
    OpenItem(rewardID);
    SelectItem(rewardID);
    if (btnStart) {
      // Shrunk to 0 before it is activated, so the button does not flash at full size ahead of its
      // growth.
      btnStart->transform().SetLocalScale(glm::vec3(0));
      btnStart->gameObject().SetActive(true);
      Tweens::Scale(btnStart->transform(), 1.0f, kStartButtonGrow).SetEase(engine::Ease::OutBack);
    }
    if (!Storage::IsGuideOver()) {
      // The tutorial points at Start through a hole in its overlay. A change-theme box opened
      // while the rival was matched would cover Start, its own buttons outside the hole, and
      // leave nothing to tap: it closes as the tutorial takes over.
      OnCloseDialog();
      contest::OpenGuide(kGuideName);
    }
  });
}

void FightStartView::SelectItem(int id) {
  for (ThemeGrid* cell : themeList) cell->SelectItem(id);
  // The player starts from here: the dress-up screen's pictures are read while they choose.
  contest::PrefetchContestDressUp(ContestLevel(), id);
}

// The level passed in wins over the selected stage. The picture prefetch and the dress-up context
// both ask here, so they are made for the same level.
int FightStartView::ContestLevel() const {
  return receiveData && receiveData->levelData ? receiveData->levelData->ID
                                               : GameDataTool::Select_stage();
}

// Opens the first cell with this ID; an ID that no cell has opens nothing.
void FightStartView::OpenItem(int id) {
  for (ThemeGrid* cell : themeList)
    if (cell->GetID() == id) {
      cell->OpenTheme();
      return;
    }
}

void FightStartView::ApplyTheme(int id) {
  rewardID = id;
  OpenItem(rewardID);
  SelectItem(rewardID);
}

void FightStartView::OnClickBtnChange(ThemeGrid* cell) {
  if (isPlayingSeleAnim || !cell) return;
  // A theme opened earlier is switched to at once, with no dialog or advert. For a closed one
  // rewardID stays as it is until the dialog is answered with yes.
  if (cell->isOpen) {
    rewardID = cell->GetID();
    SelectItem(rewardID);
    return;
  }
  currentDialogThemeID = cell->GetID();
  currChange_isVip = cell->IsVip();
  if (Dialog_themeIcon) Dialog_themeIcon->SetSprite(cell->GetSprite());
  SetText(Dialog_Title, contest::Text(kDialogTitleId));
  SetText(Dialog_tips, contest::Text(currChange_isVip ? kVipTipId : kNormalTipId));
  SetText(Dialog_themeName, cell->GetName());
  // Three cases: a normal theme shows the advert icon and the change label moved 36 to the right;
  // a VIP theme has no icon and reads as change for a VIP player, or as the offer to get VIP for
  // the others.
  if (Dialog_btnYes) {
    Show(Dialog_btnYes->gameObject().Find("ad"), !currChange_isVip);
    if (engine::GameObject* label = Dialog_btnYes->gameObject().Find("text")) {
      if (auto* text = label->GetComponent<engine::Text>())
        text->SetText(contest::Text(currChange_isVip && !Storage::GetIsAnyVIP() ? kGetVipLabelId
                                                                                : kChangeLabelId));
      // The label makes room for the advert icon only when the icon is there.
      if (engine::RectTransform* rect = label->rectTransform())
        rect->SetAnchoredPosition(
            {currChange_isVip ? 0.0f : kLabelRoomForAd, rect->anchoredPosition().y});
    }
  }
  Show(Dialog_themeVipImg, currChange_isVip);
  if (currChange_isVip && Global::SDK) Global::SDK->VIPTheme(currentDialogThemeID);
  Show(Dialog, true);
}

void FightStartView::OnCloseDialog() { Show(Dialog, false); }

void FightStartView::OnDialogBtnYes() {
  // A box opened while the rival was matched stays up as the roulette spins. Like the cells and
  // Start, it waits for the stop: a theme switched in mid-spin would replace the one the roulette
  // is landing on, and the tutorial's contest would be dressed from a wardrobe its steps do not
  // fit (no dresses to point at).
  if (isPlayingSeleAnim) return;
  // Copied because the advert answers later, and currentDialogThemeID may name another theme by
  // then.
  const int theme = currentDialogThemeID;
  if (!currChange_isVip) {
    engine::Handle<FightStartView> self = *this;
    auto answer = [self, theme](bool watched) {
      if (!self || !watched) return;  // a failed advert leaves the dialog open
      Show(self->Dialog, false);
      self->ApplyTheme(theme);
      if (Global::SDK) Global::SDK->SwitchTopic(theme);
    };
    // Without the SDK a normal theme cannot be switched to; the dialog simply stays open.
    if (Global::SDK) {
      Global::SDK->ShowReward(answer, "挑选的其他主题ID=" + std::to_string(theme));
    }
    return;
  }
  Show(Dialog, false);
  // VIP is asked for now, at the yes, and not taken from when the dialog opened, so a VIP status
  // gained in between counts.
  if (!Storage::GetIsAnyVIP()) {
    // A player without VIP is sent to the VIP screen and keeps the theme the roulette gave.
    engine::log::Error("点击跳转到开通vip的界面");
    contest::OpenVipStore();
    return;
  }
  ApplyTheme(theme);
}

void FightStartView::OnClickBtnStart() {
  if (isPlayingSeleAnim) return;
  contest::ReportGuideStep(kGuideName, 1);
  if (!Storage::IsGuideOver()) contest::CloseGuide();
  Close();
  // Close has emptied the grid, but rewardID and receiveData survive it, so the context can still
  // be built here. It has to be in Global::CTD before the dress-up screen opens, which works from
  // it.
  Global::CTD = CustomThemeData::Build(ContestLevel(), rewardID);
  contest::OpenContestDressUp();
}

}  // namespace hemline::game
