/*
 * Checks how the view manager opens, stacks, replaces and closes screens according to their depth.
 * The fixture registers one template for each screen class, and the tests then open, push and
 * close screens by class. The screens note their own calls in a shared journal, a listener on
 * OnViewActive collects the names of the screens that come to the top, and the log is captured. A
 * test compares these with the stack, which is listed from the bottom up, and clears the journal
 * or the list first when only the next step matters.
 */
#include "game/app/view/view_manager.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/net/log_capture.h"

namespace hemline::game {
namespace {

// Screens that write what happens to them into one shared journal.
struct Journaled : ViewBase {
  // Static because the manager makes the screens itself and a test cannot hand them anything.
  // While it is null nothing is noted, so a screen that outlives the fixture's list does not write
  // to it.
  static inline std::vector<std::string>* journal = nullptr;
  void Note(const std::string& what) {
    if (journal) journal->push_back(ViewName() + "." + what);
  }
  // The note comes before the base call here and in the methods below, so the journal shows calls
  // in the order they began.
  void Init(ViewDataPtr data) override {
    Note("Init");
    ViewBase::Init(data);
  }
  void Open(ViewDataPtr data) override {
    // The tag in the data shows which request reached the screen: "Open(c)" for data tagged c, and
    // "Open()" when there was none.
    Note(data ? "Open(" + data->TweetId + ")" : "Open()");
    ViewBase::Open(data);
  }
  void Close() override {
    Note("Close");
    ViewBase::Close();
  }
  void FreshView() override { Note("FreshView"); }
};
// These classes differ only in their names and in the depth they are registered under. The unnamed
// namespace keeps them apart from the game's own classes, such as the real PromptBoxView.
struct MapView : Journaled {};
struct DressUpView : Journaled {};
struct LevelView : Journaled {};
struct StoreView : Journaled {};
struct MenuView : Journaled {};
struct PhotoView : Journaled {};
struct PromptBoxView : Journaled {};
// Left out of the fixture's list on purpose, for the calls that must be refused.
struct NeverRegistered : Journaled {};

class ViewManagerTest : public engine::testing::EngineTest {
 protected:
  ViewManagerTest() {
    Global::Begin();
    EventHub::Begin();
    ViewManager::Begin();
    Journaled::journal = &journal;
    // Added after EventHub::Begin and before the manager exists, so even the first screen a test
    // opens is recorded.
    EventHub::OnViewActive.Add([this](ViewBase* top) { active.push_back(top->ViewName()); });
    hub = &engine::GameObject::CreateRect("Hub");
    auto& templates = engine::GameObject::CreateRect("Templates");
    // The originals hang under an object that is switched off, so they do not show themselves;
    // what the tests see are the copies in the layers.
    templates.SetActive(false);
    // Two normal screens and two pop-ups are needed to show one replacing another of its kind. The
    // menu, photo and message box cover the depths that follow other rules.
    std::vector<ViewConfig> configs = {
        Template<MapView>(templates, ViewDepth::NormalUI),
        Template<DressUpView>(templates, ViewDepth::NormalUI),
        Template<LevelView>(templates, ViewDepth::PopUI),
        Template<StoreView>(templates, ViewDepth::PopUI),
        Template<MenuView>(templates, ViewDepth::MenuUI),
        Template<PhotoView>(templates, ViewDepth::UserDataUI),
        Template<PromptBoxView>(templates, ViewDepth::TipsUI),
    };
    manager = &ViewManager::Create(*hub, configs);
  }
  ~ViewManagerTest() override {
    // The journal is a member of this fixture, so the static pointer to it has to be dropped
    // before it goes.
    Journaled::journal = nullptr;
    ViewManager::Begin();
  }

  template <class T>
  static ViewConfig Template(engine::GameObject& parent, ViewDepth depth) {
    // The object is named after the class, and it is this name that shows up in the layers, the
    // stack and the log.
    engine::GameObject& object = engine::GameObject::CreateRect(engine::TypeName<T>(), &parent);
    object.AddComponent<T>();
    return ViewConfig{object, depth};
  }
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (ViewBase* view : manager->Stack()) names.push_back(view->ViewName());
    return names;
  }
  // TweetId serves only as a visible tag here, which Open writes into the journal.
  static ViewDataPtr Data(std::string tag) {
    auto data = std::make_shared<ViewData>();
    data->TweetId = std::move(tag);
    return data;
  }

  testing::LogCapture log;
  std::vector<std::string> journal;
  std::vector<std::string> active;
  engine::GameObject* hub = nullptr;
  ViewManager* manager = nullptr;
};

TEST_F(ViewManagerTest, LayersAreMadeForEveryDepthAndCopiesLandInTheirLayer) {
  for (ViewDepth depth : kViewDepths) {
    ASSERT_NE(manager->Layer(depth), nullptr);
    EXPECT_EQ(manager->Layer(depth)->name(), DepthName(depth));
    EXPECT_EQ(manager->Layer(depth)->parent(), hub);
  }
  auto* map = manager->OpenView<MapView>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject().name(), "MapView");
  EXPECT_EQ(map->gameObject().parent(), manager->Layer(ViewDepth::NormalUI));
  EXPECT_EQ(map->gameObject().layer(), 5);
  EXPECT_TRUE(map->gameObject().activeSelf());
  EXPECT_EQ(map->GetStatu(), ViewStatu::开启);
  EXPECT_EQ(manager->GetView<MapView>(), map);
  EXPECT_EQ(manager->GetView<StoreView>(), nullptr);
  // Only the call that created it returns the screen.
  manager->OpenView<LevelView>();
  // The map already exists, so the call gives null even though the screen can be had from GetView.
  EXPECT_EQ(manager->OpenView<MapView>(), nullptr);
}

TEST_F(ViewManagerTest, DrawingOrderCountsUpPerDepthAndNeverGoesBack) {
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  manager->CloseView<LevelView>();
  manager->OpenView<StoreView>();
  manager->OpenView<PromptBoxView>();
  manager->OpenView<DressUpView>();
  // Each depth counts from its own start, here 100, 1000 and 2000. The dress-up screen is opened
  // last but gets 101, being the second normal one, and the store gets 1001 because closing the
  // level list did not free its 1000.
  EXPECT_EQ(manager->GetView<MapView>()->sortingOrder(), 100);
  EXPECT_EQ(manager->GetView<DressUpView>()->sortingOrder(), 101);
  EXPECT_EQ(manager->GetView<LevelView>()->sortingOrder(), 1000);
  EXPECT_EQ(manager->GetView<StoreView>()->sortingOrder(), 1001);
  EXPECT_EQ(manager->GetView<PromptBoxView>()->sortingOrder(), 2000);
}

TEST_F(ViewManagerTest, ASecondNormalScreenReplacesTheFirst) {
  manager->OpenView<MapView>();
  // Forgets the map's own opening, so only what the second screen causes is compared.
  active.clear();
  manager->OpenView<DressUpView>();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"DressUpView"});
  EXPECT_EQ(active, std::vector<std::string>{"DressUpView"});
  EXPECT_TRUE(log.Contains("当前无展示NormalUI或弹窗"));
  EXPECT_TRUE(log.Contains("当前显示的UI名字:DressUpView"));
  EXPECT_FALSE(manager->IsViewOpened<MapView>());
  EXPECT_FALSE(manager->GetView<MapView>()->gameObject().activeSelf());
}

TEST_F(ViewManagerTest, PopUpsStackOnANormalScreenAndReplaceEachOther) {
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"MapView", "LevelView"}));
  journal.clear();
  manager->OpenView<StoreView>();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"MapView", "StoreView"}));
  // The new pop-up is set up and opened before the old one closes. The map was open beneath all
  // along, so it is only refreshed and not opened again.
  EXPECT_EQ(journal, (std::vector<std::string>{"StoreView.Init", "StoreView.Open()",
                                               "LevelView.Close", "MapView.FreshView"}));
  EXPECT_EQ(manager->GetCurShowView(), manager->GetView<StoreView>());
  EXPECT_EQ(manager->CurrentView(), manager->GetView<StoreView>());
}

TEST_F(ViewManagerTest, AScreenOpenedOverAPopUpClosesTheScreenUnderIt) {
  // The map's tab pressed in the store over the dress-up screen: the dress-up screen, made later
  // and so drawn in front of the map, must not stay open.
  manager->OpenView<MapView>();
  // Closes the map and gets drawing order 101 against the map's 100, so if it stayed open it would
  // cover the map when that returns.
  manager->OpenView<DressUpView>();
  manager->OpenView<StoreView>();
  manager->OpenView<MapView>();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"MapView"});
  EXPECT_FALSE(manager->IsViewOpened<DressUpView>());
  EXPECT_FALSE(manager->GetView<DressUpView>()->gameObject().activeSelf());
  EXPECT_TRUE(manager->GetView<MapView>()->gameObject().activeSelf());
}

TEST_F(ViewManagerTest, AScreenOpenedOverATipClosesEveryPopUpAndScreenUnderIt) {
  // A reward tip pushed over the task list, then a new screen: the task list, a pop-up made later
  // than the new screen and so drawn in front of it, must not stay open beneath it.
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  // Pushed and not opened, so the level list stays open beneath it and the stack is three deep
  // before the next screen arrives.
  manager->PushView<PromptBoxView>(Data("reward"));
  manager->OpenView<DressUpView>();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"DressUpView"});
  // The list's type is spelled out because the three pointers are of different classes and no
  // common type could be deduced from them.
  for (ViewBase* left :
       std::initializer_list<ViewBase*>{manager->GetView<MapView>(), manager->GetView<LevelView>(),
                                        manager->GetView<PromptBoxView>()}) {
    EXPECT_EQ(left->GetStatu(), ViewStatu::关闭) << left->ViewName();
    EXPECT_FALSE(left->gameObject().activeSelf()) << left->ViewName();
  }
  EXPECT_EQ(active.back(), "DressUpView");
}

TEST_F(ViewManagerTest, ScreensOutsideTheStackChangeNothing) {
  manager->OpenView<MapView>();
  active.clear();
  // A screen of the menu's depth opens without joining the stack, so nothing is closed for it and
  // no change of the top screen is announced.
  manager->OpenView<MenuView>();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"MapView"});
  EXPECT_TRUE(active.empty());
  EXPECT_TRUE(manager->IsViewOpened<MenuView>());
  EXPECT_TRUE(manager->IsViewOpened<MapView>());
}

TEST_F(ViewManagerTest, ClosingAScreenBeneathTheTopRestoresTheTop) {
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  journal.clear();
  manager->CloseView<MapView>();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"LevelView"});
  // The pop-up was open already and is opened once more, this time without data. A screen on the
  // stack must therefore cope with a null Open while it is showing.
  EXPECT_EQ(journal, (std::vector<std::string>{"MapView.Close", "LevelView.Open()"}));
}

TEST_F(ViewManagerTest, RepeatedOpensAndClosesAreRefusedWithTheirLogLines) {
  manager->OpenView<MapView>(Data("a"));
  journal.clear();
  // The second request is turned down as a whole, so the data tagged b never reaches the screen.
  manager->OpenView<MapView>(Data("b"));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Contains("MapView已打开"));

  manager->OpenView<LevelView>();
  manager->OpenView<DressUpView>();  // closes the pop-up and the map
  journal.clear();
  manager->OpenView<MapView>(Data("c"));
  EXPECT_EQ(journal.front(), "MapView.Open(c)");  // created before: opened again, no Init

  // Two refusals with lines of their own: the level list was made and is closed already, while the
  // store below was never made.
  manager->CloseView<LevelView>();
  EXPECT_TRUE(log.Contains("LevelView界面已关闭"));
  manager->CloseView<StoreView>();
  EXPECT_TRUE(log.Contains("StoreView界面没有创建"));
  manager->OpenView<NeverRegistered>();
  manager->PushView<NeverRegistered>();
  EXPECT_TRUE(log.Contains("NeverRegistered界面没有注册"));
  EXPECT_EQ(manager->GetView<NeverRegistered>(), nullptr);
}

// OpenView would have closed pop-ups in the way; PushView adds the new screen on top and leaves
// the rest as it is. Closing it again announces the screen that comes to light.
TEST_F(ViewManagerTest, APushedPopUpLeavesTheOneBeneathOpen) {
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  manager->PushView<PromptBoxView>(Data("x"));
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"MapView", "LevelView", "PromptBoxView"}));
  EXPECT_TRUE(manager->IsViewOpened<LevelView>());
  EXPECT_EQ(active.back(), "PromptBoxView");
  manager->CloseView<PromptBoxView>();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"MapView", "LevelView"}));
  EXPECT_EQ(active.back(), "LevelView");
}

TEST_F(ViewManagerTest, ClosingThePopUpsLeavesTheScreenAndTheTipsBeneath) {
  // The social tab over the store that stands on the online rewards over the map: neither pop-up
  // may stay open in front of the feed.
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  manager->PushView<StoreView>(Data("shop"));
  manager->PushView<PromptBoxView>(Data("tip"));
  // Only the two screens of pop-up depth go, the opened one as well as the pushed one. The message
  // box belongs to the tips, so it stays and now stands directly on the map.
  manager->ClosePopUps();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"MapView", "PromptBoxView"}));
  EXPECT_FALSE(manager->IsViewOpened<LevelView>());
  EXPECT_FALSE(manager->IsViewOpened<StoreView>());
  EXPECT_TRUE(manager->IsViewOpened<MapView>());
}

TEST_F(ViewManagerTest, AScreenStandsOnTheStackOnceAndMovesToTheTop) {
  manager->OpenView<MapView>();
  manager->OpenView<LevelView>();
  manager->OpenView<MapView>();  // the map's tab while the level list shows
  EXPECT_EQ(StackNames(), std::vector<std::string>{"MapView"});
  EXPECT_TRUE(manager->IsViewOpened<MapView>());
  // One close empties the stack, which shows that the map was moved and not entered a second time.
  manager->CloseView<MapView>();
  EXPECT_TRUE(StackNames().empty());
  EXPECT_FALSE(manager->IsViewOpened<MapView>());
  // And it can be opened again.
  manager->OpenView<MapView>();
  EXPECT_TRUE(manager->GetView<MapView>()->gameObject().activeSelf());
  EXPECT_EQ(StackNames(), std::vector<std::string>{"MapView"});
}

TEST_F(ViewManagerTest, UserDataScreensStayAboveAMessageBox) {
  manager->OpenView<PhotoView>();
  // A message box opened in the ordinary way, not pushed, still leaves a user data screen open
  // beneath it.
  manager->OpenView<PromptBoxView>();
  EXPECT_TRUE(manager->IsViewOpened<PhotoView>());
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"PhotoView", "PromptBoxView"}));
}

TEST_F(ViewManagerTest, NoScreenShownIsSaid) {
  // Having nothing to show is an ordinary state: the answer is null with a line in the log, and
  // nothing is thrown.
  EXPECT_EQ(manager->GetCurShowView(), nullptr);
  EXPECT_TRUE(log.Contains("当前无展示界面"));
  EXPECT_EQ(manager->CurrentView(), nullptr);
}

TEST_F(ViewManagerTest, TwoTemplatesOfOneNameAreRefused) {
  auto& a = engine::GameObject::CreateRect("MapView");
  a.AddComponent<MapView>();
  auto& b = engine::GameObject::CreateRect("MapView");
  b.AddComponent<MapView>();
  // The depths differ, so it is the name alone that must be unique. The constructor is called
  // directly, which leaves the fixture's own manager in place.
  EXPECT_THROW(
      ViewManager(*hub, {ViewConfig{a, ViewDepth::NormalUI}, ViewConfig{b, ViewDepth::PopUI}}),
      std::invalid_argument);
}

TEST_F(ViewManagerTest, AScreenCanDropItsListenersAndPopItsPanelOpen) {
  auto* map = manager->OpenView<MapView>();
  // The button is put under a hidden object to show that the clean-up also reaches children that
  // are switched off.
  auto& hidden = engine::GameObject::CreateRect("Hidden", &map->gameObject());
  hidden.SetActive(false);
  auto& button = engine::GameObject::CreateRect("Button", &hidden).AddComponent<engine::Button>();
  auto& toggle =
      engine::GameObject::CreateRect("Toggle", &map->gameObject()).AddComponent<engine::Toggle>();
  int clicks = 0, changes = 0;
  button.onClick.Add([&] { ++clicks; });
  toggle.onValueChanged.Add([&](bool) { ++changes; });
  map->CleanButtonListener();
  map->CleanToggleListener();
  // The events are raised directly and not through a click, so a hidden button cannot pass just
  // because it takes no taps.
  button.onClick.Raise();
  toggle.onValueChanged.Raise(true);
  EXPECT_EQ(clicks + changes, 0);

  // The animation is given no panel to work on, so it has to find this one in the screen's tree,
  // under BG.
  auto& panel = engine::GameObject::CreateRect(
      "Panel", &engine::GameObject::CreateRect("BG", &map->gameObject()));
  map->ShowViewOpenByScaleAnim();
  // The panel is at zero as soon as the call returns, so it is not seen at full size first, and it
  // has grown back to exactly 1 within 0.6 seconds.
  EXPECT_EQ(panel.transform().localScale().x, 0);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
}

}  // namespace
}  // namespace hemline::game
