/*
 * Feeds raw pointer calls to the input dispatcher and checks which objects hear them. Boxes with a
 * fixed screen rectangle and draw order stand in for drawn widgets, while 2D colliders are reached
 * through the main camera. The handlers write to the fixture's journal, so both the receiver and
 * the order of events are compared. Most tests run a frame after sending input and read the result
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/input/collider_2d.h"
#include "engine/input/hit_target.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

// A drawn box that takes hits.
class Box : public Component, public HitTarget {
 public:
  // Set by the test and returned as it is, so the object's transform has no effect on where the
  // box is hit.
  Rect rect;
  std::int64_t order = 0;
  bool hits = true;
  Rect ScreenRect() const override { return rect; }
  bool IsHitTarget() const override { return hits; }
  std::int64_t DrawOrder() const override { return order; }
};

// Notes every pointer event it handles, tagged with its object's name.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  // Listen() sets this straight after adding the component. The handlers use it unchecked, so it
  // must be set before the first event arrives.
  Journal* journal = nullptr;
  void OnPointerDown(PointerEvent&) override { journal->Add(name() + " down"); }
  void OnPointerUp(PointerEvent&) override { journal->Add(name() + " up"); }
  void OnPointerClick(PointerEvent&) override { journal->Add(name() + " click"); }
};

class Scroller : public Component,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
 public:
  Journal* journal = nullptr;
  // The sum of all drag deltas, which shows whether any part of the movement was lost.
  glm::vec2 moved{0};
  void OnBeginDrag(PointerEvent&) override { journal->Add(name() + " begin drag"); }
  void OnDrag(PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(PointerEvent&) override { journal->Add(name() + " end drag"); }
  void OnScroll(PointerEvent& event) override {
    journal->Add(name() + " scroll " + std::to_string(static_cast<int>(event.scroll.y)));
  }
};

class InputTest : public EngineTest {
 protected:
  InputDispatcher& input() { return engine_->input(); }
  GameObject& AddBox(const char* name, GameObject* parent, Rect rect, std::int64_t order) {
    GameObject& object = GameObject::Create(name, parent);
    auto& box = object.AddComponent<Box>();
    box.rect = rect;
    box.order = order;
    return object;
  }
  // Works for any component with a journal field, here Recorder and Scroller.
  template <class T>
  T& Listen(GameObject& object) {
    auto& handler = object.AddComponent<T>();
    handler.journal = &journal_;
    return handler;
  }
  // The frame between press and release makes them land in separate frames, as a real tap usually
  // does.
  void Tap(glm::vec2 at) {
    input().PointerDown(0, at);
    Frame();
    input().PointerUp(0, at);
    Frame();
  }
};

using Lines = std::vector<std::string>;

TEST_F(InputTest, TheTopMostHitBubblesToTheNearestHandler) {
  GameObject& screen = AddBox("screen", nullptr, {0, 0, 1080, 1920}, 100);
  Listen<Recorder>(screen);
  // The button has no box of its own and can only hear a tap that bubbles up from the label.
  GameObject& button = GameObject::Create("button", &screen);
  Listen<Recorder>(button);
  GameObject& label = AddBox("label", &button, {100, 100, 200, 80}, 105);
  AddBox("popup", nullptr, {500, 500, 300, 300}, 1000);  // on top, but with no handler
  GameObject& hidden = AddBox("glass", nullptr, {0, 0, 1080, 1920}, 5000);
  // The glass has the highest order and covers everything, so if this flag were ignored it would
  // take each tap below.
  hidden.GetComponent<Box>()->hits = false;

  Tap({150, 120});
  EXPECT_EQ(journal_.lines, (Lines{"button down", "button up", "button click"}));
  // Raycast() returns the object that was hit, not the one that handles the event.
  EXPECT_EQ(input().Raycast({150, 120}), &label);
  journal_.lines.clear();
  Tap({600, 600});  // the pop-up swallows the tap: nothing below hears it
  EXPECT_TRUE(journal_.lines.empty());
  // This point is right of the pop-up, which ends at 800, and off the label, so the screen's own
  // box is hit.
  Tap({900, 1800});
  EXPECT_EQ(journal_.lines, (Lines{"screen down", "screen up", "screen click"}));
}

TEST_F(InputTest, ReleasingElsewhereOrDraggingCancelsTheClick) {
  GameObject& list = AddBox("list", nullptr, {0, 0, 1080, 1000}, 100);
  auto& scroller = Listen<Scroller>(list);
  GameObject& cell = AddBox("cell", &list, {0, 0, 1080, 200}, 101);
  Listen<Recorder>(cell);

  input().PointerDown(0, {500, 100});
  input().PointerMove(0, {500, 110});  // a small wobble is still a tap
  input().PointerUp(0, {500, 110});
  Frame();
  EXPECT_EQ(journal_.lines, (Lines{"cell down", "cell up", "cell click"}));

  journal_.lines.clear();
  input().PointerDown(0, {500, 100});
  Frame();
  // A move of 60 starts a drag where the move of 10 above did not. The cell has no drag handler,
  // so the drag goes to the list, its parent.
  input().PointerMove(0, {500, 160});
  Frame();
  input().PointerMove(0, {500, 400});
  input().PointerUp(0, {500, 400});
  Frame();
  // The cell still hears the release, but the drag has cancelled its click.
  EXPECT_EQ(journal_.lines, (Lines{"cell down", "list begin drag", "cell up", "list end drag"}));
  // The whole way from 100 to 400 is counted, including the first 60 that started the drag.
  EXPECT_EQ(scroller.moved, glm::vec2(0, 300));

  journal_.lines.clear();
  input().PointerDown(0, {500, 100});
  input().PointerUp(0, {500, 900});  // released off the cell, on the list
  input().Scroll({500, 500}, {0, -120});
  Frame();
  // The release goes to the cell that took the press, though the pointer is over the list by then,
  // and no click follows. The scroll at y 500 is below the cell's range of 0 to 200, so the list
  // gets it.
  EXPECT_EQ(journal_.lines, (Lines{"cell down", "cell up", "list scroll -120"}));
}

TEST_F(InputTest, WorldCollidersAreHitThroughTheMainCamera) {
  GameObject& eye = GameObject::Create("camera");
  // Camera::Main() finds the camera by this tag, and world hits depend on it.
  eye.SetTag(Camera::kMainTag);
  eye.transform().SetPosition({3, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  GameObject& city = GameObject::Create("7");
  city.transform().SetPosition({3.5f, 0.5f, 0});
  city.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  Listen<Recorder>(city);
  GameObject& play = GameObject::Create("play");
  play.transform().SetPosition({2, -0.5f, 0});
  play.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.2f});
  Listen<Recorder>(play);

  glm::vec3 at = camera.WorldToScreenPoint({3.5f, 0.5f, 0});
  // One world unit from the view's centre to its top edge is 960 pixels. The city is 0.5 right of
  // and above the camera, so it lands at (1020, 1440).
  EXPECT_NEAR(at.x, 540 + 0.5f * 960, 1e-3);
  EXPECT_NEAR(at.y, 960 + 0.5f * 960, 1e-3);
  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_NEAR(camera.WorldToViewportPoint({3, 1, 0}).y, 1, 1e-6);
  Tap(glm::vec2(at));
  // The box spans 1.8 to 2.2 across and -0.6 to -0.4 up, so this point is inside near a corner,
  // while 2.3 in the next tap is past the right edge.
  Tap(glm::vec2(camera.WorldToScreenPoint({2.15f, -0.45f, 0})));
  Tap(glm::vec2(camera.WorldToScreenPoint({2.3f, -0.5f, 0})));  // just outside the box
  EXPECT_EQ(journal_.lines,
            (Lines{"7 down", "7 up", "7 click", "play down", "play up", "play click"}));
}

TEST_F(InputTest, TouchesReportTheirPhasesFrameByFrame) {
  input().PointerDown(0, {10, 10});
  input().PointerDown(1, {100, 10});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).phase, Touch::Phase::kBegan);
  input().PointerMove(1, {150, 10});
  Frame();
  // A touch that got no event in the frame turns from began to stationary by itself.
  EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::kStationary);
  EXPECT_EQ(Input::GetTouch(1).phase, Touch::Phase::kMoved);
  EXPECT_EQ(Input::GetTouch(1).delta, glm::vec2(50, 0));
  input().PointerUp(0, {10, 10});
  Frame();
  // A lifted touch stays listed for one frame so that its end can be seen. The next frame drops
  // it, leaving one.
  EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::kEnded);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
}  // namespace hemline::engine::testing
