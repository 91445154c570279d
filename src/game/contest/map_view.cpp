/*
 * Runs the contest map: it centres cities, opens and closes the city card, sets the flags by the
 * player's level and flies a plane to the next city after a win. Taps arrive through the pointer
 * handlers, which look up MapView and call it. CityCardIsShow, IsShowCityCarding and
 * IsHideCityCarding together hold the card's state and decide whether a request to show or hide it
 * is taken. Storage holds the current level and GameDataTool the selected one, both counted from
 * 1. After a win UnlockNextLevel, PlayPlaneFlyNextCity, AfterArrival and LandOn follow one
 * another, with input masked until the plane arrives.
 */
#include "game/contest/map_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/random.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_services.h"
#include "game/app/audio/audio_view.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/contest/contest_common.h"
#include "game/contest/contest_links.h"
#include "game/contest/fight_start_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::GameObject;
using engine::Tweens;

constexpr float kHalfScreenWidth = 540;
constexpr float kHalfScreenHeight = 960;
constexpr float kCardRoom = 300;  // a centred city moves this far left while its card is up
constexpr float kCentreSeconds = 0.5f;
constexpr float kCardShowSeconds = 0.5f;
// Longer than kCardShowSeconds, so taps come back 0.1 s after the card has finished growing.
constexpr float kCardMaskSeconds = 0.6f;
constexpr float kFlagIdleAfter = 1.0f;
constexpr float kSelectEffAfterOpen = 0.1f;
constexpr float kMapHideCardSeconds = 0.5f;
constexpr float kUnlockHideCardSeconds = 0.3f;
// This delay and kFlightAfter both count from the start of UnlockNextLevel, so the flag changes
// one second before the plane leaves, not two.
constexpr float kFlagPassedAfter = 1.0f;
constexpr float kFlightAfter = 2.0f;
constexpr float kCardAfterArrival = 0.5f;
constexpr float kReplayCardAfter = 0.5f;
constexpr float kLossSettle[] = {0.1f, 0.6f};
constexpr float kFlightSpeed = 500;  // map pixels a second
constexpr float kPlaneTilt = 32;     // the plane's picture points this far left of straight up
constexpr float kGpsTilt = 35;       // the GPS arrow's resting direction above the right-hand side
// City names are texts numbered from this base: level 12 uses id 30012.
constexpr int kCityNameBase = 30000;
constexpr const char* kCardLevelFormatId = "10119";  // "Level {0}"
constexpr int kSocialGuideLevel = 3;
constexpr int kCurveSamples = 40;
constexpr float kRadToDeg = 57.29578f;

// The whole text must be a number: "12" gives 12, while "12a" stops after two characters and sets
// ok to false. std::stoi throws on text without digits and on numbers too large for int; both end
// as 0 with ok false.
int ParseNumber(const std::string& text, bool* ok) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    *ok = used == text.size();
    return value;
  } catch (const std::exception&) {
    *ok = false;
    return 0;
  }
}

// Level text "Level {0}" with the number put in.
std::string LevelText(int level) {
  std::string format = contest::Text(kCardLevelFormatId);
  const std::size_t at = format.find("{0}");
  if (at == std::string::npos) return format + " " + std::to_string(level);
  return format.replace(at, 3, std::to_string(level));
}

// Unsigned angle in degrees, 0 to 180. The clamp matters because rounding can push the cosine just
// past 1, where acos returns NaN; vectors of almost no length give 0 instead of a division by
// zero.
float AngleBetween(glm::vec3 u, glm::vec3 v) {
  const float lengths = glm::length(u) * glm::length(v);
  if (lengths < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

glm::vec3 Bezier(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

MapView* OpenMap() {
  ViewManager* vm = ViewManager::Instance();
  return vm ? vm->GetView<MapView>() : nullptr;
}

void InputMask(bool on) {
  if (ClickEffView* clicks = ClickEffView::Current()) clicks->ShowDisableClickZhezhao(on);
}

engine::Graphic* HitGraphic(GameObject& city) { return city.GetComponent<engine::Graphic>(); }

// Strict comparisons mean that rectangles which only share an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// ---- Flags -------------------------------------------------------------------------------------

void MapCityFlag::OnEnable() {
  if (named_) return;
  named_ = true;
  InitName();
}

void MapCityFlag::FindParts() {
  // The flag's parts by their fixed names, when the template did not bind them.
  auto text = [this](const char* path) -> engine::Handle<engine::Text> {
    GameObject* object = gameObject().Find(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  };
  if (!cityName) cityName = text("textBg/name");
  if (!cityName2) cityName2 = text("passedCity/name");
  if (!currSeleLevel) currSeleLevel = gameObject().Find("currSeleLevel");
  if (!passedCity) passedCity = gameObject().Find("passedCity");
}

// The level number comes from the parent object's name, so a city must be named by its number;
// with any other name the flag stays as the scene has it. The number is then compared with the
// current level to pick one of three looks: current, passed or locked. Only a locked city has its
// taps switched off.
void MapCityFlag::InitName() {
  FindParts();
  GameObject* city = gameObject().parent();
  if (!city) return;
  bool ok = false;
  num = ParseNumber(city->name(), &ok);
  if (!ok) return;
  const std::string id = std::to_string(kCityNameBase + num);
  if (cityName) cityName->SetTextId(id);
  if (cityName2) cityName2->SetTextId(id);
  const int current = Storage::CurrentPlayGameLevel();
  GameObject* flag = gameObject().Find("flagImg");
  GameObject* plate = gameObject().Find("textBg");
  if (num == current) {
    Show(currSeleLevel, true);
    Show(plate, true);
    // The rose name plate is drawn over the locked plate; its lock badge would peek out beside it.
    Show(gameObject().Find("unLock"), false);
    SetNewCityBoxColliderState(true);
  } else if (num < current) {
    Show(currSeleLevel, false);
    Show(flag, false);
    Show(plate, false);
    Show(passedCity, true);
    SetNewCityBoxColliderState(true);
  } else {
    Show(flag, false);
    Show(plate, false);
    Show(passedCity, false);
    SetNewCityBoxColliderState(false);
  }
}

void MapCityFlag::PlayTheFlagAnim(int index) {
  // Callers pass AnimNameEnum values cast to int, so the order here has to match that enum. An
  // index outside the table is ignored.
  static constexpr std::array<const char*, 4> kStates = {"flagImg_kong", "flagImg_daiji",
                                                         "flagImg_bianxiao", "flagImg_bianda"};
  if (index < 0 || index >= static_cast<int>(kStates.size())) return;
  GameObject* flag = gameObject().Find("flagImg");
  if (!flag) return;
  if (auto* animator = flag->GetComponent<engine::Animator>())
    animator->Play(kStates[static_cast<std::size_t>(index)]);
}

// Switches the tap handler and the graphic's raycast target together, so a locked city neither
// reacts to a pointer nor catches it.
void MapCityFlag::SetNewCityBoxColliderState(bool isTrue) {
  GameObject* city = gameObject().parent();
  if (!city) return;
  if (auto* handler = city->GetComponent<ColliderClickMapCityHandler>())
    handler->SetEnabled(isTrue);
  if (engine::Graphic* hit = HitGraphic(*city)) hit->SetRaycastTarget(isTrue);
}

// ---- Trail -------------------------------------------------------------------------------------

void FlightPath::ByPosRenderTheLine(glm::vec3 newPos) {
  SetColor(kTrailColour);
  if (static_cast<int>(points_.size()) > posCount)
    points_.resize(static_cast<std::size_t>(posCount));
  points_.push_back(newPos);
  posCount = static_cast<int>(points_.size());
  SetVerticesDirty();
}

void FlightPath::Clear() {
  points_.clear();
  posCount = 0;
  SetVerticesDirty();
}

void FlightPath::PopulateMesh(engine::UiMesh& mesh, const engine::Rect&, render::Rgba8 colour) {
  mesh.Clear();
  // Dashes along the path, like the route the map paints between its cities.
  const float half = width / 2;
  // Distance into the dash pattern at the start of a segment, which lets dashes run on across the
  // joints. With a dash of 20 and a gap of 10, a segment of 50 draws 0-20 and 30-50 and carries 50
  // mod 30 = 20. The next segment starts at -20, where the dash is already used up, and draws its
  // first one at 10.
  float carried = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const glm::vec2 a(points_[i - 1]);
    const glm::vec2 b(points_[i]);
    const float length = glm::length(b - a);
    // Points that almost coincide give no direction, and dividing by their distance would spoil
    // the vertices.
    if (length < 1e-3f) continue;
    const glm::vec2 along = (b - a) / length;
    const glm::vec2 side(-along.y * half, along.x * half);
    for (float at = -carried; at < length; at += kDash + kGap) {
      // Cuts the dash to this segment; a dash that ended in the segment before leaves nothing to
      // draw and is skipped.
      const float from = std::max(at, 0.0f);
      const float to = std::min(at + kDash, length);
      if (to <= from) continue;
      const glm::vec2 p = a + along * from;
      const glm::vec2 q = a + along * to;
      const std::uint32_t v0 = mesh.AddVertex(p + side, {0, 0}, colour);
      const std::uint32_t v1 = mesh.AddVertex(q + side, {1, 0}, colour);
      const std::uint32_t v2 = mesh.AddVertex(q - side, {1, 1}, colour);
      const std::uint32_t v3 = mesh.AddVertex(p - side, {0, 1}, colour);
      mesh.AddTriangle(v0, v1, v2);
      mesh.AddTriangle(v0, v2, v3);
    }
    carried = std::fmod(carried + length, kDash + kGap);
  }
}

// ---- The map -----------------------------------------------------------------------------------

GameObject* MapView::City(int level) const {
  return MapObj ? MapObj->Find("cityLayer/" + std::to_string(level)) : nullptr;
}

MapCityFlag* MapView::Flag(int level) const {
  GameObject* city = City(level);
  GameObject* flag = city ? city->Find("flag") : nullptr;
  return flag ? flag->GetComponent<MapCityFlag>() : nullptr;
}

// A missing city gives the origin, which looks like a real position, so callers that must tell the
// difference test City first.
glm::vec3 MapView::CityPos(int level) const {
  GameObject* city = City(level);
  return city ? city->transform().localPosition() : glm::vec3(0);
}

int MapView::LevelCount() const {
  return LevelConfigData ? static_cast<int>(LevelConfigData->data_cache.size()) : 0;
}

void MapView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  Show(CityCard, false);
  Show(Eff_feixing_End, false);
  Show(PlaneObj, false);
  // Has to come before SetCityCardContent, which takes the card's icon from this table and leaves
  // it out when the table is null.
  LevelConfigData = Global::GetData<LevelConfig>();
  const int selected = GameDataTool::Select_stage();
  MoveTheCitySetViewportCenter(selected);
  SetCityCardContent(selected);
  if (CityCard)
    if (GameObject* bg = CityCard->Find("bg"))
      contest::AddGuideTarget("MapView", 1, &bg->transform());
  ChangeCurrFlagAnimState(Storage::CurrentPlayGameLevel(),
                          static_cast<int>(MapCityFlag::AnimNameEnum::flagImg_bianda));
}

void MapView::RegisterButtons() {}

void MapView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  ReadTilesAhead();
  // Unmasks before OnBtnGPS, because ShowCityCard turns the mask on again for the time the card
  // opens; the other way round, taps would get through during the opening.
  InputMask(false);
  // Opening without data counts as a normal opening: the selected city is centred and its card
  // shown. Only the MySelf type leaves that out.
  if (!data || data->OpenType != ViewData::UserDataDOpenType::MySelf) OnBtnGPS();
  // The handle is kept so that StopCardOpening can cancel the call before a flight. The level is
  // read when the call fires, not when the map opens.
  selectCall_ = Tweens::DelayedCall(
      id(), kSelectEffAfterOpen, [this] { ShowCurrSeleCityEff(Storage::CurrentPlayGameLevel()); });
  Storage::SetLoginGameTimes(Storage::LoginGameTimes() + 1);
}

void MapView::Close() { ViewBase::Close(); }

// ---- Centring ----------------------------------------------------------------------------------

void MapView::MoveTheCitySetViewportCenter(int index) {
  if (!MapObj || !City(index)) return;
  const glm::vec3 city = CityPos(index);
  Tweens::LocalMove(MapObj->transform(),
                    {kHalfScreenWidth - city.x - kCardRoom, -kHalfScreenHeight - city.y, 0},
                    kCentreSeconds);
}

// Jumps at once and leaves no room for the card, since the flight calls it at every step to keep
// the plane in the middle.
void MapView::MoveTheMapSetViewportCenter(glm::vec3 pos) {
  if (!MapObj) return;
  MapObj->transform().SetLocalPosition({kHalfScreenWidth - pos.x, -kHalfScreenHeight - pos.y, 0});
}

// ---- Card --------------------------------------------------------------------------------------

void MapView::SetCityCardContent(int index) {
  // Levels count from 1 and rows from 0, so level 1 reads row 0. Out of range only the icon is
  // skipped; the texts and the button are still set.
  if (LevelConfigData && index >= 1 && index <= LevelCount() && CC_icon) {
    const LevelData& row = LevelConfigData->data_cache[static_cast<std::size_t>(index - 1)];
    if (const auto* icons = Global::GetData<CityIconConfig>()) {
      if (auto icon = icons->GetCityIcon(row.ImgPath)) CC_icon->SetSprite(*icon);
    } else {
      CC_icon->SetSprite(row.ImgPath);
    }
  }
  if (CC_lv) CC_lv->SetText(LevelText(index));
  if (CC_name) CC_name->SetTextId(std::to_string(kCityNameBase + index));
  const int current = Storage::CurrentPlayGameLevel();
  Show(CC_passed, index < current);
  // A city beyond the current level can be looked at but not played.
  if (CityCardBtnGo) CityCardBtnGo->SetInteractable(current >= index);
  if (engine::Transform* feed = contest::FeedTab())
    contest::AddGuideTarget("SocialDataView", 1, feed);
  // Runs once: SociStep moves from 0 to 1 here, so later visits to this level's card skip the
  // guide. Its target is registered just above, before the guide opens.
  if (index == kSocialGuideLevel && Storage::SociStep() == 0) {
    if (Global::SDK) Global::SDK->Guide("SocialDataView", 1);
    contest::OpenGuide("SocialDataView");
    Storage::SetSociStep(1);
  }
}

// Ignored while the card is up or on its way up. CityCardIsShow turns true only when the growth
// ends, so HideCityCard does nothing during the opening and IsShowCityCarding marks that time
// instead.
void MapView::ShowCityCard() {
  if (CityCardIsShow || IsShowCityCarding || !CityCard) return;
  IsShowCityCarding = true;
  InputMask(true);
  maskTimer_ = engine::Timers::After(id(), kCardMaskSeconds, [] { InputMask(false); });
  engine::Transform& card = CityCard->transform();
  Tweens::Kill(*CityCard);
  // Scaled to zero before it is activated, so the card does not appear at full size before it
  // grows.
  card.SetLocalScale(glm::vec3(0));
  CityCard->SetActive(true);
  cardTween_ =
      Tweens::Scale(card, 1.0f, kCardShowSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
        if (!Storage::IsGuideOver()) contest::OpenGuide("MapView");
        CityCardIsShow = true;
        IsShowCityCarding = false;
      });
  ChangeCurrFlagAnimState(Storage::CurrentPlayGameLevel(),
                          static_cast<int>(MapCityFlag::AnimNameEnum::flagImg_bianxiao));
}

// Both ways of closing finish through the same lambda. With a duration of 0 it runs before this
// method returns, so a caller may open the card again straight away; with a longer one
// CityCardIsShow stays true until the shrinking ends, and ShowCityCard is refused until then.
void MapView::HideCityCard(float animDuration) {
  if (!CityCardIsShow || IsHideCityCarding || !CityCard) return;
  IsHideCityCarding = true;
  auto hidden = [this] {
    if (CityCard) CityCard->SetActive(false);
    CityCardIsShow = false;
    IsHideCityCarding = false;
  };
  Tweens::Kill(*CityCard);
  if (animDuration <= 0) {
    CityCard->transform().SetLocalScale(glm::vec3(0));
    hidden();
  } else {
    cardTween_ = Tweens::Scale(CityCard->transform(), 0.0f, animDuration)
                     .SetEase(engine::Ease::InBack)
                     .OnComplete(hidden);
  }
  const int current = Storage::CurrentPlayGameLevel();
  ChangeCurrFlagAnimState(current, static_cast<int>(MapCityFlag::AnimNameEnum::flagImg_bianda));
  // Keeps the level from the time of the call, so the idle animation goes to the same flag even if
  // the current level changes within the second.
  Tweens::DelayedCall(id(), kFlagIdleAfter, [this, current] {
    ChangeCurrFlagAnimState(current, static_cast<int>(MapCityFlag::AnimNameEnum::flagImg_daiji));
  });
}

// Shared end of a won level and of a replay. The content is filled before the card opens, and the
// glide shifts the city left to make room for it, which the flight does not do.
void MapView::LandOn(int level) {
  ShowCurrSeleCityEff(level);
  SetCityCardContent(level);
  MoveTheCitySetViewportCenter(level);
  ShowCityCard();
  Show(Eff_feixing_End, false);
}

void MapView::ShowCardOf(int level) {
  MoveTheCitySetViewportCenter(level);
  SetCityCardContent(level);
  ShowCityCard();
}

// ---- Taps --------------------------------------------------------------------------------------

void MapView::OnClickCurrCity(int num) {
  if (IsShowCityCarding || IsHideCityCarding) return;
  engine::log::Info("点击了当前城市地标--" + std::to_string(num));
  // The selection is stored before the lock test, so a tap on a locked city still changes it;
  // OnClickBtnPlay therefore has to compare it with the current level again.
  GameDataTool::SetSelect_stage(num);
  if (num > Storage::CurrentPlayGameLevel()) return;
  ShowCardOf(num);
}

void MapView::OnClickBtnPlay() {
  const int selected = GameDataTool::Select_stage();
  if (selected > Storage::CurrentPlayGameLevel()) return;
  // Closing without animation leaves the card's state settled before the fight view opens over the
  // map.
  HideCityCard(0);
  engine::log::Info("进入PK匹配界面点的第几关---" + std::to_string(selected));
  contest::ReportGuideStep("FightStartView", 1);
  if (!Storage::IsGuideOver()) contest::CloseGuide();
  auto data = std::make_shared<FightStartViewData>();
  data->levelData = GameDataTool::GetLevelData(selected);
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<FightStartView>(data);
}

void MapView::OnBtnGPS() {
  if (IsShowCityCarding || IsHideCityCarding) return;
  ShowCardOf(GameDataTool::Select_stage());
}

void MapView::OnBtnMap() {
  engine::log::Info("按下了地图地图区域 啊啊啊");
  HideCityCard(kMapHideCardSeconds);
}

// Unlike OnClickCurrCity and OnBtnGPS it does not test whether the card is moving, so the caller
// has to settle the card's state first, as levelCityItem::OnClickSelf does.
void MapView::SearchTheCity(int level) { ShowCardOf(level); }

void MapView::DragMap(glm::vec2 delta) {
  if (!MapObj) return;
  engine::Transform& map = MapObj->transform();
  glm::vec3 at = map.localPosition() + glm::vec3(delta, 0);
  // The scroll stops where the map's edge meets the screen's.
  at.x = std::clamp(at.x, Global::ScreenSize.x - kMapSize.x, 0.0f);
  at.y = std::clamp(at.y, 0.0f, kMapSize.y - Global::ScreenSize.y);
  // A glide still running would write its own position over the dragged one.
  Tweens::Kill(*MapObj);
  map.SetLocalPosition(at);
}

// ---- Flags and the selection -------------------------------------------------------------------

void MapView::ShowCurrSeleCityEff(int index) {
  GameObject* city = City(index);
  if (!MapObj || !city) return;
  if (GameObject* effect = MapObj->Find("cityLayer/Eff_guanqiaxuanze_idle")) {
    effect->SetActive(true);
    // The effect and the cities are both children of cityLayer, so the local position can be
    // copied as it is.
    effect->transform().SetLocalPosition(city->transform().localPosition());
  }
  if (MapCityFlag* flag = Flag(index)) {
    flag->PlayTheFlagAnim(static_cast<int>(MapCityFlag::AnimNameEnum::flagImg_daiji));
    flag->SetNewCityBoxColliderState(true);
  }
}

void MapView::ChangeCurrFlagAnimState(int index, int stateIndex) {
  if (MapCityFlag* flag = Flag(index)) flag->PlayTheFlagAnim(stateIndex);
}

// ---- GPS pointer -------------------------------------------------------------------------------

void MapView::OnUpdate() { FollowGps(); }

void MapView::FollowGps() {
  GameObject* city = City(Storage::CurrentPlayGameLevel());
  if (!MapBtnGPS || !city) return;
  const glm::vec3 at = city->transform().position();
  const glm::vec2 viewport(at.x / Global::ScreenSize.x, at.y / Global::ScreenSize.y);
  const bool inView = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
  // The animation is started only when the city enters or leaves the view; starting it at every
  // update would hold it at its beginning. gpsStateSet_ forces the first start, when there is no
  // earlier state to compare with.
  if (inView != gpsInView_ || !gpsStateSet_) {
    gpsInView_ = inView;
    gpsStateSet_ = true;
    if (auto* animator = MapBtnGPS->GetComponent<engine::Animator>())
      animator->Play(inView ? "MapBtnGPS01" : "MapBtnGPS02");
  }
  glm::vec3 d = at - MapBtnGPS->transform().position();
  d.z = 0;
  const float length = glm::length(d);
  // A city right under the button has no direction, so the vector stays zero rather than being
  // divided by almost nothing. A city straight above gives 90 - 35 = 55 degrees.
  d = length <= 1e-5f ? glm::vec3(0) : d / length;
  if (GameObject* arrow = MapBtnGPS->Find("arrow"))
    arrow->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg - kGpsTilt});
}

// ---- Tiles -------------------------------------------------------------------------------------

// The tile in view is drawn at once; the others are read on the background readers while the map
// glides, so none is decoded in one of the glide's frames. Each is a large picture.
void MapView::ReadTilesAhead() {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  GameObject* viewport = MapObj ? MapObj->parent() : nullptr;
  GameObject* tiles = MapObj ? MapObj->Find("map") : nullptr;
  if (!sprites || !viewport || !viewport->rectTransform() || !tiles) return;
  const engine::Rect seen = viewport->rectTransform()->WorldRect();
  for (std::size_t i = 0; i < tiles->childCount(); ++i) {
    GameObject& tile = tiles->GetChild(i);
    auto* image = tile.GetComponent<engine::Image>();
    if (!image || !tile.rectTransform() || Overlaps(seen, tile.rectTransform()->WorldRect()))
      continue;
    if (const render::Sprite sprite = image->sprite()) sprites->Prefetch(sprite);
  }
}

// ---- After a contest ---------------------------------------------------------------------------

void MapView::StopCardOpening() {
  // A card still opening from the map's own opening must not come up, or let input through,
  // while the plane flies.
  if (cardTween_.IsActive()) cardTween_.Kill();
  if (selectCall_.IsActive()) selectCall_.Kill();
  // Left running, this timer would lift the mask that UnlockNextLevel puts on right after this
  // call. 0 means that no timer is pending.
  if (maskTimer_ != 0) engine::Timers::Cancel(maskTimer_);
  maskTimer_ = 0;
  if (CityCard && IsShowCityCarding) {
    CityCard->SetActive(false);
    CityCardIsShow = false;
  }
  IsShowCityCarding = false;
}

// For a win on level 4 of 10 the map jumps to city 4 and the card closes; after 1 s the flag turns
// to passed, after 2 s the plane leaves for city 5. Storage keeps level 4 until AfterArrival, so
// whatever reads the current level during the flight still gets the old one.
void MapView::UnlockNextLevel() {
  const int current = Storage::CurrentPlayGameLevel();
  const int selected = GameDataTool::Select_stage();
  // A win on the last city has no city to fly to: it ends like a replay.
  const bool last = current >= LevelCount() || !City(current + 1);
  if (selected < current || last) {
    engine::log::Info("如果是重玩关卡的话，什么也不做--" + std::to_string(selected) + "///" +
                      std::to_string(current));
    CityCardIsShow = false;
    IsShowCityCarding = false;
    IsHideCityCarding = false;
    InputMask(false);
    GameDataTool::ResetSelectStage();
    Tweens::DelayedCall(id(), kReplayCardAfter, [this] { LandOn(GameDataTool::Select_stage()); });
    return;
  }
  StopCardOpening();
  InputMask(true);
  startPos_ = CityPos(current);
  endPos_ = CityPos(current + 1);
  // The glide begun when the map opened would otherwise pull the map away from the starting city.
  if (MapObj) Tweens::Kill(*MapObj);
  MoveTheMapSetViewportCenter(startPos_);
  HideCityCard(kUnlockHideCardSeconds);
  if (MapObj)
    if (GameObject* effect = MapObj->Find("cityLayer/Eff_guanqiaxuanze_idle"))
      effect->SetActive(false);
  Tweens::DelayedCall(id(), kFlagPassedAfter, [this, current] {
    if (GameObject* city = City(current)) {
      Show(city->Find("flag/flagImg"), false);
      Show(city->Find("flag/textBg"), false);
      Show(city->Find("flag/currSeleLevel"), false);
      Show(city->Find("flag/passedCity"), true);
    }
    if (Global::A) Global::A->PlaySound(Audio::插旗子);
  });
  Tweens::DelayedCall(id(), kFlightAfter, [this, current] {
    if (Global::A) Global::A->PlaySound(Audio::飞机飞行);
    // Clears the card's state before the flight, so that ShowCityCard is not refused when LandOn
    // calls it after the arrival.
    CityCardIsShow = false;
    IsShowCityCarding = false;
    IsHideCityCarding = false;
    PlayPlaneFlyNextCity(startPos_, endPos_, [this, current] { AfterArrival(current + 1); });
  });
}

void MapView::AfterArrival(int level) {
  InputMask(false);
  engine::log::Info("飞行路线结束了啊aaaaa");
  // Saved before the rest because SetPlayLevel and SetCityCardContent read it back; with the old
  // level the new city's play button would stay disabled.
  Storage::SetCurrentPlayGameLevel(level);
  GameDataTool::ResetSelectStage();
  SetPlayLevel();
  // Gives the new city the look InitName gives a current one. flagImg is switched on as well,
  // since InitName hid it while the city was locked.
  if (GameObject* city = City(level)) {
    Show(city->Find("flag/currSeleLevel"), true);
    Show(city->Find("flag/flagImg"), true);
    Show(city->Find("flag/unLock"), false);
    Show(city->Find("flag/textBg"), true);
    if (MapCityFlag* flag = Flag(level)) flag->SetNewCityBoxColliderState(true);
  }
  if (Eff_feixing_End) {
    Eff_feixing_End->transform().SetLocalPosition(CityPos(level));
    Eff_feixing_End->SetActive(true);
  }
  if (Global::A) Global::A->PlaySound(Audio::到达新关卡);
  Tweens::DelayedCall(id(), kCardAfterArrival, [this, level] { LandOn(level); });
}

void MapView::SetPlayLevel() {
  PlayerInfoData player = Storage::GetPlayerInfoData();
  player.playerLv = Storage::CurrentPlayGameLevel();
  Storage::SavePlayerInfoData(player);
  if (!EventHub::FreshRoleLv.empty()) EventHub::FreshRoleLv();
}

// Settles twice: at 0.1 s to give input back soon, and at 0.6 s, when a card opening that began at
// the same moment and takes 0.5 s is over.
void MapView::LoseCurrLevel() {
  for (float at : kLossSettle) {
    Tweens::DelayedCall(id(), at, [this] {
      InputMask(false);
      // A card still opening sets its own state when it is up; otherwise the state follows what
      // is on screen, so a card that is up can still be put away.
      if (IsShowCityCarding && cardTween_.IsActive()) return;
      IsShowCityCarding = false;
      CityCardIsShow = CityCard && CityCard->activeSelf() && !IsHideCityCarding;
    });
  }
}

// Gives an offset of 100 to 200 to either side and never a small one, so the flight's control
// points keep clear of the middle of the route.
int MapView::RandomDiff() {
  const int below = engine::Random::Int(-200, -100);
  const int above = engine::Random::Int(100, 200);
  return engine::Random::Int(0, 2) == 1 ? below : above;
}

// Turns a step into a counterclockwise angle from straight up. Up and to the left, (-1, 1), gives
// 45. Up and to the right, (1, 1), lies 135 from straight down and gives 315, the same as -45.
float MapView::PlaneHeading(glm::vec3 d) {
  if (d.x < 0 && d.y != 0) return AngleBetween({0, 1, 0}, d);
  if (d.x > 0 && d.y != 0) return 180 + AngleBetween({0, -1, 0}, d);
  return 0;
}

void MapView::PlayPlaneFlyNextCity(glm::vec3 startPos, glm::vec3 endPos,
                                   std::function<void()> callback) {
  engine::log::Info("开始飞行方法");
  // Without a plane the callback still runs, so the next level is unlocked all the same.
  if (!PlaneObj) {
    if (callback) callback();
    return;
  }
  PlaneObj->transform().SetLocalPosition(startPos);
  PlaneObj->SetActive(true);
  Show(PlaneLine, true);
  lastPlanePos_ = startPos;
  const int a = RandomDiff(), b = RandomDiff(), c = RandomDiff(), d = RandomDiff();
  const glm::vec3 middle((startPos.x + endPos.x) / 2, (startPos.y + endPos.y) / 2, 0);
  const glm::vec3 first(middle.x + static_cast<float>(a), middle.y + static_cast<float>(b), 0);
  const glm::vec3 second(middle.x + static_cast<float>(c), middle.y + static_cast<float>(d), 0);
  // The curve sampled by length, so the plane keeps an even speed.
  auto samples = std::make_shared<std::vector<glm::vec3>>();
  auto lengths = std::make_shared<std::vector<float>>();
  for (int i = 0; i <= kCurveSamples; ++i) {
    samples->push_back(Bezier(startPos, first, second, endPos,
                              static_cast<float>(i) / static_cast<float>(kCurveSamples)));
    lengths->push_back(
        i == 0 ? 0 : lengths->back() + glm::distance((*samples)[i - 1], samples->back()));
  }
  // Timed by the straight distance: cities 1000 apart take 2 s, and as the curve is longer, the
  // plane covers slightly more than 500 a second.
  const float duration = glm::distance(startPos, endPos) / kFlightSpeed;
  FlightPath* trail = PlaneLine ? PlaneLine->GetComponent<FlightPath>() : nullptr;
  if (trail) trail->Clear();
  engine::Handle<FlightPath> trail_handle = trail;
  auto progress = std::make_shared<float>(0);
  Tweens::To<float>(
      id(), [progress] { return *progress; },
      [this, progress, samples, lengths, trail_handle](const float& t) {
        *progress = t;
        const float want = t * lengths->back();
        // Finds the sample pair around the wanted length. With lengths 0, 10, 30 and t = 0.5, want
        // is 15, i is 2 and f is (15 - 10) / 20 = 0.25. The lower limit of 1 keeps i - 1 valid at
        // t = 0, where the search returns the first entry.
        auto it = std::lower_bound(lengths->begin(), lengths->end(), want);
        std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths->begin()), 1,
                                                samples->size() - 1);
        const float span = (*lengths)[i] - (*lengths)[i - 1];
        const float f = span > 0 ? (want - (*lengths)[i - 1]) / span : 1;
        const glm::vec3 at = glm::mix((*samples)[i - 1], (*samples)[i], f);
        if (!PlaneObj) return;
        PlaneObj->transform().SetLocalPosition(at);
        if (trail_handle) trail_handle->ByPosRenderTheLine(at);
        MoveTheMapSetViewportCenter(at);
        const float heading = PlaneHeading(at - lastPlanePos_);
        PlaneObj->transform().SetLocalEulerAngles({0, 0, heading - kPlaneTilt});
        lastPlanePos_ = at;
      },
      1.0f, duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, callback, endPos, trail_handle] {
        if (callback) callback();
        Show(PlaneObj, false);
        Show(PlaneLine, false);
        if (trail_handle) {
          // The trail shrinks to a single point, and PopulateMesh draws nothing for fewer than
          // two.
          trail_handle->Clear();
          trail_handle->ByPosRenderTheLine(endPos);
        }
      });
}

// ---- Pointer handlers --------------------------------------------------------------------------

void ColliderClickHandler::OnPointerClick(engine::PointerEvent&) {
  engine::log::Info("Clicked on 碰撞检测脚本接受点击---" + gameObject().name());
  MapView* map = OpenMap();
  if (!map) return;
  // The object's name decides the action, so renaming one of these two in the scene disconnects
  // its button.
  if (gameObject().name() == "BtnPlayArea") {
    map->OnClickBtnPlay();
  } else if (gameObject().name() == "MapBtnGPS") {
    // Reset first, because OnBtnGPS centres whatever is selected at that moment.
    GameDataTool::ResetSelectStage();
    map->OnBtnGPS();
  }
}

void ColliderClickMapCityHandler::OnPointerClick(engine::PointerEvent&) {
  bool ok = false;
  const int level = ParseNumber(gameObject().name(), &ok);
  if (!ok) return;
  if (MapView* map = OpenMap()) map->OnClickCurrCity(level);
}

void MapClickHandler::OnPointerClick(engine::PointerEvent&) {}

void MapClickHandler::OnPointerDown(engine::PointerEvent&) {
  if (gameObject().name() != "map") return;
  if (MapView* map = OpenMap()) map->OnBtnMap();
}

void MapClickHandler::OnBeginDrag(engine::PointerEvent&) {
  if (gameObject().name() != "map") return;
  engine::log::Info("地图开始拖拽监听到了，啊--- " + gameObject().name());
  // The press that began this drag has usually started closing the card already; HideCityCard then
  // ignores the second call.
  if (MapView* map = OpenMap()) map->OnBtnMap();
}

void MapClickHandler::OnDrag(engine::PointerEvent& event) {
  if (MapView* map = OpenMap()) map->DragMap(event.delta);
}

}  // namespace hemline::game
