// The tutorial: which steps register, and how the overlay moves on only on reports in order.

#include <gtest/gtest.h>

#include <any>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/typewriter_effect.h"
#include "game/data/config_tables.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/menu/guide_view.h"

namespace hemline::game {
namespace {

using engine::GameObject;

struct BoardView : ViewBase {};   // an ordinary screen
struct AlbumView : ViewBase {};   // a screen of its own over the ordinary ones
struct ShelfView : ViewBase {};   // a pop-up
struct NoticeView : ViewBase {};  // a pop-up over every other one

template <class T>
ViewConfig ScreenTemplate(GameObject& parent, ViewDepth depth) {
  GameObject& object = GameObject::CreateRect(engine::TypeName<T>(), &parent);
  object.AddComponent<T>();
  return ViewConfig{object, depth};
}

GuideInfoData Row(const char* name, int id, float delay = 0.1f) {
  GuideInfoData row;
  row.Name = name;
  row.ID = id;
  row.TextTipID = 0;  // no dialog: straight to the hole
  row.DelayNext = delay;
  return row;
}

class GuideTest : public engine::testing::EngineTest {
 protected:
  GuideTest() : target_(GameObject::CreateRect("target")) {
    Global::Begin();
    EventHub::Begin();
    Storage::Begin(prefs_);
    auto table = std::make_unique<GuideConfig>();
    table->data_cache = {Row("MapView", 1),        Row("DressUpView", 1),
                         Row("DressUpView", 2),    Row("DressUpView", 3),
                         Row("SocialDataView", 1), Row("FightResultView", 1)};
    table_ = table.get();
    Global::config_datas.push_back(std::move(table));
  }
  ~GuideTest() override {
    Global::Begin();
    EventHub::Begin();
  }

  bool Registered(const std::string& name, int step) {
    auto it = Global::GuideList.find(name);
    return it != Global::GuideList.end() && it->second.contains(step);
  }
  // A root the size of the design screen, its lower left corner at the origin.
  static GameObject& ScreenRoot(const char* name, bool canvas) {
    GameObject& root = GameObject::CreateRect(name);
    if (canvas) root.AddComponent<engine::Canvas>();
    root.rectTransform()->SetAnchors({0, 0}, {0, 0});
    root.rectTransform()->SetPivot({0, 0});
    root.rectTransform()->SetSizeDelta({1080, 1920});
    return root;
  }
  // The overlay's dim over the whole of `parent`, with the hole it cuts around a target.
  static GameObject& MaskWithHole(GameObject& parent) {
    GameObject& mask = GameObject::CreateRect("mask", &parent);
    mask.rectTransform()->SetAnchors({0, 0}, {1, 1});
    mask.rectTransform()->SetSizeDelta({0, 0});
    GameObject::CreateRect("TargetArea", &mask);
    return mask;
  }
  GuideView& Overlay() {
    GameObject& root = GameObject::CreateRect("GuideView");
    GuideView& view = root.AddComponent<GuideView>();
    view.Init(nullptr);
    return view;
  }
  void Open(GuideView& view, const char* name, std::function<void()> done = nullptr) {
    auto data = std::make_shared<GuideViewData>();
    data->GuideName = name;
    data->FinishCallback = std::move(done);
    view.Open(data);
  }

  testing::MemoryPreferences prefs_;
  GuideConfig* table_ = nullptr;
  GameObject& target_;
};

TEST_F(GuideTest, RegistrationFollowsEachTutorialsSavedStep) {
  struct Case {
    const char* name;
    std::function<void()> save;
    bool registers;
  };
  const Case cases[] = {
      {"MapView", [] {}, true},
      {"MapView", [] { Storage::SetIsGuideOver(true); }, false},
      {"DressUpView", [] { Storage::SetDressUpStep(1); }, true},  // not gated by the contest flag
      {"DressUpView", [] { Storage::SetDressUpStep(2); }, false},
      {"SocialDataView", [] { Storage::SetSociStep(1); }, true},
      {"SocialDataView", [] { Storage::SetSociStep(2); }, false},
      {"JudgeView", [] { Storage::SetIsGuideOver(false); }, false},  // no row in the table
  };
  for (const Case& c : cases) {
    Global::GuideList.clear();
    c.save();
    Global::AddGuideInfo(c.name, 1, target_.transform());
    EXPECT_EQ(Registered(c.name, 1), c.registers) << c.name;
  }
  // Registering again re-arms a step that was done.
  table_->GetDataByNameNID("SocialDataView", 1)->IsGone = true;
  Storage::SetSociStep(0);
  Global::AddGuideInfo("SocialDataView", 1, target_.transform());
  EXPECT_FALSE(table_->GetDataByNameNID("SocialDataView", 1)->IsGone);
}

TEST_F(GuideTest, AStepCompletesOnlyAfterTheOneBeforeIt) {
  for (int step : {1, 2, 3}) Global::AddGuideInfo("DressUpView", step, target_.transform());
  GuideView& view = Overlay();
  int finished = 0;
  Open(view, "DressUpView", [&] { ++finished; });
  EXPECT_EQ(view.CurrentStep(), 1);
  EventHub::FreshGuide.Raise("DressUpView", 2);  // too early: stays pending
  EXPECT_EQ(view.CurrentStep(), 1);
  EXPECT_FALSE(table_->GetDataByNameNID("DressUpView", 2)->IsGone);
  EventHub::FreshGuide.Raise("DressUpView", 1);
  EXPECT_EQ(view.CurrentStep(), 2);
  EventHub::FreshGuide.Raise("DressUpView", 1);  // done already: ignored
  EventHub::FreshGuide.Raise("DressUpView", 2);
  EventHub::FreshGuide.Raise("DressUpView", 3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(view.GetStatu(), ViewStatu::关闭);
}

TEST_F(GuideTest, AStepReportedBeforeTheOneBeforeItIsRegisteredStaysPending) {
  // A hair picked in the moment before the theme pop-up registers the first step: counted, it
  // would make the tutorial skip the hair later and wait on a colour of the hair while the bar
  // may show dresses by then.
  GuideView& view = Overlay();  // made and closed earlier in the run, as in the game
  for (int step : {2, 3}) Global::AddGuideInfo("DressUpView", step, target_.transform());
  EventHub::FreshGuide.Raise("DressUpView", 2);
  EXPECT_FALSE(table_->GetDataByNameNID("DressUpView", 2)->IsGone);
  Global::AddGuideInfo("DressUpView", 1, target_.transform());
  EventHub::FreshGuide.Raise("DressUpView", 1);
  Open(view, "DressUpView");
  EXPECT_EQ(view.CurrentStep(), 2);
  // An overlay opened at a later step (the earlier ones done in an earlier launch) completes it
  // with no earlier step registered.
  Global::GuideList.clear();
  Global::AddGuideInfo("DressUpView", 3, target_.transform());
  int finished = 0;
  auto data = std::make_shared<GuideViewData>();
  data->GuideName = "DressUpView";
  data->index = 3;
  data->FinishCallback = [&] { ++finished; };
  view.Open(data);
  EventHub::FreshGuide.Raise("DressUpView", 3);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideTest, AStepReportedBeforeTheOverlayOpensIsNotWaitedFor) {
  // The theme pop-up closed before the dress-up tutorial's overlay came up: its step is done.
  for (int step : {1, 2, 3}) Global::AddGuideInfo("DressUpView", step, target_.transform());
  GuideView& view = Overlay();  // made and closed earlier in the run, as in the game
  EventHub::FreshGuide.Raise("DressUpView", 1);
  int finished = 0;
  Open(view, "DressUpView", [&] { ++finished; });
  EXPECT_EQ(view.CurrentStep(), 2);
  EventHub::FreshGuide.Raise("DressUpView", 2);
  EventHub::FreshGuide.Raise("DressUpView", 3);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideTest, OnlyTheFirstStepCountsWhileTheOverlayIsAway) {
  // A hair and its colour picked before the tutorial came up, and the shoes tab opened since:
  // skipping to the shoes would leave a hole over the colours of shoes that no report answers.
  for (int step : {1, 2, 3}) Global::AddGuideInfo("DressUpView", step, target_.transform());
  GuideView& view = Overlay();
  Open(view, "MapView");  // another tutorial is up meanwhile
  for (int step : {1, 2, 3}) EventHub::FreshGuide.Raise("DressUpView", step);
  EXPECT_TRUE(table_->GetDataByNameNID("DressUpView", 1)->IsGone);
  EXPECT_FALSE(table_->GetDataByNameNID("DressUpView", 2)->IsGone);
  EXPECT_FALSE(table_->GetDataByNameNID("DressUpView", 3)->IsGone);
  int finished = 0;
  Open(view, "DressUpView", [&] { ++finished; });
  EXPECT_EQ(view.CurrentStep(), 2);
  EventHub::FreshGuide.Raise("DressUpView", 2);
  EventHub::FreshGuide.Raise("DressUpView", 3);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideTest, FinishingTheResultTutorialEndsTheContestTutorial) {
  Global::AddGuideInfo("FightResultView", 1, target_.transform());
  GuideView& view = Overlay();
  Open(view, "FightResultView");
  EventHub::FreshGuide.Raise("FightResultView", 1);
  EXPECT_TRUE(Storage::IsGuideOver());
  EXPECT_EQ(view.GetStatu(), ViewStatu::关闭);
}

TEST_F(GuideTest, AStepWithoutAnAreaCompletesByItselfAfterItsDelay) {
  table_->GetDataByNameNID("MapView", 1)->IsArea = false;
  Global::AddGuideInfo("MapView", 1, target_.transform());
  GuideView& view = Overlay();
  Open(view, "MapView");
  RunFor(0.05);
  EXPECT_EQ(view.GetStatu(), ViewStatu::开启);
  RunFor(0.1);
  EXPECT_EQ(view.GetStatu(), ViewStatu::关闭);
  EXPECT_TRUE(table_->GetDataByNameNID("MapView", 1)->IsGone);
}

// An overlay asked for a step no screen registered lets the player go instead of freezing.
TEST_F(GuideTest, AnUnregisteredStepReleasesThePlayer) {
  Global::AddGuideInfo("MapView", 1, target_.transform());
  GuideView& view = Overlay();
  auto data = std::make_shared<GuideViewData>();
  data->GuideName = "MapView";
  data->index = 2;
  view.Open(data);
  EXPECT_EQ(view.GetStatu(), ViewStatu::关闭);
}

// A step whose target is hidden (the colour strip of a category without colours) shows no hole
// over the empty spot: the player may go on, and the hole comes once the target shows.
TEST_F(GuideTest, AHiddenTargetReleasesThePlayerUntilItShows) {
  GameObject& root = ScreenRoot("GuideView", true);
  GameObject& mask_object = MaskWithHole(root);
  mask_object.SetActive(false);
  GameObject& background = GameObject::CreateRect("imgBG", &root);
  GuideView& view = root.AddComponent<GuideView>();
  view.mask = mask_object.AddComponent<GuideMask>();
  view.imgBG = background.AddComponent<engine::Image>();
  view.Init(nullptr);
  GameObject& strip = GameObject::CreateRect("strip", &root);
  strip.rectTransform()->SetSizeDelta({400, 100});
  strip.SetActive(false);
  Global::AddGuideInfo("DressUpView", 1, strip.transform());
  Open(view, "DressUpView");
  RunFor(0.3);
  EXPECT_FALSE(mask_object.activeSelf());
  EXPECT_FALSE(background.activeSelf());
  strip.SetActive(true);
  RunFor(0.3);
  EXPECT_TRUE(mask_object.activeSelf());
  EXPECT_EQ(view.CurrentStep(), 1);
}

// A target that hides while its hole shows (the make-up question closed by the back key) leaves no
// hole over the empty spot either: the player goes on, and the hole comes back with the target.
TEST_F(GuideTest, ATargetThatHidesUnderItsHoleReleasesThePlayer) {
  GameObject& root = ScreenRoot("GuideView", true);
  GameObject& mask_object = MaskWithHole(root);
  GuideView& view = root.AddComponent<GuideView>();
  view.mask = mask_object.AddComponent<GuideMask>();
  view.Init(nullptr);
  GameObject& button = GameObject::CreateRect("button", &root);
  button.rectTransform()->SetSizeDelta({340, 130});
  Global::AddGuideInfo("DressUpView", 1, button.transform());
  Open(view, "DressUpView");
  RunFor(0.3);
  ASSERT_TRUE(mask_object.activeSelf());
  button.SetActive(false);
  RunFor(0.1);
  EXPECT_FALSE(mask_object.activeSelf());
  button.SetActive(true);
  RunFor(0.3);
  EXPECT_TRUE(mask_object.activeSelf());
  EXPECT_EQ(view.CurrentStep(), 1);
}

// A step done while its hole is still shrinking onto the target (a hair picked at once) leaves the
// next step holding the screen through its delay: the old hole settling in later does not free it,
// or a tab switched meanwhile would leave the colour step's hole over the colours of a dress.
TEST_F(GuideTest, AStepDoneWhileItsHoleShrinksKeepsTheNextStepsHold) {
  constexpr float kSecondDelay = 1.0f;
  table_->GetDataByNameNID("DressUpView", 2)->DelayNext = kSecondDelay;
  GameObject& root = ScreenRoot("GuideView", true);
  GameObject& mask_object = MaskWithHole(root);
  GameObject& background = GameObject::CreateRect("imgBG", &root);
  GuideView& view = root.AddComponent<GuideView>();
  view.mask = mask_object.AddComponent<GuideMask>();
  view.imgBG = background.AddComponent<engine::Image>();
  view.bgGroup = background.AddComponent<engine::CanvasGroup>();
  view.Init(nullptr);
  for (int step : {1, 2}) {
    GameObject& button = GameObject::CreateRect("button", &root);
    button.rectTransform()->SetSizeDelta({340, 130});
    Global::AddGuideInfo("DressUpView", step, button.transform());
  }
  Open(view, "DressUpView");
  RunFor(0.2);  // the first hole is shrinking
  ASSERT_TRUE(mask_object.activeSelf());
  EventHub::FreshGuide.Raise("DressUpView", 1);
  ASSERT_EQ(view.CurrentStep(), 2);
  RunFor(GuideView::kHoleSeconds);  // past the end of the first hole's shrinking
  EXPECT_TRUE(background.activeSelf());
  EXPECT_TRUE(view.bgGroup->blocksRaycasts());
  RunFor(kSecondDelay + 0.1);  // the second hole is in place
  EXPECT_TRUE(mask_object.activeSelf());
  EXPECT_FALSE(view.bgGroup->blocksRaycasts());
}

// The guide's card keeps clear of what its tip talks about: above the bottom bar as a rule, just
// under a target that it would cover, or just over it when there is no room beneath.
TEST_F(GuideTest, TheGuidesCardLeavesTheStepsTargetInView) {
  GameObject& root = ScreenRoot("GuideView", false);
  GuideView& view = root.AddComponent<GuideView>();
  GameObject& leader = GameObject::CreateRect("goLeader", &root);
  leader.rectTransform()->SetAnchors({0, 0}, {0, 0});
  leader.rectTransform()->SetPivot({0, 0});
  leader.rectTransform()->SetSizeDelta({1080, 580});
  view.goLeader = *leader.rectTransform();
  GameObject& button = GameObject::CreateRect("button", &root);
  button.rectTransform()->SetAnchors({0, 0}, {0, 0});
  button.rectTransform()->SetSizeDelta({480, 130});
  GuideInfoData row = Row("FightStartView", 1);
  row.Target = engine::Handle<engine::Transform>(button.transform());
  struct Case {
    float centre;
    bool shown;
    float expected;
  };
  const Case cases[] = {{357, true, 540},     // below the card: it stays put
                        {1110, true, 441},    // under the card's top: the card goes beneath it
                        {600, true, 689},     // no room beneath: the card goes above it
                        {1110, false, 540}};  // a hidden target hides nothing
  for (const Case& c : cases) {
    button.rectTransform()->SetAnchoredPosition({540, c.centre});
    button.SetActive(c.shown);
    EXPECT_NEAR(view.LeaderHeightFor(row), c.expected, 0.5) << c.centre;
  }
}

// The hand stands at its fraction of the target whatever the target's pivot: the dress-up bar is
// pinned by its right edge, and a hand placed from the pivot points half a bar right of its tiles.
TEST_F(GuideTest, TheHandStandsAtItsFractionOfTheTarget) {
  auto& frame = *target_.rectTransform();
  frame.SetSizeDelta({440, 1420});
  struct Case {
    glm::vec2 pivot, fraction, expected;
  };
  const Case cases[] = {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
                        {{1, 0.5f}, {0.5f, 0.5f}, {-220, 0}},
                        {{1, 0.5f}, {0.5f, 0.7f}, {-220, 284}},
                        {{0, 0}, {0.25f, 1}, {110, 1420}}};
  for (const Case& c : cases) {
    frame.SetPivot(c.pivot);
    const glm::vec3 at = GuideView::PointInFrame(frame, c.fraction);
    EXPECT_NEAR(at.x, c.expected.x, 0.01) << c.pivot.x << "," << c.pivot.y;
    EXPECT_NEAR(at.y, c.expected.y, 0.01) << c.pivot.x << "," << c.pivot.y;
  }
}

// The mask's hole: touches inside it reach the target, every other touch is swallowed.
TEST_F(GuideTest, TheMaskSwallowsTouchesOutsideTheHole) {
  GameObject& canvas = ScreenRoot("canvas", true);
  GameObject& mask_object = MaskWithHole(canvas);
  GuideMask& mask = mask_object.AddComponent<GuideMask>();
  GameObject& button = GameObject::CreateRect("button", &canvas);
  button.rectTransform()->SetSizeDelta({200, 100});
  button.rectTransform()->SetAnchoredPosition({-200, 300});  // centre (340, 1260)
  bool done = false;
  ASSERT_TRUE(mask.Play(button.transform(), 0.6f, [&] { done = true; }));
  RunFor(0.7);
  EXPECT_TRUE(done);
  EXPECT_NEAR(mask.TargetMin().x, -300, 0.5);
  EXPECT_NEAR(mask.TargetMax().y, 350, 0.5);
  EXPECT_FALSE(mask.HitTest({340, 1260}));
  EXPECT_TRUE(mask.HitTest({700, 1260}));

  button.rectTransform()->SetAnchoredPosition({2000, 0});  // off the screen
  EXPECT_FALSE(mask.Play(button.transform(), 0.6f, [] {}));
  EXPECT_FALSE(mask_object.activeSelf());
}

// One check answers, before a hole shows and while it shows, what stands between the player and the
// target: a pop-up that leaves the target out comes first, even over a hidden target, so that the
// overlay steps aside for it; then a hidden target and a screen over the target's own.
TEST_F(GuideTest, WhatKeepsTapsFromTheTarget) {
  using Blocker = GuideView::TapBlocker;
  ViewManager::Begin();
  GameObject& hub = GameObject::CreateRect("Hub");
  GameObject& templates = GameObject::CreateRect("Templates");
  templates.SetActive(false);
  ViewManager& views =
      ViewManager::Create(hub, {ScreenTemplate<BoardView>(templates, ViewDepth::NormalUI),
                                ScreenTemplate<AlbumView>(templates, ViewDepth::UserDataUI),
                                ScreenTemplate<ShelfView>(templates, ViewDepth::PopUI),
                                ScreenTemplate<NoticeView>(templates, ViewDepth::TipsUI)});
  views.OpenView<BoardView>();
  GameObject& on_board = GameObject::CreateRect("tile", &views.GetView<BoardView>()->gameObject());
  GameObject& on_bar = GameObject::CreateRect("tab", &hub);  // a bar that is not on the stack
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_board.transform()), Blocker::None);
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_bar.transform()), Blocker::None);
  on_board.SetActive(false);
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_board.transform()), Blocker::Hidden);
  on_board.SetActive(true);
  views.OpenView<AlbumView>();
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_board.transform()), Blocker::ScreenOver);
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_bar.transform()), Blocker::None);
  views.CloseView<AlbumView>();

  views.OpenView<ShelfView>();  // a store over the board
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_board.transform()), Blocker::PopUpOver);
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_bar.transform()), Blocker::PopUpOver);
  GameObject& on_shelf = GameObject::CreateRect("buy", &views.GetView<ShelfView>()->gameObject());
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_shelf.transform()), Blocker::None);

  views.OpenView<NoticeView>();  // an error box over the store
  on_shelf.SetActive(false);
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_shelf.transform()), Blocker::PopUpOver);
  GameObject& on_notice = GameObject::CreateRect("ok", &views.GetView<NoticeView>()->gameObject());
  EXPECT_EQ(GuideView::WhatKeepsTapsFrom(on_notice.transform()), Blocker::None);
  ViewManager::Begin();
}

}  // namespace
}  // namespace hemline::game
