#pragma once
// The city map, the game's home screen: a scrollable illustrated world on which every contest
// level is a city. Cities up to the highest unlocked level can be tapped; the tapped city is
// centred and its card pops up, and the card's play area starts that city's contest. A GPS button
// points towards the current city and brings the view back to it. The map also plays the flight
// to the next city after a won contest.

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"

namespace hemline::game {

// The flag over one city: its name plate, the current-city marker and the passed stamp.
class MapCityFlag : public engine::Component {
 public:
  // Animator states of "flagImg", by member name.
  enum class AnimNameEnum : int {
    flagImg_kong = 0,      // empty: nothing shown
    flagImg_daiji = 1,     // idle wave
    flagImg_bianxiao = 2,  // shrink (the card is up)
    flagImg_bianda = 3,    // grow back
  };

  engine::Handle<engine::Text> cityName;
  engine::Handle<engine::Text> cityName2;
  engine::Handle<engine::GameObject> currSeleLevel;  // marks the current city
  engine::Handle<engine::GameObject> passedCity;     // marks a passed city
  int num = 0;                                       // the city's level

  // Reads the level from the parent's name, names the city and sets the markers for the saved
  // level.
  void InitName();
  // Plays the state of AnimNameEnum member `index` (0 to 3); other values do nothing.
  void PlayTheFlagAnim(int index);
  // Lets taps reach the city or not.
  void SetNewCityBoxColliderState(bool isTrue);

 protected:
  void FindParts();
  void OnEnable() override;

 private:
  bool named_ = false;

 public:
  BOOST_DESCRIBE_CLASS(MapCityFlag, (engine::Component),
                       (cityName, cityName2, currSeleLevel, passedCity, num), (), ())
};

// The plane's trail: a line through the points the plane has passed.
class FlightPath : public engine::Graphic {
 public:
  int posCount = 0;  // points drawn

  // Appends a point (local position in the map) to the trail.
  void ByPosRenderTheLine(glm::vec3 newPos);
  void Clear();
  const std::vector<glm::vec3>& Points() const { return points_; }
  float width = 8;  // line width in map pixels

  static constexpr engine::Color kTrailColour{0.43529412f, 0.2627451f, 0.11764706f, 1};
  static constexpr float kDash = 18;
  static constexpr float kGap = 12;

 protected:
  void PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) override;

 private:
  std::vector<glm::vec3> points_;

 public:
  BOOST_DESCRIBE_CLASS(FlightPath, (engine::Graphic), (posCount, width), (), ())
};

class MapView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  // ---- Taps ----
  void OnClickCurrCity(int num);
  void OnClickBtnPlay();
  void OnBtnGPS();
  void OnBtnMap();
  // Centres `level`, fills its card and shows it (the level list).
  void SearchTheCity(int level);

  // ---- The card ----
  void ShowCityCard();
  // Also called with 0 by the menu when another screen opens over the map.
  void HideCityCard(float animDuration);
  void SetCityCardContent(int index);

  // ---- Centring and flags ----
  void MoveTheCitySetViewportCenter(int index);
  void MoveTheMapSetViewportCenter(glm::vec3 pos);
  void ShowCurrSeleCityEff(int index);
  void ChangeCurrFlagAnimState(int index, int stateIndex);

  // ---- After a contest ----
  void UnlockNextLevel();
  void LoseCurrLevel();
  void PlayPlaneFlyNextCity(glm::vec3 startPos, glm::vec3 endPos, std::function<void()> callback);
  void SetPlayLevel();

  bool CityCardIsShow = false;
  bool IsShowCityCarding = false;
  bool IsHideCityCarding = false;

  // ---- Set by the template ----
  engine::Handle<engine::GameObject> MapObj;
  engine::Handle<engine::GameObject> CityCard;
  engine::Handle<engine::Image> CC_icon;  // CC_: the city card's parts
  engine::Handle<engine::Text> CC_lv;
  engine::Handle<engine::Text> CC_name;
  engine::Handle<engine::Image> CC_passed;
  engine::Handle<engine::Button> CityCardBtnGo;
  engine::Handle<engine::GameObject> BtnPlayArea;
  engine::Handle<engine::GameObject> MapBtnGPS;
  engine::Handle<engine::GameObject> PlaneObj;
  engine::Handle<engine::GameObject> PlaneLine;
  engine::Handle<engine::GameObject> Eff_feixing_End;  // the landing burst (feixing: flying)

  const LevelConfig* LevelConfigData = nullptr;

  // The plane's heading for one frame's move `d` (degrees, before the picture's own tilt).
  static float PlaneHeading(glm::vec3 d);
  // One control-point offset of the flight's curve: -200 to -101 or 100 to 199.
  static int RandomDiff();
  // Scrolls the map by a finger's movement, within the map.
  void DragMap(glm::vec2 delta);
  int LevelCount() const;

  // The map's size in its own pixels.
  static constexpr glm::vec2 kMapSize{1920, 7680};

 protected:
  void OnUpdate() override;

 private:
  engine::GameObject* City(int level) const;
  MapCityFlag* Flag(int level) const;
  glm::vec3 CityPos(int level) const;
  void ShowCardOf(int level);
  // After the plane's flight (or a replayed city): marks the city, opens its card centred on the
  // map and puts the landing effect away.
  void LandOn(int level);
  void AfterArrival(int level);
  void FollowGps();
  // Asks ahead for the map tiles outside the viewport, which the glide to a city crosses.
  void ReadTilesAhead();
  void StopCardOpening();

  engine::Tween cardTween_;
  engine::Tween selectCall_;  // the opening's selection ring, still to come
  engine::TimerId maskTimer_ = 0;
  bool gpsInView_ = false;
  bool gpsStateSet_ = false;

  glm::vec3 startPos_{0};
  glm::vec3 endPos_{0};
  glm::vec3 lastPlanePos_{0};

 public:
  BOOST_DESCRIBE_CLASS(MapView, (ViewBase),
                       (MapObj, CityCard, CC_icon, CC_lv, CC_name, CC_passed, CityCardBtnGo,
                        BtnPlayArea, MapBtnGPS, PlaneObj, PlaneLine, Eff_feixing_End),
                       (), ())
};

// Taps on the map's own controls: the card's play area and the GPS button.
class ColliderClickHandler : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEvent& event) override;
  BOOST_DESCRIBE_CLASS(ColliderClickHandler, (engine::Component), (), (), ())
};

// A tap on a city: selects the level the city is named after.
class ColliderClickMapCityHandler : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEvent& event) override;
  BOOST_DESCRIBE_CLASS(ColliderClickMapCityHandler, (engine::Component), (), (), ())
};

// The map background: a press or the start of a drag puts the card away.
class MapClickHandler : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerDownHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler {
 public:
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  BOOST_DESCRIBE_CLASS(MapClickHandler, (engine::Component), (), (), ())
};

}  // namespace hemline::game
