#include "engine/ui/ui_walker.h"

#include <algorithm>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/camera.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_fixture.h"

namespace hemline::engine {
namespace {

class UiWalkerTest : public testing::UiTest {
 protected:
  GameObject* HitAt(glm::vec2 point) {
    UiWalker::Update();
    return engine_->input().Raycast(point);
  }
  render::DrawList Draw() {
    render::DrawList list;
    UiWalker::Draw(list);
    return list;
  }
};

TEST_F(UiWalkerTest, CanvasesDrawBySortOrderAndTheTopOneTakesTheHit) {
  GameObject& over = GameObject::CreateRect("over");
  over.AddComponent<Canvas>().SetSortingOrder(10);
  over.AddComponent<CanvasScaler>();
  Image& top = Panel("top", over, {0, 0, 200, 200});
  Image& under = Panel("under", canvas_, {0, 0, 200, 200});  // later in the tree, lower order
  under.SetColor({1, 0, 0, 1});
  const render::DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].colour, render::Premultiplied(1, 0, 0));  // under first
  EXPECT_GT(top.DrawOrder(), under.DrawOrder());
  EXPECT_EQ(HitAt({100, 100}), &top.gameObject());
}

TEST_F(UiWalkerTest, ANestedCanvasDrawsWithItsParentUnlessItOverridesSorting) {
  canvas_.GetComponent<Canvas>()->SetSortingOrder(100);
  GameObject& middle = GameObject::CreateRect("middle");
  middle.AddComponent<Canvas>().SetSortingOrder(200);
  middle.AddComponent<CanvasScaler>();
  Image& between = Panel("between", middle, {0, 0, 100, 100});
  GameObject& popup = Box("popup", canvas_, {0, 0, 100, 100});
  Canvas& nested = popup.AddComponent<Canvas>();
  Image& inside = Panel("inside", popup, {0, 0, 100, 100});
  Draw();
  EXPECT_LT(inside.DrawOrder(), between.DrawOrder());  // part of the canvas at 100
  nested.SetOverrideSorting(true);
  nested.SetSortingOrder(300);
  Draw();
  EXPECT_GT(inside.DrawOrder(), between.DrawOrder());  // its own place, above 200
  EXPECT_EQ(HitAt({50, 50}), &inside.gameObject());
}

TEST_F(UiWalkerTest, LeavesOutHiddenTransparentAndClippedGraphics) {
  Panel("shown", canvas_, {0, 0, 100, 100});
  Panel("hidden", canvas_, {0, 0, 100, 100}).gameObject().SetActive(false);
  Image& clear = Panel("clear", canvas_, {0, 0, 100, 100});
  clear.SetAlpha(0);
  GameObject& window = Box("window", canvas_, {500, 500, 100, 100});
  window.AddComponent<RectMask2D>();
  Image& outside = Panel("outside", window, {200, 0, 50, 50});
  Draw();
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 1);
  // A clear graphic still catches touches (an invisible blocker); a clipped one does not.
  EXPECT_EQ(HitAt({50, 50}), &clear.gameObject());
  EXPECT_FALSE(outside.IsHitTarget());
  EXPECT_EQ(HitAt({725, 525}), nullptr);
}

TEST_F(UiWalkerTest, NestedMasksLimitHitsToWhereBothLetThrough) {
  GameObject& outer = Box("outer", canvas_, {0, 0, 400, 400});
  outer.AddComponent<RectMask2D>();
  Image& inner = Panel("inner", outer, {200, 200, 400, 400});
  inner.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
  Image& content = Panel("content", inner.gameObject(), {-200, -200, 1000, 1000});
  EXPECT_EQ(HitAt({300, 300}), &content.gameObject());
  EXPECT_NE(HitAt({100, 100}), &content.gameObject());  // outside the inner mask
  EXPECT_EQ(HitAt({500, 500}), nullptr);                // outside the outer one
  const render::DrawList list = Draw();
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 1);  // the mask's own graphic stays unseen
  int writes = 0;
  for (const render::DrawCommand& command : list.commands()) {
    if (command.state.stencil.op == render::StencilOp::kWriteMask) ++writes;
    if (command.state.stencil.op == render::StencilOp::kTest) {
      EXPECT_EQ(command.state.stencil.depth, 2);
    }
  }
  EXPECT_EQ(writes, 2);
}

TEST_F(UiWalkerTest, ARowScrolledOutOfItsListWritesNoStencil) {
  // A list (one mask) of rows that each clip their own picture (a second mask): only the row in
  // view writes and erases its clip; the one below the fold costs nothing.
  GameObject& list = Box("list", canvas_, {0, 0, 400, 400});
  list.AddComponent<RectMask2D>();
  for (const float y : {100.f, -600.f}) {
    GameObject& row = Box("row", list, {0, y, 400, 200});
    row.AddComponent<RectMask2D>();
    Panel("picture", row, {0, -100, 400, 400});
  }
  const render::DrawList drawn = Draw();
  int writes = 0, erases = 0;
  for (const render::DrawCommand& command : drawn.commands()) {
    if (command.state.stencil.op == render::StencilOp::kWriteMask) ++writes;
    if (command.state.stencil.op == render::StencilOp::kEraseMask) ++erases;
  }
  EXPECT_EQ(writes, 2);  // the list and the row in view
  EXPECT_EQ(erases, 2);
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 1);
}

TEST_F(UiWalkerTest, CanvasGroupsFadeAndLetTouchesThroughTheirSubtree) {
  Image& back = Panel("back", canvas_, {0, 0, 300, 300});
  GameObject& panel = Box("panel", canvas_, {0, 0, 300, 300});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  Image& front = Panel("front", panel, {0, 0, 300, 300});
  group.SetAlpha(0.5f);
  const render::DrawList list = Draw();
  EXPECT_EQ(list.vertices().back().colour.a, 128);
  EXPECT_EQ(HitAt({10, 10}), &front.gameObject());
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({10, 10}), &back.gameObject());
  // Interaction off: a button under the group takes the hit but does not respond.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  Button& button = front.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Tap({10, 10});
  EXPECT_EQ(clicks, 0);
  group.SetInteractable(true);
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiWalkerTest, AControlFollowsTheGroupsAboveItAsTheTreeChanges) {
  GameObject& locked = Box("locked", canvas_, {0, 0, 300, 300});
  locked.AddComponent<CanvasGroup>().SetInteractable(false);
  GameObject& open = Box("open", canvas_, {0, 0, 300, 300});
  Button& button = Panel("button", open, {0, 0, 100, 100}).gameObject().AddComponent<Button>();
  ASSERT_TRUE(button.IsInteractable());  // asked once, so the groups above are known

  button.gameObject().SetParent(&locked);
  EXPECT_FALSE(button.IsInteractable()) << "moved under a locked panel";
  button.gameObject().SetParent(&open);
  EXPECT_TRUE(button.IsInteractable()) << "moved back out";

  open.SetParent(&locked);  // a parent further up moves, the button itself stays put
  EXPECT_FALSE(button.IsInteractable()) << "its panel moved under a locked one";
  open.SetParent(&canvas_);
  EXPECT_TRUE(button.IsInteractable());

  CanvasGroup& added = canvas_.AddComponent<CanvasGroup>();
  added.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable()) << "a group added at the top";
  added.SetEnabled(false);
  EXPECT_TRUE(button.IsInteractable()) << "that group switched off";
  added.SetEnabled(true);
  Destroy(added);
  Frame();
  EXPECT_TRUE(button.IsInteractable()) << "that group removed";
}

TEST_F(UiWalkerTest, KeepsMeshesWhenNothingChanges) {
  for (int i = 0; i < 10; ++i) Panel("tile", canvas_, {i * 50.0f, 0, 40, 40});
  Draw();
  EXPECT_EQ(UiWalker::LastStats().meshes_rebuilt, 10);
  Draw();
  EXPECT_EQ(UiWalker::LastStats().meshes_rebuilt, 0);
  EXPECT_EQ(UiWalker::LastStats().meshes_placed, 0);
  canvas_.GetChild(3).rectTransform()->SetAnchoredPosition({0, 500});  // moved, same shape
  canvas_.GetChild(4).GetComponent<Image>()->SetColor({0, 1, 0, 1});   // same place, new colour
  Draw();
  EXPECT_EQ(UiWalker::LastStats().meshes_rebuilt, 1);
  EXPECT_EQ(UiWalker::LastStats().meshes_placed, 2);
}

TEST_F(UiWalkerTest, TapTargetsListControlsWithAPointThatReachesThem) {
  Image& open = Panel("open", canvas_, {0, 0, 200, 100});
  open.gameObject().AddComponent<Button>();
  Image& covered = Panel("covered", canvas_, {500, 500, 100, 100});
  covered.gameObject().AddComponent<Button>();
  Panel("cover", canvas_, {480, 480, 200, 200});
  Image& half = Panel("half", canvas_, {0, 800, 200, 100});
  half.gameObject().AddComponent<Button>();
  Panel("half cover", canvas_, {0, 800, 100, 100});
  Image& off = Panel("off", canvas_, {0, 1200, 200, 100});
  off.gameObject().AddComponent<Button>().SetInteractable(false);
  UiWalker::Update();
  const std::vector<TapTarget> targets = UiWalker::ListTapTargets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].control.Get(), &open.gameObject());
  EXPECT_EQ(targets[1].control.Get(), &half.gameObject());
  EXPECT_GT(targets[1].point.x, 100);  // found on the uncovered half
  EXPECT_EQ(engine_->input().Raycast(targets[1].point), &half.gameObject());
}

// A card that plays when tapped anywhere: a click handler of its own, no button.
class TappableCard : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent&) override {}
};

TEST_F(UiWalkerTest, TapTargetsListPlainClickHandlersToo) {
  Image& card = Panel("card", canvas_, {0, 0, 300, 200});
  card.gameObject().AddComponent<TappableCard>();
  Image& hidden = Panel("hidden card", canvas_, {500, 500, 100, 100});
  hidden.gameObject().AddComponent<TappableCard>();
  Panel("cover", canvas_, {480, 480, 200, 200});
  UiWalker::Update();
  const std::vector<TapTarget> targets = UiWalker::ListTapTargets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].control.Get(), &card.gameObject());
}

TEST_F(UiWalkerTest, AButtonShowsItsPressAndClicksOnRelease) {
  Image& face = Panel("button", canvas_, {0, 0, 200, 100});
  Button& button = face.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  UiWalker::Update();
  engine_->input().PointerDown(0, {100, 50});
  RunFor(0.3);
  EXPECT_EQ(face.tint(), Selectable::kPressedTint);
  EXPECT_LT(face.transform().localScale().x, 1);
  engine_->input().PointerUp(0, {100, 50});
  RunFor(0.3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(face.tint(), Color::White());
  EXPECT_FLOAT_EQ(face.transform().localScale().x, 1);
  // Switched off while held down, it comes back at rest.
  engine_->input().PointerDown(0, {100, 50});
  RunFor(0.3);
  face.gameObject().SetActive(false);
  engine_->input().PointerUp(0, {100, 50});
  Frame();
  face.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(face.transform().localScale().x, 1);
  EXPECT_EQ(face.tint(), Color::White());
}

TEST_F(UiWalkerTest, EachGraphicsMaterialReachesItsDrawCommand) {
  Panel("plain", canvas_, {0, 0, 100, 100});
  Image& recoloured = Panel("recoloured", canvas_, {200, 0, 100, 100});
  recoloured.material().SetFloat(render::Shader::kHuePosition, 0.5f);
  recoloured.material().SetFloat(render::Shader::kValuePosition, 0.8f);
  recoloured.material().EnableKeyword(render::Shader::kShineKeyword);
  const render::DrawList list = Draw();
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(list.commands()[0].state.material, render::MaterialState{});
  const render::MaterialState& state = list.commands()[1].state.material;
  EXPECT_FLOAT_EQ(state.hue, 0.5f);
  EXPECT_FLOAT_EQ(state.value, 0.8f);
  EXPECT_TRUE(state.shine);
}

TEST_F(UiWalkerTest, AnOpaqueBackdropOverTheWholeScreenHidesWhatIsDrawnBeneathIt) {
  Panel("map", canvas_, {0, 0, 200, 200}).SetColor({1, 0, 0, 1});
  Image& backdrop = Panel("backdrop", canvas_, {0, 0, 1080, 1920});
  Panel("button", canvas_, {0, 0, 50, 50});
  render::DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 8u);  // the backdrop and the button
  EXPECT_EQ(list.vertices()[0].position, glm::vec2(0, 0));
  EXPECT_EQ(list.vertices()[2].position, glm::vec2(1080, 1920));
  EXPECT_TRUE(list.commands()[0].state.opaque);
  // The map still takes part in the walk; only its pixels are saved.
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 3);

  // Faded ever so little, the backdrop lets the map through again.
  backdrop.SetAlpha(0.99f);
  list = Draw();
  EXPECT_EQ(list.vertices().size(), 12u);
  ASSERT_EQ(list.commands().size(), 1u);  // plain panels, all blended: one draw call
  EXPECT_FALSE(list.commands()[0].state.opaque);
}

// A mask the size of the screen cuts nothing away, so it is left out, and the opaque picture it
// holds hides the screens beneath as it would outside any mask. A smaller one still clips.
TEST_F(UiWalkerTest, AMaskAsLargeAsTheScreenLetsTheOpaquePictureInsideHideWhatIsBeneath) {
  Panel("map", canvas_, {0, 0, 200, 200}).SetColor({1, 0, 0, 1});
  GameObject& frame = Box("frame", canvas_, {0, 0, 1080, 1920});
  frame.AddComponent<RectMask2D>();
  Panel("picture", frame, {0, 0, 1080, 1920});
  render::DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 4u);  // the picture alone: no map, no mask
  EXPECT_TRUE(list.commands()[0].state.opaque);

  frame.rectTransform()->SetSizeDelta({1000, 1920});
  list = Draw();
  EXPECT_GT(list.vertices().size(), 8u);  // the map, the mask's quad and the picture
  EXPECT_TRUE(std::any_of(list.commands().begin(), list.commands().end(), [](const auto& command) {
    return command.state.stencil.op != render::StencilOp::kNone;
  }));
}

TEST_F(UiWalkerTest, AnOpaqueCardCutsAwayTheMiddleOfWhatIsBeneathIt) {
  Panel("shade", canvas_, {0, 0, 800, 800}).SetColor({0, 0, 0, 0.5f});
  Image& card = Panel("card", canvas_, {100, 100, 600, 600});
  render::DrawList list = Draw();
  // The shade is drawn as the four strips around the card.
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(list.commands()[0].index_count, 24u);

  // Turned, or faded, the card hides nothing.
  card.transform().SetLocalEulerAngles({0, 0, 10});
  list = Draw();
  EXPECT_EQ(list.commands()[0].index_count, 6u);
  card.transform().SetLocalEulerAngles({0, 0, 0});
  card.SetAlpha(0.9f);
  list = Draw();
  EXPECT_EQ(list.commands()[0].index_count, 12u);  // both, blended in one draw call
}

TEST_F(UiWalkerTest, WorldSpaceCanvasesDrawInTheWorldPassAndTakeTapsThroughTheCamera) {
  GameObject& eye = GameObject::Create("camera");
  eye.SetTag(Camera::kMainTag);
  eye.AddComponent<Camera>();
  eye.transform().SetLocalPosition({10, 0, 0});
  GameObject& flag = GameObject::CreateRect("flag");
  flag.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::kWorldSpace);
  flag.rectTransform()->SetSizeDelta({0.4f, 0.2f});
  flag.rectTransform()->SetAnchoredPosition({10.5f, 0});
  Image& label = flag.AddComponent<Image>();
  const render::DrawList list = Draw();
  ASSERT_EQ(list.passes().size(), 1u);  // the screen canvas is empty
  EXPECT_EQ(list.passes()[0].projection, render::WorldProjection({10, 0}));
  EXPECT_FLOAT_EQ(list.vertices()[0].position.x, 10.3f);
  // Half a unit right of the camera's centre is a quarter of the screen's height to the right.
  EXPECT_EQ(HitAt({540 + 480, 960}), &label.gameObject());
  EXPECT_EQ(HitAt({540, 960}), nullptr);
}

TEST_F(UiWalkerTest, AScreenCanvasHeldByPlainObjectsStillCoversTheScreen) {
  // Screens are copied under plain layer objects, which have no rectangle to stretch over.
  GameObject& layers = GameObject::Create("layers");
  layers.transform().SetLocalPosition({30, 40, 0});
  GameObject& view = GameObject::CreateRect("view", &layers);
  view.AddComponent<Canvas>();
  view.AddComponent<CanvasScaler>();
  GameObject& backdrop = GameObject::CreateRect("backdrop", &view);
  backdrop.rectTransform()->SetAnchors({0, 0}, {1, 1});
  backdrop.rectTransform()->SetSizeDelta({0, 0});
  backdrop.AddComponent<Image>();
  UiWalker::Update();
  EXPECT_EQ(backdrop.rectTransform()->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace hemline::engine
