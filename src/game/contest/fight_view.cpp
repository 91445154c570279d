/*
 * Runs one contest screen from countdown to photo. Open resets the models and scores, and curstatu
 * then selects each stage through ShowUI: a timed wait, the scoring show, the result pop-up and
 * the photo panel. The outcome is settled at the start of scoring, before any number is animated;
 * the later stages only read isPlayerWin and the two scores. The scoring show is a chain of
 * delayed calls and callbacks, first for the player's parts and then for the rival's, and Close
 * must end the pending ones. Leaving through the home button hands the outcome to the map.
 */
#include "game/contest/fight_view.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/time/random.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_services.h"
#include "game/app/audio/audio_view.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/global.h"
#include "game/app/pictures/storage_permission.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/contest_common.h"
#include "game/contest/contest_links.h"
#include "game/contest/fight_result_view.h"
#include "game/contest/fight_start_view.h"
#include "game/contest/map_view.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::Random;
using engine::Tweens;

// Scoring tables: share of the theme's types worn (percent), the win rate of that share, and the
// score band of each rate (lower bound included, upper excluded).
constexpr std::array<float, 7> kDressingTypePercent = {0, 20, 40, 60, 80, 99, 100};
// Shares its index with kDressingTypePercent and kScoreRange, so the three tables must keep the
// same length and order. Two of five types worn is 40 percent, which is index 2 and a rate of 0.7.
constexpr std::array<float, 7> kWinRate = {0.3f, 0.6f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f};
constexpr std::array<std::array<int, 2>, 7> kScoreRange = {
    {{30, 60}, {60, 75}, {65, 80}, {70, 80}, {75, 85}, {80, 90}, {85, 100}}};
// Added once for each level number, so level 10 lowers the rate by 0.05: a base of 0.7 becomes
// 0.65.
constexpr float kRatePerLevel = -0.005f;
constexpr int kCertainWinUpToLevel = 3;
constexpr int kMaxScore = 100;
constexpr int kRivalSpread = 20;  // the rival's score lies this far from the player's, at most

constexpr int kCanvasSortingOrder = 300;
constexpr float kCountdownTick = 0.1f;
constexpr float kPartInterval = 1.5f;
constexpr float kWinnerAfter = 1.0f;
// Counted from the same moment as kWinnerAfter, not after it. The winner's move starts at 1 second
// and takes 1 second, which leaves about 3 seconds before the result pop-up.
constexpr float kResultAfter = 5.0f;
constexpr float kWinnerMoveSeconds = 1.0f;
constexpr glm::vec3 kPlayerWinMove{240, 100, 0};
constexpr glm::vec3 kRivalWinMove{-240, 100, 0};
constexpr glm::vec3 kPlayerLoseMove{-60, -40, 0};
constexpr glm::vec3 kRivalLoseMove{60, -40, 0};
constexpr float kLoserScale = 0.9f;
constexpr int kWinnerSibling = 3;
constexpr float kRivalStartScale = 0.9f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kRatingPromptLevel = 3;
constexpr int kHighScoreTask = 85;

// A type counts as worn when its id is above 0, and a type with no entry reads as 0. A type listed
// twice is counted twice, in step with the list size that AssignScore divides by.
int CountWorn(const std::vector<GoodsType>& types, const RoleBodyData& look) {
  int worn = 0;
  for (GoodsType type : types)
    if (look.dicBodyID().Get(type, 0) > 0) ++worn;
  return worn;
}

bool Wears(const RoleBodyData& look, GoodsType type) { return look.dicBodyID().Get(type, 0) > 0; }

// A whole number from lo up to, not including, hi; lo for an empty range.
int Draw(int lo, int hi) { return hi > lo ? Random::Int(lo, hi) : lo; }

void Log(const std::string& line) { engine::log::Info(line); }

// The number of an avatar sprite, "head_1012" -> 1012; 0 for another name.
int HeadNumber(const std::string& sprite) {
  const std::size_t cut = sprite.find_last_of('_');
  if (cut == std::string::npos) return 0;
  // A name ending in the underscore leaves an empty string, and std::stoi throws on that, on text
  // that is not a number and on a number too large for int. The catch turns all of these into 0.
  try {
    return std::stoi(sprite.substr(cut + 1));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// ---- Scoring ---------------------------------------------------------------------------------

float FightView::GetTheRangeWinRate(float percent) {
  // Each band leaves out its lower bound and includes its upper one, so 20 gives 0.6 and 40 gives
  // 0.7. Exactly 0 and exactly 100 have rates of their own. NaN fails every comparison and falls
  // through to the last return.
  if (percent == 0) return kWinRate[0];
  if (percent > 0 && percent <= kDressingTypePercent[1]) return kWinRate[1];
  for (std::size_t i = 2; i <= 5; ++i)
    if (percent > kDressingTypePercent[i - 1] && percent <= kDressingTypePercent[i])
      return kWinRate[i];
  if (percent == kDressingTypePercent[6]) return kWinRate[6];
  return 0;  // above 99 and below 100, or no share at all
}

// Expects the rate after the level reduction. With 0.65, indexes 6 down to 2 all match and each
// overwrites the score, so index 2 stands and the result is 65 to 79. Any rate up to 0.3, negative
// ones included, ends in the first band, 30 to 59. A rate above 0.9 matches no band and gives 0.
int FightView::ByWinRateGetScore(float rate) {
  int score = 0;
  // Every band whose rate is not below this one draws; the lowest such band's draw stands.
  for (int i = 6; i >= 0; --i)
    if (rate <= kWinRate[i]) score = Draw(kScoreRange[i][0], kScoreRange[i][1]);
  return score;
}

// Settles the whole outcome in one go: the share worn gives a base rate, the level lowers it, and
// that one rate then decides both the winner and the player's score band. The rival's score is
// derived from the player's, so it always agrees with the winner.
ContestScore FightView::AssignScore(const std::vector<GoodsType>& themeTypes,
                                    const RoleBodyData& look, int level) {
  const int total = static_cast<int>(themeTypes.size());
  Log("当前主题的所有装扮类型" + std::to_string(total));
  const int worn = CountWorn(themeTypes, look);
  // An empty type list gives no share: no table row matches and the base rate is 0.
  const float percent =
      total == 0 ? NAN : static_cast<float>(worn) / static_cast<float>(total) * 100.0f;
  float rate = GetTheRangeWinRate(percent);
  Log("玩家---得出的胜率1111111111===" + std::to_string(rate));
  rate = rate + static_cast<float>(level) * kRatePerLevel;
  Log("玩家---得出的胜率===" + std::to_string(rate));

  ContestScore result;
  const int draw = Random::Int(0, 11);
  // The rate is compared in tenths with a whole number from 0 to 10. A rate of 0.65 gives 6.5, so
  // the draws 0 to 6 win, 7 cases out of 11.
  result.isPlayerWin = rate * 10 >= static_cast<float>(draw);
  Log("玩家---得出的胜率2222===" + std::to_string(rate * 10) + "///" + std::to_string(draw) +
      "////" + (result.isPlayerWin ? "True" : "False"));
  // Overrides the draw on the first levels. It has to come before the scores are worked out,
  // because the flag decides which side of the player's score the rival lands on.
  if (level <= kCertainWinUpToLevel) result.isPlayerWin = true;
  Log(std::string("这次得比赛结果是否赢了===") + (result.isPlayerWin ? "True" : "False"));

  const int score = ByWinRateGetScore(rate);
  result.playerScore = score;
  const int spread = Random::Int(0, kRivalSpread);
  // A win with score 72 and spread 5 puts the rival at 67, a loss at 77. A losing player's 95 with
  // spread 12 would give 107, which the cap brings down to 100.
  int rival = result.isPlayerWin ? score - spread : score + spread;
  if (rival > kMaxScore) rival = kMaxScore;
  result.comptitorScore = rival;
  // A spread of 0 would show a draw, so the winner gets one more point. OnClickHome compares the
  // two scores instead of reading isPlayerWin, and a tie there would count as a loss.
  if (result.playerScore == rival) {
    if (result.isPlayerWin) {
      result.playerScore = std::min(rival + 1, kMaxScore);
    } else {
      result.comptitorScore = rival + 1;
    }
  }
  result.worn = worn;
  return result;
}

// Slot 1 holds the main garment and is replaced by what the look really wears. Top is tested last,
// so it wins when both ids are set; with neither worn the caller's part stays. A list of fewer
// than two parts has no such slot and comes back unchanged.
std::vector<GoodsType> FightView::PartsToScore(const RoleBodyData& look,
                                               std::vector<GoodsType> parts) {
  if (parts.size() < 2) return parts;
  if (Wears(look, GoodsType::Dress)) parts[1] = GoodsType::Dress;
  if (Wears(look, GoodsType::Top)) parts[1] = GoodsType::Top;
  return parts;
}

// Gives running totals, not separate points, and they never decrease. For 90 the first is 0 to 29,
// the second lies between the first and 59, and the third is 90 itself, so the counter always ends
// on the real score.
std::vector<int> FightView::PartialScores(int total) {
  const int first = Draw(0, total / 3);
  const int second = Draw(first, 2 * total / 3);
  return {first, second, total};
}

// ---- Life --------------------------------------------------------------------------------------

void FightView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
    canvas->SetSortingOrder(kCanvasSortingOrder);
  // The null checks keep a model that is already built, so running Init again does not build a
  // second tree under the same holder.
  if (PlayerTrans && !Player) Player = BuildRoleBodyTree(*PlayerTrans, "Player");
  if (CompetitorTrans && !Competitor)
    Competitor = BuildRoleBodyTree(*CompetitorTrans, "Competitor");
  if (Player) DressEffects(*Player);
  if (Competitor) DressEffects(*Competitor);
  // The winner's head and the model stand above the model; keep the head drawn last.
  for (auto* holder : {PlayerTrans.Get(), CompetitorTrans.Get()})
    if (holder)
      if (engine::GameObject* head = holder->Find("Head")) head->SetAsLastSibling();
  // The template's place and scale are kept here, before any animation has touched them;
  // PutModelsBack restores them at each Open.
  if (PlayerParent) {
    playerStart_ = PlayerParent->transform().localPosition();
    playerStartScale_ = PlayerParent->transform().localScale();
  }
  if (CompetitorParent) {
    rivalStart_ = CompetitorParent->transform().localPosition();
    rivalStartScale_ = CompetitorParent->transform().localScale();
  }
  InitUI();
}

void FightView::DressEffects(RoleBody& model) {
  auto fill = [](const engine::Handle<engine::GameObject>& holder,
                 const engine::Handle<engine::GameObject>& look) {
    // A holder that already has a child is left alone, so a repeated Init does not stack a second
    // copy of the effect.
    if (!holder || !look || holder->childCount() > 0) return;
    engine::GameObject& copy = engine::Instantiate(*look, holder.Get());
    copy.SetActive(true);
    copy.transform().SetLocalPosition(glm::vec3(0));
  };
  fill(model.ParLight, starEffect);
  fill(model.scoreEffPrototype, scoreEffect);
}

// Hides the parts that later stages bring in. Init and Close both call it, so the next opening
// starts from the same state: the countdown shows the player, and the scoring shows the rival and
// the line.
void FightView::InitUI() {
  Show(CompetitorTrans, false);
  Show(PlayerTrans, false);
  Show(Picture, false);
  Show(Line, false);
}

void FightView::RegisterButtons() {
  if (btnHome) ButtonExtension::AddListener(*btnHome, [this] { OnClickHome(); });
  if (btnPhoto) ButtonExtension::AddListener(*btnPhoto, [this] { OnClickPhoto(); });
  if (btnShare) ButtonExtension::AddListener(*btnShare, [this] { OnClickShare(); });
}

void FightView::Close() {
  // Only this contest's own tweens and calls end: the map's and a reward's go on.
  contest::KillOwnTweens(*this);
  if (timer_ != 0) engine::Timers::Cancel(timer_);
  timer_ = 0;
  // ShowMatchComptitor starts no timer while this flag is set, so leaving it true would keep the
  // next contest from counting down.
  timing_ = false;
  ViewBase::Close();
  InitUI();
}

// ShowWinnerAnim moves the groups by offsets from where they stand and shrinks the loser. Without
// this reset the shifts would add up: a player who won twice would end 480 to the right instead of
// 240.
void FightView::PutModelsBack() {
  // Each contest starts with both groups where the template placed them.
  if (PlayerParent) {
    PlayerParent->transform().SetLocalPosition(playerStart_);
    PlayerParent->transform().SetLocalScale(playerStartScale_);
  }
  if (CompetitorParent) {
    CompetitorParent->transform().SetLocalPosition(rivalStart_);
    CompetitorParent->transform().SetLocalScale(rivalStartScale_);
  }
  for (auto* holder : {PlayerParent.Get(), CompetitorParent.Get()})
    if (holder)
      if (engine::GameObject* win = holder->Find("WinImg")) win->SetActive(false);
}

void FightView::ShowRival() {
  // The rival the matching panel drew for this contest; a contest started without the panel
  // draws one here and saves it, so the result pop-up shows the same rival.
  int avatar = Storage::PKRivalAvatarId();
  std::string name = Storage::PKRivalAvatarName();
  // Asking uses the flag up, so it must be asked once for each contest. On true the saved avatar
  // and name read above are the ones the panel drew, and they stay as they are.
  if (!MatchOpponent::TakeFreshRival()) {
    avatar = 0;
    if (const auto* heads = Global::GetData<HeadConfig>())
      if (auto head = heads->RandHead()) avatar = HeadNumber(*head);
    if (const auto* names = Global::GetData<GirlNameConfig>()) name = names->GetOneRandomName();
    Storage::SetPKRivalAvatarId(avatar);
    Storage::SetPKRivalAvatarName(name);
  }
  contest::ShowAvatar(competitorHead.Get(), avatar);
  if (competitorName) competitorName->SetText(name);
  // The rival's avatar is hidden until the scoring starts: it is read during the countdown, so
  // that frame does not wait for it.
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  if (sprites && competitorHead && competitorHead->sprite())
    sprites->Prefetch(competitorHead->sprite());
}

void FightView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Data of another type, or none, leaves the earlier receiveData in place. The next line covers a
  // first opening without data, so the code below can use receiveData without a null check.
  if (auto fight = std::dynamic_pointer_cast<FightViewData>(data)) receiveData = std::move(fight);
  if (!receiveData) receiveData = std::make_shared<FightViewData>();
  if (BG && receiveData->bgSprite) BG->SetSprite(receiveData->bgSprite);
  if (resultAnim) resultAnim->Play("stay");
  // The countdown is stored as an end time rather than as seconds left, so late or uneven ticks do
  // not lengthen it. The cast drops any fraction of waitSecond.
  curTime = Utils::GetNowTime() + std::chrono::seconds(static_cast<int>(waitSecond));
  const PlayerInfoData player = Storage::GetPlayerInfoData();
  contest::ShowAvatar(playerHead.Get(), player.playIconID);
  if (playerName) playerName->SetText(player.playerName);
  ShowRival();
  isPlayerWin = false;
  playerScore = 0;
  comptitorScore = 0;
  PutModelsBack();
  ShowHeadsAndNames(true);
  Show(btnPhoto, true);
  Show(btnShare, false);
  Show(imgScreenLight, false);
  Show(PlayerWinEffect, false);
  Show(CompetitorWinEffect, false);
  Show(Picture, false);
  curstatu = PKStatu::匹配对手;
  // Comes last because the countdown can finish inside this call when no time is left, and scoring
  // then starts at once on the values reset above.
  ShowUI();
}

// Enters the stage named by curstatu. Callers set curstatu first and then call this; each stage
// shows and hides its own panels.
void FightView::ShowUI() {
  switch (curstatu) {
    case PKStatu::匹配对手:
      ShowMatchComptitor();
      break;
    case PKStatu::打分:
      ShopPK();
      break;
    case PKStatu::结算:
      ShowResult();
      break;
    case PKStatu::合影:
      ShowPhoto();
      break;
    default:
      break;
  }
}

// ---- State 1: countdown ----------------------------------------------------------------------

void FightView::ShowMatchComptitor() {
  if (imgMask) imgMask->SetEnabled(false);
  Show(Bottom, false);
  Show(Photo, false);
  if (Competitor) Competitor->gameObject().SetActive(false);
  Show(DesBoard, true);
  Show(PlayerTrans, true);
  // The model gets a clone of the look passed in, or the default look when none was passed.
  playerLook_ = std::make_shared<RoleBodyData>(
      receiveData->playerRoleData != nullptr
          ? GameDataTool::CloneRoleBodyData(*receiveData->playerRoleData)
          : GameDataTool::GetDefaultRoleBodyData());
  if (Player) Player->ReView(playerLook_);
  // Opening again during a countdown keeps the running timer, which then counts towards the new
  // curTime. A second timer would overwrite the id in timer_, and the first could no longer be
  // cancelled.
  if (timing_) return;
  timing_ = true;
  UpdateTime();
  // The direct call above shows the time without waiting for the first tick. It may also end the
  // countdown and clear timing_, and then no timer must be started.
  if (timing_) timer_ = engine::Timers::Every(id(), kCountdownTick, [this] { UpdateTime(); });
}

void FightView::UpdateTime() {
  const std::optional<std::string> left = Utils::Offset_Time(Utils::GetNowTime(), curTime, 2);
  if (textTime) textTime->SetText(left.value_or(""));
  // Text means time is left; no value or an empty text ends the countdown.
  if (left && !left->empty()) return;
  // The timer is cancelled before the stage changes, so no later tick can start the scoring a
  // second time.
  if (timer_ != 0) engine::Timers::Cancel(timer_);
  timer_ = 0;
  timing_ = false;
  curstatu = PKStatu::打分;
  ShowUI();
}

// ---- State 2: scoring show -------------------------------------------------------------------

const RoleBodyData& FightView::PlayerLook() const {
  // Static, so that the returned reference stays valid when there is no look at all. The look
  // passed to the screen comes before the clone made for the model.
  static const RoleBodyData kNone;
  if (receiveData && receiveData->playerRoleData) return *receiveData->playerRoleData;
  return playerLook_ ? *playerLook_ : kNone;
}

void FightView::ShopPK() {
  if (imgMask) imgMask->SetEnabled(true);
  Show(Bottom, true);
  Show(Line, true);
  if (Competitor) Competitor->gameObject().SetActive(true);
  Show(CompetitorTrans, true);
  Show(DesBoard, false);
  Show(Photo, false);

  rivalLook_ =
      std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(kRivalStartScale));
  if (Competitor) Competitor->ReView(rivalLook_);
  const std::vector<GoodsType> none;
  const std::vector<GoodsType>& types = Global::CTD ? Global::CTD->GetTypeList() : none;
  const ContestScore score = AssignScore(types, PlayerLook(), Storage::CurrentPlayGameLevel());
  isPlayerWin = score.isPlayerWin;
  playerScore = score.playerScore;
  comptitorScore = score.comptitorScore;
  // The rival is dressed only now because the clothes depend on the outcome: the call takes the
  // win flag and the player's look.
  if (Competitor) Competitor->ByIsWinRandomCompetitorDressUp(isPlayerWin, PlayerLook());
  Log("玩家穿戴类型件数" + std::to_string(score.worn));
  if (Competitor && Competitor->Data())
    Log("对手穿戴类型件数" + std::to_string(CountWorn(types, *Competitor->Data())));
  Log("玩家--最终得分===" + std::to_string(playerScore));
  Log("对手---最终得分===" + std::to_string(comptitorScore));
  if (playerScore > kHighScoreTask) contest::AddTaskProgress(EveryTaskID::评分85分, 1);
  if (isPlayerWin) contest::AddTaskProgress(EveryTaskID::赢7次, 1);

  for (auto* score_text : {textScroeLeft.Get(), textScoreRight.Get()})
    if (score_text)
      if (auto* text = score_text->gameObject().GetComponent<engine::Text>()) text->SetText("0");
  parts_ = PartsToScore(PlayerLook(), {GoodsType::Hair, GoodsType::Dress, GoodsType::Shoes});
  if (Player && textScroeLeft) RunPartShow(*Player, *textScroeLeft, playerScore, false);
}

// Starts one part every 1.5 seconds: 0, 1.5 and 3 for three parts. Each step plays the star, then
// the score effect, then runs the counter between two running totals. With totals 20, 45 and 90
// the counter goes 0 to 20, 20 to 45 and 45 to 90.
void FightView::RunPartShow(RoleBody& model, NumberScroller& score, int total, bool rival) {
  const std::vector<int> partial = PartialScores(total);
  // The steps run seconds later, so they hold handles and test them again at each stage instead of
  // keeping plain references.
  engine::Handle<RoleBody> model_handle = model;
  engine::Handle<NumberScroller> score_handle = score;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const GoodsType part = parts_[i];
    const int from = i == 0 ? 0 : partial[i - 1];
    const int to = partial[std::min(i, partial.size() - 1)];
    const bool last = i + 1 == parts_.size();
    Tweens::DelayedCall(id(), static_cast<float>(i) * kPartInterval, [=, this] {
      if (!model_handle || !score_handle) return;
      if (Global::A) Global::A->PlaySound(Audio::购买音效);
      model_handle->ShowRoleStarEffOnPart(part);
      model_handle->ShowRoleScoreEffOnPart(part, &score_handle->transform(), [=, this] {
        if (!score_handle) return;
        AudioSource* sound = Global::A ? Global::A->PlaySound(Audio::计分音效) : nullptr;
        score_handle->startNumber = from;
        score_handle->endNumber = to;
        score_handle->StartAnim([=, this] {
          if (Global::A) Global::A->CollectSound(sound);
          // Only the last part's counter leads on: the player's run starts the rival's, and the
          // rival's run starts the winner animation.
          if (!last) return;
          if (rival) {
            AfterRivalShow();
          } else {
            StartRivalShow();
          }
        });
      });
    });
  }
}

// parts_ still holds the choice made for the player, so slot 1 is chosen again from the rival's
// clothes. If the rival wears neither garment, the player's choice stays.
void FightView::StartRivalShow() {
  if (Competitor && Competitor->Data()) {
    const RoleBodyData& look = *Competitor->Data();
    if (parts_.size() >= 2) {
      if (Wears(look, GoodsType::Dress)) parts_[1] = GoodsType::Dress;
      if (Wears(look, GoodsType::Top)) parts_[1] = GoodsType::Top;
    }
  }
  if (Competitor && textScoreRight) RunPartShow(*Competitor, *textScoreRight, comptitorScore, true);
}

void FightView::AfterRivalShow() {
  Tweens::DelayedCall(id(), kWinnerAfter, [this] { ShowWinnerAnim(isPlayerWin); });
  Tweens::DelayedCall(id(), kResultAfter, [this] {
    curstatu = PKStatu::结算;
    ShowUI();
  });
}

void FightView::ShowWinnerAnim(bool playerWon) {
  Show(Bottom, false);
  Show(Line, false);
  if (Global::A) Global::A->PlaySound(Audio::pk胜利音效);
  engine::GameObject* winner = playerWon ? PlayerParent.Get() : CompetitorParent.Get();
  engine::GameObject* loser = playerWon ? CompetitorParent.Get() : PlayerParent.Get();
  engine::Handle<engine::GameObject> effect = playerWon ? PlayerWinEffect : CompetitorWinEffect;
  engine::Handle<RoleBody> model = playerWon ? Player : Competitor;
  if (winner) {
    winner->SetSiblingIndex(kWinnerSibling);
    engine::Transform& place = winner->transform();
    // The target is relative to the current place, and the light and star wait for OnComplete so
    // that they appear where the winner stops.
    Tweens::LocalMove(place, place.localPosition() + (playerWon ? kPlayerWinMove : kRivalWinMove),
                      kWinnerMoveSeconds)
        .OnComplete([effect, model] {
          if (effect) effect->SetActive(true);
          if (model) model->ShowRoleStarEffOnPart(GoodsType::Body);
        });
    if (engine::GameObject* win = winner->Find("WinImg")) win->SetActive(true);
  }
  if (loser) {
    engine::Transform& place = loser->transform();
    Tweens::LocalMove(place, place.localPosition() + (playerWon ? kRivalLoseMove : kPlayerLoseMove),
                      kWinnerMoveSeconds);
    Tweens::Scale(place, kLoserScale, kWinnerMoveSeconds);
  }
}

// ---- State 3 and 4 -----------------------------------------------------------------------------

void FightView::ShowResult() {
  auto data = std::make_shared<FightResultViewData>();
  data->myScore = playerScore;
  data->herScore = comptitorScore;
  engine::Handle<FightView> self = *this;
  // The pop-up calls this later, when this screen may be gone, so the callback holds a handle and
  // not this.
  data->callback = [self] {
    if (!self) return;
    self->curstatu = PKStatu::合影;
    self->ShowUI();
  };
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<FightResultView>(data);
}

void FightView::ShowPhoto() {
  if (imgMask) imgMask->SetEnabled(false);
  engine::GameObject* holder = isPlayerWin ? PlayerTrans.Get() : CompetitorTrans.Get();
  // The last sibling is drawn on top, so the winner is not covered by the other model.
  if (holder) holder->SetAsLastSibling();
  if (resultAnim) resultAnim->Play(isPlayerWin ? "win" : "fail");
  Show(Bottom, false);
  Show(Line, false);
  Show(DesBoard, false);
  if (Competitor) Competitor->gameObject().SetActive(true);
  Show(Photo, true);
  if (Storage::CurrentPlayGameLevel() == kRatingPromptLevel) contest::OpenRatingPrompt();
}

void FightView::OnClickPhoto() { CheckPermission(); }

void FightView::CheckPermission() {
  engine::Handle<FightView> self = *this;
  WithStoragePermission(
      [self] {
        if (self) self->OnPhoto();
      },
      platform::Owner(alive_));
}

// Clears the win marks, effects, buttons, click ripples, avatars and names before the shot, so
// that the picture shows the model without them.
void FightView::OnPhoto() {
  for (auto* group : {PlayerParent.Get(), CompetitorParent.Get()})
    if (group)
      if (engine::GameObject* win = group->Find("WinImg")) win->SetActive(false);
  Show(PlayerWinEffect, false);
  Show(CompetitorWinEffect, false);
  Show(Bottom, false);
  Show(Photo, false);
  if (ClickEffView* clicks = ClickEffView::Current())
    if (auto* ripples = clicks->gameObject().GetComponentInChildren<ScreenClickEffect>(true))
      ripples->ClearAllClickEffObj();
  ShowHeadsAndNames(false);
  if (PlayerParent) {
    // This is the place after the win or lose move, not the template's one in playerStart_.
    // AfterFlash moves the group for the shot, and OnScreenshot needs these values to put it back.
    playerPos_ = PlayerParent->transform().localPosition();
    playerScale_ = PlayerParent->transform().localScale();
  }
  if (Global::A) Global::A->PlaySound(Audio::快门声);
  if (Global::SDK) Global::SDK->TakePhoto();
  if (!imgScreenLight) {
    AfterFlash();
    return;
  }
  imgScreenLight->gameObject().SetActive(true);
  imgScreenLight->SetAlpha(0);
  // Two yoyo loops fade the light in and out again, 0.2 seconds each way. The shot starts after
  // both, when the light is back at alpha 0 and does not whiten the picture.
  Tweens::Fade(*imgScreenLight, 1.0f, kFlashSeconds)
      .SetLoops(2, engine::LoopType::kYoyo)
      .OnComplete([this] { AfterFlash(); });
}

// Sets the scene for the shot: the player alone, centred at x 0 and at full scale, even after a
// loss that had shrunk the group to 0.9.
void FightView::AfterFlash() {
  if (Player) Player->gameObject().SetActive(true);
  if (Competitor) Competitor->gameObject().SetActive(false);
  if (PlayerParent) {
    engine::Transform& place = PlayerParent->transform();
    place.SetLocalPosition({0, playerPos_.y, playerPos_.z});
    place.SetLocalScale(glm::vec3(1));
  }
  engine::Handle<FightView> self = *this;
  TextureTool::getInstance().ScreenshotStart(
      [self](const std::string& path, const std::optional<std::string>& bytes) {
        if (self) self->OnScreenshot(path, bytes);
      });
}

void FightView::OnScreenshot(const std::string& path, const std::optional<std::string>& bytes) {
  _photoFilePath = path;
  _photoFileBytes = bytes.value_or("");
  // The stage is restored before the picture is examined, so it comes back whether or not the shot
  // succeeded.
  if (Competitor) Competitor->gameObject().SetActive(true);
  if (PlayerParent) {
    PlayerParent->transform().SetLocalPosition(playerPos_);
    PlayerParent->transform().SetLocalScale(playerScale_);
  }
  Show(PlayerWinEffect, isPlayerWin);
  Show(CompetitorWinEffect, !isPlayerWin);
  std::optional<render::Sprite> sprite;
  if (!_photoFileBytes.empty())
    sprite = TextureTool::getInstance().GetSpriteByFiLeBytes(_photoFileBytes);
  if (sprite && imgPicture) {
    Show(Picture, true);
    imgPicture->SetSprite(*sprite);
    imgPicture->SetNativeSize();
    TextureTool::SetPhotoNewScale(*imgPicture);
    if (photoAnim) photoAnim->Play("photo");
    const float clip = photoAnim ? photoAnim->FirstClipLength() : 0;
    // The panel returns once the picture's clip has played, now with the share button in place of
    // the photo button. Without an animator the delay is 0.
    Tweens::DelayedCall(id(), clip, [this] {
      Show(Photo, true);
      Show(btnPhoto, false);
      Show(btnShare, true);
      ShowWinnerMark();
    });
    OnDownloadThePhoto();
  } else {
    // No picture came back: the panel with its buttons returns, so the player is never stranded,
    // and the avatars and names hidden for the shot come back with it.
    Show(Photo, true);
    ShowWinnerMark();
    ShowHeadsAndNames(true);
  }
  Show(imgScreenLight, false);
}

void FightView::ShowWinnerMark() {
  engine::GameObject* winner = isPlayerWin ? PlayerParent.Get() : CompetitorParent.Get();
  if (winner)
    if (engine::GameObject* win = winner->Find("WinImg")) win->SetActive(true);
}

void FightView::ShowHeadsAndNames(bool shown) {
  for (auto* holder : {PlayerTrans.Get(), CompetitorTrans.Get()})
    if (holder)
      if (engine::GameObject* head = holder->Find("Head")) head->SetActive(shown);
  Show(playerName, shown);
  Show(competitorName, shown);
}

void FightView::OnDownloadThePhoto() {
  if (_photoFilePath.empty()) return;
  TextureTool::getInstance().SaveImageAndUpdate(_photoFilePath, [] {});
}

void FightView::OnClickShare() {
  if (_photoFilePath.empty()) return;
  Show(Photo, false);
  engine::Handle<FightView> self = *this;
  // The panel is hidden while sharing and comes back in the callback, through a handle because the
  // screen may have closed by then.
  TextureTool::getInstance().ShareImage(_photoFilePath, [self] {
    if (self) Show(self->Photo, true);
  });
}

void FightView::OnClickHome() {
  // The outcome is read now: the interstitial answers later, after this screen has closed.
  const bool won = comptitorScore < playerScore;
  ViewManager* vm = ViewManager::Instance();
  MapView* map = vm ? vm->OpenView<MapView>() : nullptr;
  // When opening gives no view, an existing map is looked up instead, so that the outcome can
  // still reach it.
  if (!map && vm) map = vm->GetView<MapView>();
  engine::Handle<MapView> map_handle = map;
  Close();
  contest::CloseDressUp();
  // Captures only the map handle and the outcome, because it may run after this screen has closed.
  // It ignores the event it gets, so the level result is applied whatever the advert reports, and
  // directly when there is no SDK.
  auto after = [map_handle, won](IvPlayEvent) {
    if (Global::A) Global::A->PlayMusic(Audio::BG);
    if (!map_handle) return;
    if (won) {
      map_handle->UnlockNextLevel();
    } else {
      map_handle->LoseCurrLevel();
    }
  };
  if (Global::SDK) {
    Global::SDK->ShowInterstitial(after, "比赛结束返回主界面", 1);
  } else {
    after(IvPlayEvent::succeed);
  }
}

}  // namespace hemline::game
