// The city map: the card, the flags, and what a contest's end does to the map (the flight to the
// next city after a win, nothing stored after a replay or a loss).

#include "game/contest/map_view.h"

#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_services.h"
#include "game/app/effects/click_eff_view.h"

namespace hemline::game::testing {
namespace {

using engine::GameObject;

// Headings are degrees counted anticlockwise from straight up: up-left is 45, down-left 135,
// down-right 225, up-right 315. The picture's own tilt takes off another 32, so 45 becomes a
// rotation of 13 and 225 becomes 193. A move with no vertical part gives 0 whichever way it goes.
TEST(PlaneHeading, FollowsTheFramesMoveFromStraightUp) {
  const struct {
    glm::vec3 move;
    float heading;
  } cases[] = {
      {{-1, 1, 0}, 45},   // up and to the left: rotation 13 with the picture's tilt
      {{1, -1, 0}, 225},  // down and to the right: rotation 193
      {{1, 1, 0}, 315},  {{-1, -1, 0}, 135},
      {{1, 0, 0}, 0},  // no vertical movement: heading 0, rotation -32
      {{0, 1, 0}, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(MapView::PlaneHeading(c.move), c.heading, 1e-3);
}

class MapTest : public ContestTest {
 protected:
  // Three levels match the three cities made in Build, which makes city 3 the last one.
  MapTest() { InstallLevels(3); }

  // The map's tree as its template lays it out, made once the saved level is known, as the game
  // makes it.
  void Build() {
    // The click overlay is built along with the map because its zhezhao object is what Masked
    // reads to tell whether input is blocked.
    GameObject& overlay = GameObject::CreateRect("ClickEffView");
    clicks = &overlay.AddComponent<ClickEffView>();
    clicks->zhezhao = &GameObject::CreateRect("zhezhao", &overlay);
    clicks->Init(nullptr);
    overlay.SetActive(true);

    GameObject& root = GameObject::CreateRect("MapView");
    map = &root.AddComponent<MapView>();
    GameObject& content = GameObject::CreateRect("MapObj", &root);
    map->MapObj = &content;
    GameObject& layer = GameObject::CreateRect("cityLayer", &content);
    GameObject::CreateRect("Eff_guanqiaxuanze_idle", &layer);
    // From city 1 to city 2 is 600 across and 800 up, a distance of 1000; city 3 is another 1000
    // straight up. The flight's length in seconds follows from this distance, so moving a city
    // breaks the timings in the tests below.
    const glm::vec3 places[] = {{0, 0, 0}, {600, 800, 0}, {600, 1800, 0}};
    // Cities are named by level number, which lets Part build a path such as
    // "cityLayer/2/flag/unLock".
    for (int n = 1; n <= 3; ++n) {
      GameObject& city = GameObject::CreateRect(std::to_string(n), &layer);
      city.transform().SetLocalPosition(places[n - 1]);
      city.AddComponent<engine::Image>();
      city.AddComponent<ColliderClickMapCityHandler>();
      GameObject& flag = GameObject::CreateRect("flag", &city);
      for (const char* part : {"flagImg", "textBg", "currSeleLevel", "passedCity", "unLock"})
        GameObject::CreateRect(part, &flag);
      flag.AddComponent<MapCityFlag>();
    }
    GameObject& card = GameObject::CreateRect("CityCard", &root);
    GameObject::CreateRect("bg", &card);
    map->CityCard = &card;
    map->PlaneObj = &GameObject::CreateRect("PlaneObj", &content);
    GameObject& line = GameObject::CreateRect("PlaneLine", &content);
    line.AddComponent<FlightPath>();
    map->PlaneLine = &line;
    map->Eff_feixing_End = &GameObject::CreateRect("Eff_feixing_End", &content);
  }

  // The order matters: the level is stored first, ResetSelectStage then selects that stage, and
  // only after that is the map built and opened. No time passes here, so on return the card's
  // opening is still under way.
  void Launch(int level, bool guide_over = true) {
    Storage::SetCurrentPlayGameLevel(level);
    Storage::SetIsGuideOver(guide_over);
    GameDataTool::ResetSelectStage();
    Build();
    map->Init(nullptr);
    map->Open();
  }
  bool Masked() const { return clicks->zhezhao->activeSelf(); }
  bool CardShown() const { return map->CityCard->activeSelf(); }
  // Callers dereference the result directly, so the level must be 1 to 3 and the part one of the
  // five names made in Build.
  GameObject* Part(int level, const char* part) const {
    return map->MapObj->Find("cityLayer/" + std::to_string(level) + "/flag/" + part);
  }

  ClickEffView* clicks = nullptr;
  MapView* map = nullptr;
};

TEST_F(MapTest, OpeningShowsTheCurrentCitysCardAndFlags) {
  Launch(2);
  // Outlasts the card's opening animation, after which the mask is off.
  RunFor(0.7);
  EXPECT_TRUE(CardShown());
  EXPECT_TRUE(map->CityCardIsShow);
  EXPECT_FALSE(Masked());
  // With level 2 current, the three cities show the three states a flag can have: city 1 passed,
  // city 2 current with its name plate, city 3 locked.
  EXPECT_TRUE(Part(1, "passedCity")->activeSelf());
  EXPECT_FALSE(Part(1, "flagImg")->activeSelf());
  EXPECT_TRUE(Part(2, "textBg")->activeSelf());
  EXPECT_TRUE(Part(2, "currSeleLevel")->activeSelf());
  // The current city's lock badge would peek out from under its name plate.
  EXPECT_FALSE(Part(2, "unLock")->activeSelf());
  EXPECT_TRUE(Part(3, "unLock")->activeSelf());
  EXPECT_FALSE(Part(3, "flagImg")->activeSelf());
  auto* locked = map->MapObj->Find("cityLayer/3")->GetComponent<ColliderClickMapCityHandler>();
  EXPECT_FALSE(locked->enabled());  // a city above the highest unlocked one takes no tap
}

// The map's strips, laid out as its template lays them, with the built pictures.
TEST_F(MapTest, OpeningReadsTheStripsOutOfViewAheadAndLeavesThoseInViewToItsFrame) {
  const render::AssetIndex index = render::AssetIndex::Load(HEMLINE_ASSET_DIR);
  render::TextureStore textures;
  render::SpriteLibrary sprites(index, textures, "");
  engine::UiServices::Get().sprites = &sprites;
  // Declared after the library, so it is destroyed before it and clears the global pointer while
  // the library still exists. This also holds when an ASSERT leaves the test early.
  struct LetGoOfSprites {
    ~LetGoOfSprites() { engine::UiServices::Get() = {}; }
  } let_go;
  // Launch can't be used here, because the strips have to be in the tree before the map opens.
  Build();
  constexpr float kWidth = 1920;
  constexpr float kStrip = 480;
  constexpr int kStrips = 16;
  // Four strips of 480 fill the 1920 of the screen, so strips 1 to 4 are in view and 5 to 16 lie
  // below it.
  constexpr int kStripsInView = 4;  // the screen is 1920 high
  // Anchors and pivot sit at the parent's top left corner, so positions run downwards as negative
  // y. Strip 5 lands at -480 * 4 = -1920, exactly below the visible part.
  const auto top_left = [](GameObject& object, glm::vec2 size, glm::vec2 at) {
    engine::RectTransform* rect = object.rectTransform();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
  };
  map->gameObject().rectTransform()->SetSizeDelta({1080, kStrip * kStripsInView});
  top_left(*map->MapObj, {kWidth, kStrip * kStrips}, {0, 0});  // the top of the map in view
  GameObject& tiles = GameObject::CreateRect("map", map->MapObj.Get());
  tiles.rectTransform()->SetAnchors({0, 0}, {1, 1});
  tiles.rectTransform()->SetSizeDelta({0, 0});
  std::vector<render::Sprite> pictures;
  for (int n = 1; n <= kStrips; ++n) {
    GameObject& tile = GameObject::CreateRect("tile_" + std::to_string(n), &tiles);
    top_left(tile, {kWidth, kStrip}, {0, -kStrip * static_cast<float>(n - 1)});
    auto& image = tile.AddComponent<engine::Image>();
    // A strip without its picture ends the test here, since the loops below index pictures by
    // strip.
    ASSERT_TRUE(image.SetSprite("map_tile_" + std::to_string(n)));
    pictures.push_back(image.sprite());
  }
  Storage::SetCurrentPlayGameLevel(1);
  GameDataTool::ResetSelectStage();
  map->Init(nullptr);
  map->Open();
  // No frame has run since Open, so a strip in view must be neither loaded nor in the course of
  // being read.
  for (int i = 0; i < kStripsInView; ++i)
    EXPECT_FALSE(sprites.IsReading(pictures[i]) || sprites.IsLoaded(pictures[i]))
        << "strip " << i + 1 << " is in view: drawn by its frame, not asked for ahead";
  // Either state passes, because a read asked for by Open may already be done when it is checked.
  for (int i = kStripsInView; i < kStrips; ++i)
    EXPECT_TRUE(sprites.IsReading(pictures[i]) || sprites.IsLoaded(pictures[i]))
        << "strip " << i + 1;
  sprites.FinishReading();
  for (int i = kStripsInView; i < kStrips; ++i) EXPECT_TRUE(sprites.IsLoaded(pictures[i]));
}

TEST_F(MapTest, TapsWhileTheCardAnimatesAreIgnored) {
  Launch(3);
  // At 0.1 s the card is still opening and the tap on city 1 leaves stage 3 selected. The same tap
  // at 0.7 s goes through.
  RunFor(0.1);
  map->OnClickCurrCity(1);
  EXPECT_EQ(GameDataTool::Select_stage(), 3);
  RunFor(0.6);
  map->OnClickCurrCity(1);
  EXPECT_EQ(GameDataTool::Select_stage(), 1);
}

TEST_F(MapTest, AWinFliesToTheNextCityAndOnlyTheArrivalStoresTheLevel) {
  Launch(1);
  RunFor(0.7);
  int reported = 0;
  // The listener captures a local by reference, so it must not be called once this test's body has
  // ended.
  EventHub::FreshRoleLv.Add(map->id(), [&] { ++reported; });
  map->UnlockNextLevel();
  EXPECT_TRUE(Masked());
  RunFor(1.1);
  EXPECT_TRUE(Part(1, "passedCity")->activeSelf());
  EXPECT_FALSE(Part(1, "flagImg")->activeSelf());
  // The flight starts at 2 s and, the cities being 1000 apart, lasts 2 s.
  RunFor(2.8);
  // The clock is at 1.1 + 2.8 = 3.9 s, a tenth before the landing at 4 s. The level must still be
  // 1 here, so the arrival is what stores it and not the win itself.
  EXPECT_TRUE(map->PlaneObj->activeSelf());
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 1);
  EXPECT_TRUE(Masked());
  EXPECT_FALSE(CardShown());
  RunFor(0.2);
  // At 4.1 s the landing has stored the level, moved the selection, reported the change once and
  // released the input together.
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 2);
  EXPECT_EQ(Storage::GetPlayerInfoData().playerLv, 2);
  EXPECT_EQ(GameDataTool::Select_stage(), 2);
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(Masked());
  EXPECT_FALSE(map->PlaneObj->activeSelf());
  EXPECT_TRUE(Part(2, "flagImg")->activeSelf());
  EXPECT_FALSE(Part(2, "unLock")->activeSelf());
  // The new city's card comes back with a delay after the landing, so it gets its own wait.
  RunFor(1.2);
  EXPECT_TRUE(CardShown());
  EXPECT_TRUE(map->CityCardIsShow);
}

TEST_F(MapTest, AnUnlockRightAfterOpeningKeepsTheCardAwayAndTheInputBlocked) {
  Launch(1);
  map->UnlockNextLevel();  // the card's opening is still under way
  // 38 steps of 0.1 s cover the time up to 3.8 s, just before the landing. Checking at each step
  // catches a card that flashes up or a mask that lifts for a moment, which a single check at the
  // end would miss.
  for (int step = 0; step < 38; ++step) {
    RunFor(0.1);
    ASSERT_FALSE(CardShown()) << step;
    ASSERT_TRUE(Masked()) << step;
  }
  RunFor(0.3);
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 2);
  EXPECT_FALSE(Masked());
  RunFor(1.2);
  EXPECT_TRUE(CardShown());
}

TEST_F(MapTest, AReplayedCityStoresNothingAndBringsBackTheCurrentCard) {
  Launch(3);
  RunFor(0.7);
  map->HideCityCard(0);
  // Selecting city 1 while level 3 is stored is what makes this contest a replay: the finished
  // city lies below the current one.
  GameDataTool::SetSelect_stage(1);
  map->UnlockNextLevel();
  RunFor(1.2);
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 3);
  // The selection made for the replay is undone as well, so the card that returns belongs to city
  // 3.
  EXPECT_EQ(GameDataTool::Select_stage(), 3);
  EXPECT_FALSE(map->PlaneObj->activeSelf());
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(Masked());
}

TEST_F(MapTest, AWinOnTheLastCityEndsLikeAReplay) {
  Launch(3);
  RunFor(0.7);
  map->UnlockNextLevel();
  // Longer than a full win with its 4 s flight and the card's return, so a flight started by
  // mistake would have had its effect by now.
  RunFor(6);
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 3);
  EXPECT_FALSE(map->PlaneObj->activeSelf());
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(Masked());
}

TEST_F(MapTest, AfterALossTheCardIsUpAndStillHides) {
  Launch(2);
  map->LoseCurrLevel();  // while the card is still opening
  RunFor(1);
  EXPECT_EQ(Storage::CurrentPlayGameLevel(), 2);
  EXPECT_TRUE(CardShown());
  EXPECT_TRUE(map->CityCardIsShow);
  EXPECT_FALSE(Masked());
  // The card is checked with no time run in between, so a duration of 0 has to hide it at once.
  // This fails if the loss leaves the card's shown state out of step with what is on screen.
  map->HideCityCard(0);
  EXPECT_FALSE(CardShown());
}

TEST_F(MapTest, TheThirdCitysCardStartsTheSocialTutorialOnce) {
  Launch(3);
  EXPECT_EQ(Storage::SociStep(), 1);
  // Opening on city 3 has set the step to 1. Filling the same card again at step 2 must not throw
  // the player back to 1.
  Storage::SetSociStep(2);
  map->SetCityCardContent(3);
  EXPECT_EQ(Storage::SociStep(), 2);
}

TEST_F(MapTest, TheCurveBendsAwayFromTheStraightLine) {
  // The two ranges hold 100 whole numbers each and leave out everything from -100 to 99, so the
  // curve can't come out nearly straight. 500 draws make it very likely that both sides are seen.
  for (int draw = 0; draw < 500; ++draw) {
    const int offset = MapView::RandomDiff();
    ASSERT_TRUE((offset >= -200 && offset <= -101) || (offset >= 100 && offset <= 199)) << offset;
  }
}

}  // namespace
}  // namespace hemline::game::testing
