/*
 * Drives scene objects through a running engine and checks what they do. The fixture supplies the
 * engine and a journal: hooks append lines such as "a.update", Frame() moves time on by one step,
 * and the tests then compare the whole journal, so a missing, extra or misplaced hook fails.
 * Destroying an object and loading a scene from inside a frame take effect at the end of that
 * frame, which is why many tests check once before Frame() and again after it. The last test makes
 * its own engine and checks rectangle layout by exact numbers.
 */
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

// Writes each hook it receives into a journal, tagged with its object's name.
class HookRecorder : public Component {
 public:
  // The journal is borrowed and has to outlive the component. With the default null, Note() writes
  // nothing.
  explicit HookRecorder(Journal* journal = nullptr) : journal_(journal) {}
  Journal* journal_;

 protected:
  void Note(const char* hook) {
    if (journal_) journal_->Add(name() + "." + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Carries no data or hooks, so a search or a handle can be tested by the component's identity
// alone.
class Marker : public Component {};

using GameObjectTest = EngineTest;
using Lines = std::vector<std::string>;

// Start runs once in a life: switching the object off and on again repeats disable and enable, and
// the next frame goes straight to update.
TEST_F(GameObjectTest, HooksRunInOrderOverALife) {
  Journal& journal = journal_;
  GameObject& object = GameObject::Create("a");
  object.AddComponent<HookRecorder>(&journal);
  Frame();
  object.SetActive(false);
  object.SetActive(true);
  Frame();
  // Destroy() only marks the object here. The next frame still gives it update and late update,
  // and disable and destroy follow at the end of that frame.
  Destroy(object);
  journal.Add("-- destroyed, frame goes on");
  Frame();
  EXPECT_EQ(journal.lines,
            (Lines{"a.create", "a.enable", "a.start", "a.update", "a.late", "a.disable", "a.enable",
                   "a.update", "a.late", "-- destroyed, frame goes on", "a.update", "a.late",
                   "a.disable", "a.destroy"}));
}

TEST_F(GameObjectTest, InactiveObjectsWaitForTheirFirstActivation) {
  Journal& journal = journal_;
  GameObject& parent = GameObject::Create("p");
  // The parent is inactive before the child exists, so the child's create hook is held back
  // although its own flag, activeSelf(), is true.
  parent.SetActive(false);
  GameObject& child = GameObject::Create("c", &parent);
  child.AddComponent<HookRecorder>(&journal);
  Frame();
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  // Create and enable run inside SetActive() itself, with no frame needed. Start is absent because
  // it waits for the next frame.
  EXPECT_EQ(journal.lines, (Lines{"c.create", "c.enable"}));
}

TEST_F(GameObjectTest, DisablingAComponentSkipsItsUpdates) {
  Journal& journal = journal_;
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<HookRecorder>(&journal);
  // AddComponent() has already run create and enable by now, so disabling adds a disable line. The
  // frame then adds nothing, not even start.
  recorder.SetEnabled(false);
  Frame();
  EXPECT_EQ(journal.lines, (Lines{"a.create", "a.enable", "a.disable"}));
}

TEST_F(GameObjectTest, HandlesGoEmptyAtTheEndOfTheFrame) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent);
  // Handles to the child, its component and its transform are all taken, since destroying the
  // parent must empty each of them, not just a handle to the parent.
  Handle<GameObject> child_handle = child;
  Handle<Marker> marker = child.AddComponent<Marker>();
  Handle<Transform> transform = child.transform();
  Destroy(parent);
  // The objects still exist until the frame ends, so the plain reference to parent may be used on
  // the next line but not after Frame().
  EXPECT_TRUE(child_handle);
  EXPECT_TRUE(parent.isDestroying());
  Frame();
  EXPECT_FALSE(child_handle);
  EXPECT_FALSE(marker);
  EXPECT_FALSE(transform);
  EXPECT_EQ(marker.Get(), nullptr);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsItsObject) {
  GameObject& object = GameObject::Create("a");
  Handle<Marker> marker = object.AddComponent<Marker>();
  Destroy(*marker);
  Frame();
  EXPECT_FALSE(marker);
  EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
  // The one component left is the object's Transform, which counts as a component like the others.
  EXPECT_EQ(object.componentCount(), 1u);
}

TEST_F(GameObjectTest, FindsChildrenByNameAndPath) {
  GameObject& root = GameObject::Create("root");
  GameObject& panel = GameObject::Create("panel", &root);
  GameObject& icon = GameObject::Create("icon", &panel);
  // An inactive object separates the two searches: Find() on an ancestor still returns it, while
  // Scenes::FindObject() does not.
  icon.SetActive(false);
  EXPECT_EQ(root.Find("panel"), &panel);
  EXPECT_EQ(root.Find("panel/icon"), &icon);
  // A name is matched against direct children only, so a grandchild needs its path, "panel/icon".
  EXPECT_EQ(root.Find("icon"), nullptr);
  EXPECT_EQ(root.Find("panel/none"), nullptr);
  EXPECT_EQ(root.Find(""), nullptr);
  EXPECT_EQ(Scenes::FindObject("root/panel"), &panel);
  EXPECT_EQ(Scenes::FindObject("root/panel/icon"), nullptr);  // inactive
}

TEST_F(GameObjectTest, ComponentSearchesFollowTheTree) {
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root);
  GameObject& b = GameObject::Create("b", &root);
  GameObject& deep = GameObject::Create("deep", &a);
  // The inactive match sits on the earlier sibling. A search that failed to skip it would return
  // it first, so getting "shown" proves the skip.
  auto& hidden = a.AddComponent<Marker>();
  auto& shown = b.AddComponent<Marker>();
  a.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &shown);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &hidden);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&hidden, &shown}));
  // The upward search returns a match on an inactive object without being asked to include those.
  EXPECT_EQ(deep.GetComponentInParent<Marker>(), &hidden);
  // Going up from the root never looks at its children, where both markers are.
  EXPECT_EQ(root.GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponent<Transform>(), &root.transform());
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root);
  GameObject& b = GameObject::Create("b", &root);
  GameObject& c = GameObject::Create("c", &root);
  // The order goes from a, b, c to c, a, b here, and to c, b, a once a is made last.
  c.SetAsFirstSibling();
  EXPECT_EQ(&root.GetChild(0), &c);
  EXPECT_EQ(a.siblingIndex(), 1);
  a.SetAsLastSibling();
  EXPECT_EQ(&root.GetChild(1), &b);
  EXPECT_EQ(&root.GetChild(2), &a);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacement) {
  GameObject& left = GameObject::Create("left");
  left.transform().SetLocalPosition({10, 0, 0});
  left.transform().SetLocalScale({2, 2, 1});
  GameObject& right = GameObject::Create("right");
  right.transform().SetLocalPosition({-5, 3, 0});
  GameObject& moved = GameObject::Create("moved", &left);
  moved.transform().SetLocalPosition({1, 1, 0});
  // By default the world placement is kept. Under left, local (1, 1) is 10 + 2 * 1 = 12 across and
  // 0 + 2 * 1 = 2 up. Under right, at (-5, 3), that becomes local (17, -1), with the scale of 2
  // now the object's own.
  moved.SetParent(&right);
  EXPECT_NEAR(moved.transform().position().x, 12, 1e-4);
  EXPECT_NEAR(moved.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(moved.transform().lossyScale().x, 2, 1e-4);
  // With false the local values are kept instead, so 17 stays 17 and the object moves in the
  // world.
  moved.SetParent(&left, false);
  EXPECT_NEAR(moved.transform().localPosition().x, 17, 1e-4);
  left.SetParent(&moved);  // its own descendant: refused
  EXPECT_EQ(left.parent(), nullptr);
}

TEST_F(GameObjectTest, ScenesReplaceTheirObjectsButKeepTheKeptOnes) {
  Scenes::Register("Game", [](Scene&) { GameObject::Create("board"); });
  Handle<GameObject> menu = GameObject::Create("menu");
  Handle<GameObject> hub = GameObject::Create("hub");
  Scenes::KeepAcrossScenes(*hub);
  Scenes::Load("Game");
  // Load() was called outside a frame, so the old scene is already gone without a call to Frame().
  EXPECT_FALSE(menu);
  EXPECT_TRUE(hub);
  EXPECT_EQ(Scenes::ActiveName(), "Game");
  ASSERT_NE(Scenes::FindObject("board"), nullptr);
  // Asked for during a frame, the load waits for the frame's end.
  Scenes::Register("Boot", [](Scene&) {});
  class Loader : public Component {
    void OnUpdate() override { Scenes::Load("Boot"); }
  };
  Scenes::FindObject("board")->AddComponent<Loader>();
  Frame();
  EXPECT_EQ(Scenes::ActiveName(), "Boot");
  EXPECT_TRUE(hub);
}

TEST_F(GameObjectTest, ALoadingScreenCanWatchASceneLoad) {
  Scenes::Register("Game", [](Scene&) { GameObject::Create("hub"); });
  // The load advances with the frames: the first leaves it part way, with progress above zero, and
  // the second finishes it. The new scene's objects cannot be found before that.
  auto load = Scenes::LoadAsync("Game");
  EXPECT_FALSE(load->done);
  Frame();
  EXPECT_FALSE(load->done);
  EXPECT_GT(load->progress, 0);
  EXPECT_EQ(Scenes::FindObject("hub"), nullptr);
  Frame();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Scenes::ActiveName(), "Game");
  EXPECT_NE(Scenes::FindObject("hub"), nullptr);
}

TEST_F(GameObjectTest, ALaunchEndsEveryObjectWithItsHooks) {
  Journal& journal = journal_;
  Handle<GameObject> kept;
  {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<HookRecorder>(&journal);
    kept = object;
    // Ending the engine destroys its objects at once. No frame has run, so there is no start line,
    // yet disable and destroy still come. The reference dies with this scope; the handle outlives
    // it to be tested below.
    engine_.reset();
  }
  EXPECT_EQ(journal.lines, (Lines{"a.create", "a.enable", "a.disable", "a.destroy"}));
  Engine again;  // a second launch in the same process starts empty
  EXPECT_FALSE(kept);
  EXPECT_EQ(Scenes::Active().rootCount(), 0u);
}

TEST(RectTransform, PlacesAgainstItsParent) {
  Engine engine;
  GameObject& screen = GameObject::CreateRect("screen");
  screen.rectTransform()->SetSizeDelta({1080, 1920});
  // The pivot is at the centre, so the screen spans 0 to 1080 across and 0 to 1920 up.
  screen.rectTransform()->SetAnchoredPosition({540, 960});
  GameObject& bar = GameObject::CreateRect("bar", &screen);
  RectTransform& rect = *bar.rectTransform();
  // Stretched along the top edge, 200 high, pivot on its top edge.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  // Across, the anchors are apart, so the delta is added to their span: 1080 - 40 = 1040. Upwards
  // they coincide, so 200 is the height itself.
  rect.SetSizeDelta({-40, 200});
  rect.SetAnchoredPosition({0, -10});
  EXPECT_EQ(rect.size(), glm::vec2(1040, 200));
  // The rectangle is measured from the pivot: -0.5 * 1040 = -520 and -1 * 200 = -200.
  EXPECT_EQ(rect.rect(), (Rect{-520, -200, 1040, 200}));
  // The top edge lies 960 above the screen's centre, and the offset of -10 gives 950. In the world
  // the bar's top is at 960 + 950 = 1910 and its bottom at 1710.
  EXPECT_EQ(rect.localPosition(), glm::vec3(0, 950, 0));
  EXPECT_EQ(rect.WorldRect(), (Rect{20, 1710, 1040, 200}));
  EXPECT_TRUE(rect.ContainsScreenPoint({540, 1800}));
  EXPECT_FALSE(rect.ContainsScreenPoint({540, 1700}));
  rect.SetLocalPosition({10, 900, 0});
  // Setting the local position works back to the anchored one: 900 - 960 = -60.
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(10, -60));
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, 500);
  // The delta makes up the difference to the anchors' span: 500 - 1080 = -580.
  EXPECT_EQ(rect.sizeDelta().x, -580);

  // World placement follows every change above it, however it was made.
  rect.SetAnchoredPosition({0, 0});
  EXPECT_EQ(rect.WorldRect().max().y, 1920);
  screen.rectTransform()->SetSizeDelta({1080, 1000});  // the bar's anchors follow the top edge
  // The screen keeps its centre at 960 and is now 1000 high, so its top edge is at 960 + 500 =
  // 1460.
  EXPECT_EQ(rect.WorldRect().max().y, 1460);
  screen.transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(rect.WorldRect().width, 1000);
  GameObject& holder = GameObject::CreateRect("holder");
  holder.transform().SetPosition({10, 0, 0});
  screen.SetParent(&holder, false);
  EXPECT_EQ(screen.transform().position().x, 550);
}

}  // namespace
}  // namespace hemline::engine::testing
