// Placeholder bodies so the contest screens link while they are built.

#include "game/contest/map_view.h"
#include "game/contest/level_view.h"
#include "game/contest/theme_info_view.h"
#include "game/contest/fight_start_view.h"
#include "game/contest/fight_view.h"
#include "game/contest/fight_result_view.h"
#include "game/contest/judge_view.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace hemline::game {

// An empty void body changes no field, storage or screen object, whatever arguments it is given;
// the same holds for the other void members down to the end.
void MapCityFlag::InitName() {}
void MapCityFlag::PlayTheFlagAnim(int index) {}
void MapCityFlag::SetNewCityBoxColliderState(bool isTrue) {}
void MapCityFlag::OnEnable() {}

void FlightPath::ByPosRenderTheLine(glm::vec3 newPos) {}
// Leaves the mesh as it was handed in: no vertices come from here for any rect or colour.
void FlightPath::PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) {}

void MapView::Close() {}
void MapView::RegisterButtons() {}
// The data pointer is taken by value and released on return. Nothing is stored, so the data lives
// on only while somebody else holds it.
void MapView::Init(ViewDataPtr data) {}
void MapView::Open(ViewDataPtr data) {}
void MapView::OnClickCurrCity(int num) {}
void MapView::OnClickBtnPlay() {}
void MapView::OnBtnGPS() {}
void MapView::OnBtnMap() {}
void MapView::SearchTheCity(int level) {}
void MapView::ShowCityCard() {}
void MapView::HideCityCard(float animDuration) {}
void MapView::SetCityCardContent(int index) {}
void MapView::MoveTheCitySetViewportCenter(int index) {}
void MapView::MoveTheMapSetViewportCenter(glm::vec3 pos) {}
void MapView::ShowCurrSeleCityEff(int index) {}
void MapView::ChangeCurrFlagAnimState(int index, int stateIndex) {}
void MapView::UnlockNextLevel() {}
void MapView::LoseCurrLevel() {}
// The callback is dropped without being called, so a step chained to the end of the flight does
// not run through this body.
void MapView::PlayPlaneFlyNextCity(glm::vec3 startPos, glm::vec3 endPos, std::function<void()> callback) {}
void MapView::SetPlayLevel() {}
// Empty braces value-initialise the return type: 0.0f here for any direction, and 0 from
// RandomDiff below.
float MapView::PlaneHeading(glm::vec3 d) { return {}; }
int MapView::RandomDiff() { return {}; }
void MapView::OnUpdate() {}
// Null for every level, as is Flag below, so a caller has to test the pointer before it uses the
// city or its flag.
engine::GameObject* MapView::City(int level) const { return {}; }
MapCityFlag* MapView::Flag(int level) const { return {}; }
// Gives the origin for every level; the distance between two cities measured with it is therefore
// 0.
glm::vec3 MapView::CityPos(int level) const { return {}; }
void MapView::ShowCardOf(int level) {}
void MapView::AfterArrival(int level) {}
void MapView::FollowGps() {}

void ColliderClickHandler::OnPointerClick(engine::PointerEvent& event) {}

void ColliderClickMapCityHandler::OnPointerClick(engine::PointerEvent& event) {}

void MapClickHandler::OnPointerClick(engine::PointerEvent& event) {}
void MapClickHandler::OnPointerDown(engine::PointerEvent& event) {}
void MapClickHandler::OnBeginDrag(engine::PointerEvent& event) {}

void levelCityItem::UpdateNameAndIcon(int index, const std::string& id, const std::string& icon_name) {}
void levelCityItem::InitTheItemState(int index) {}
void levelCityItem::ShowSele(bool isTrue) {}
void levelCityItem::ShowLock(bool isTrue) {}
void levelCityItem::OnClickSelf() {}
void levelCityItem::OnEnable() {}
void levelCityItem::OnUpdate() {}

void LevelView::Close() {}
void LevelView::RegisterButtons() {}
void LevelView::Init(ViewDataPtr data) {}
void LevelView::Open(ViewDataPtr data) {}
void LevelView::AddObject(int r) {}
void LevelView::RefreshHeight() {}
void LevelView::SetScrollRollValue(int level) {}

void ThemeInfoView::Close() {}
void ThemeInfoView::RegisterButtons() {}
void ThemeInfoView::Init(ViewDataPtr data) {}
void ThemeInfoView::Open(ViewDataPtr data) {}
void ThemeInfoView::SetData() {}
void ThemeInfoView::OnClickClose() {}

void ThemeGrid::Close() {}
void ThemeGrid::RegisterButtons() {}
void ThemeGrid::Init(ViewDataPtr data) {}
void ThemeGrid::Open(ViewDataPtr data) {}
void ThemeGrid::FreshView(std::shared_ptr<ThemeGridData> data) {}
void ThemeGrid::ShowSelectImage(int i) {}
// Gives false, and GetID below gives 0: the same answers the cell in fight_start_view.cpp has for
// a grid without theme data.
bool ThemeGrid::IsVip() const { return {}; }
int ThemeGrid::GetID() const { return {}; }
void ThemeGrid::SelectItem(int id) {}
void ThemeGrid::OpenTheme() {}
// Empty braces build an empty std::string, which a caller can measure, compare or append to like
// any other.
std::string ThemeGrid::GetSprite() const { return {}; }
std::string ThemeGrid::GetName() const { return {}; }
void ThemeGrid::OnClick() {}

void MatchOpponent::ResetTheView() {}
void MatchOpponent::StartMatchOpponent() {}
void MatchOpponent::OnEnable() {}
// The co_return is needed although it does nothing: it makes the function a coroutine, which is
// how the engine::Routine to return comes about. With plain empty braces the function would run
// off its end without returning a value.
engine::Routine MatchOpponent::Rolling() { co_return; }
void MatchOpponent::RollRival() {}
void MatchOpponent::RenderRivalInfo() {}
void MatchOpponent::ShowThemeBox() {}

void FightStartView::Close() {}
void FightStartView::RegisterButtons() {}
void FightStartView::Init(ViewDataPtr data) {}
void FightStartView::Open(ViewDataPtr data) {}
void FightStartView::StartSeleAnim() {}
void FightStartView::SelectItem(int id) {}
void FightStartView::OpenItem(int id) {}
void FightStartView::OnClickBtnChange(ThemeGrid* cell) {}
void FightStartView::OnCloseDialog() {}
void FightStartView::OnDialogBtnYes() {}
void FightStartView::OnClickBtnStart() {}
// Empty for both values of vip. An index into the result needs an emptiness test first, as
// StartSeleAnim does before it draws a theme.
std::vector<int> FightStartView::RouletteCandidates(bool vip) const { return {}; }
// A count of 0 means no spin: the loop in SeleAnim compares step 0 with it, finds it reached and
// stops before it marks a cell.
int FightStartView::RouletteSteps(int chosenPlace, int cellCount) { return {}; }
void FightStartView::LoadThemeItem() {}
engine::Routine FightStartView::SeleAnim() { co_return; }
void FightStartView::StopSeleAnim() {}
void FightStartView::ApplyTheme(int id) {}
// Null is an allowed answer; Init and Open of the start screen both test for it before they touch
// the matching view.
MatchOpponent* FightStartView::Match() const { return {}; }

void FightView::Close() {}
void FightView::RegisterButtons() {}
void FightView::Init(ViewDataPtr data) {}
void FightView::Open(ViewDataPtr data) {}
void FightView::ShowUI() {}
void FightView::OnClickHome() {}
void FightView::OnClickPhoto() {}
void FightView::OnClickShare() {}
float FightView::GetTheRangeWinRate(float percent) { return {}; }
int FightView::ByWinRateGetScore(float rate) { return {}; }
// The score is built from empty braces, so themeTypes, look and level have no influence on it.
ContestScore FightView::AssignScore(const std::vector<GoodsType>& themeTypes, const RoleBodyData& look, int level) { return {}; }
// Although parts arrives as the function's own copy, the result is a new empty vector and not the
// list passed in.
std::vector<GoodsType> FightView::PartsToScore(const RoleBodyData& look, std::vector<GoodsType> parts) { return {}; }
std::vector<int> FightView::PartialScores(int total) { return {}; }
void FightView::InitUI() {}
void FightView::ShowMatchComptitor() {}
void FightView::UpdateTime() {}
void FightView::ShopPK() {}
void FightView::RunPartShow(RoleBody& model, NumberScroller& score, int total, bool rival) {}
void FightView::ShowWinnerAnim(bool playerWon) {}
void FightView::ShowResult() {}
void FightView::ShowPhoto() {}
void FightView::CheckPermission() {}
void FightView::OnPhoto() {}
void FightView::OnScreenshot(const std::string& path, const std::optional<std::string>& bytes) {}
void FightView::OnDownloadThePhoto() {}

void MultipleWheel::StartPlay() {}
void MultipleWheel::StopTheWheel() {}
// Returns a wait of 0 and moves nothing: currSelectIndex and direction keep their values.
float MultipleWheel::Step() { return {}; }
void MultipleWheel::UpdateCard(int index) {}
// Finishes without calling Step or waiting, so a routine started from it ends by itself and needs
// no StopTheWheel.
engine::Routine MultipleWheel::Stepping() { co_return; }

// Does not forward to ViewBase::Close or run receiveData->callback, so whoever waits for the
// pop-up to close hears nothing from this body.
void FightResultView::Close() {}
void FightResultView::RegisterButtons() {}
void FightResultView::Init(ViewDataPtr data) {}
void FightResultView::Open(ViewDataPtr data) {}
void FightResultView::UpdateCashText() {}
void FightResultView::OnClickedDouble() {}
void FightResultView::OnNothanks() {}
void FightResultView::OnClickedFirstGet() {}
void FightResultView::ResetWinLoseView() {}
void FightResultView::UpdatePlayerInfo() {}
void FightResultView::PayAndClose(int cash) {}
void FightResultView::CloseSoon() {}

void JudgeView::Close() {}
void JudgeView::RegisterButtons() {}
void JudgeView::Init(ViewDataPtr data) {}
void JudgeView::Open(ViewDataPtr data) {}
void JudgeView::OnBtnStart() {}
void JudgeView::OnBtnHome() {}
void JudgeView::OnClickLike() {}
void JudgeView::OnClickDontLike() {}
void JudgeView::OnClickOk() {}
void JudgeView::OnClickCancle() {}
void JudgeView::CloseThisView() {}
void JudgeView::SetProgressValue(int num) {}
void JudgeView::UpdataBodyDress() {}
void JudgeView::showStartCard() {}
void JudgeView::ShowEndingDialog() {}
void JudgeView::Vote(bool like) {}
void JudgeView::ShowStatisticNum() {}
void JudgeView::HideStatisticNum() {}
void JudgeView::AfterOneJudgeSucc() {}
// Credits and saves nothing for any value of multi.
void JudgeView::GetReward(int multi) {}
void JudgeView::SetVoteButtons(bool shown) {}
// Both values of interactable leave the dialog's buttons as they were.
void JudgeView::SetDialogButtons(bool interactable) {}

}  // namespace hemline::game
