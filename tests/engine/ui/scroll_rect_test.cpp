/*
 * Drives a ScrollRect with pointer and wheel input, then watches where the content rests and how
 * fast it moves. ContentY is the measure throughout: it grows as the list moves up. With 2000 of
 * content in a view of 400 it runs from 0 at the top to 1600 at the bottom, and the normalised
 * position runs the other way, from 1 to 0. Drag and RunFor advance the frames in which the
 * scrolling happens.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_fixture.h"

namespace hemline::engine {
namespace {

// A vertical list: a view 400 tall over content 2000 tall, its top at the view's top.
class ScrollRectTest : public testing::UiTest {
 protected:
  ScrollRectTest()
      : view_(Panel("view", canvas_, {100, 100, 600, 400}).gameObject()),
        scroll_(view_.AddComponent<ScrollRect>()) {
    view_.AddComponent<RectMask2D>();
    GameObject& content = GameObject::CreateRect("content", &view_);
    RectTransform& rect = *content.rectTransform();
    // Anchored along the view's top edge with the pivot at its own top, the content takes the
    // view's width and has position 0 when the tops meet.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 2000});
    rect.SetAnchoredPosition({0, 0});
    content_ = &rect;
    scroll_.SetContent(content_);
    scroll_.SetAxes(false, true);
  }
  float ContentY() const { return content_->anchoredPosition().y; }
  void Drag(glm::vec2 from, glm::vec2 to, int frames) {
    // The walk comes first so that the press is tested against boxes in their current places.
    UiWalker::Update();
    engine_->input().PointerDown(0, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      // Moves in equal steps, so fewer frames mean a faster drag: 240 units in 4 frames is 60 per
      // frame.
      engine_->input().PointerMove(0, from + (to - from) * (float(i) / frames));
      Frame();
    }
    engine_->input().PointerUp(0, to);
    Frame();
  }

  GameObject& view_;
  ScrollRect& scroll_;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, AFlickGlidesOnSlowsDownAndStops) {
  Drag({400, 200}, {400, 440}, 4);  // upwards, fast: the list moves up
  const float released = ContentY();
  EXPECT_GT(scroll_.velocity().y, 100);
  RunFor(0.5);
  const float later = ContentY();
  EXPECT_GT(later, released + 50);
  RunFor(5);
  EXPECT_EQ(scroll_.velocity(), glm::vec2(0));
  const float resting = ContentY();
  RunFor(0.5);
  EXPECT_FLOAT_EQ(ContentY(), resting);
}

TEST_F(ScrollRectTest, PulledPastTheTopItStretchesLessThanTheFingerAndSpringsBack) {
  Drag({400, 400}, {400, 200}, 10);  // downwards at the top: past the end
  EXPECT_LT(ContentY(), 0);
  // The finger moved 200 down.
  EXPECT_GT(ContentY(), -200);  // rubber: less than the finger moved
  RunFor(1);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  EXPECT_EQ(scroll_.velocity(), glm::vec2(0));
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndsAndTheWheelNeverPullsPast) {
  scroll_.SetMovementType(MovementType::kClamped);
  Drag({400, 400}, {400, 200}, 10);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  scroll_.SetMovementType(MovementType::kElastic);
  UiWalker::Update();
  engine_->input().Scroll({400, 300}, {0, 100});  // a hard spin down the list
  Frame();
  // Even with elastic movement the wheel stops exactly at the end, 2000 - 400.
  EXPECT_FLOAT_EQ(ContentY(), 1600);
  EXPECT_FLOAT_EQ(scroll_.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll_.verticalNormalizedPosition(), 1);
  scroll_.SetVerticalNormalizedPosition(0.5f);
  // Halfway along the 1600 of travel.
  EXPECT_FLOAT_EQ(ContentY(), 800);
  scroll_.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 1600);
}

TEST_F(ScrollRectTest, ContentLaidOutByAGroupScrollsToItsLastCard) {
  auto& list = content_->gameObject().AddComponent<VerticalLayoutGroup>();
  list.SetSpacing(10);
  list.SetChildForceExpand(true, false);
  content_->gameObject().AddComponent<ContentSizeFitter>().SetFit(FitMode::kUnconstrained,
                                                                  FitMode::kPreferredSize);
  std::vector<Image*> cards;
  for (int i = 0; i < 12; ++i) {
    Image& card = Panel("card", content_->gameObject(), {0, 0, 10, 10});
    card.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(150);
    cards.push_back(&card);
  }
  // The content gets its height from this walk, and the scroll position set below depends on that
  // height: 1910 - 400 = 1510 of travel.
  UiWalker::Update();
  EXPECT_FLOAT_EQ(content_->rect().height, 12 * 150 + 11 * 10);
  scroll_.SetVerticalNormalizedPosition(0);
  UiWalker::Update();
  // The last card rests on the view's bottom edge and takes the tap there.
  EXPECT_FLOAT_EQ(cards.back()->rectTransform()->WorldRect().y, 100);
  // The view starts at y = 100 and the card is 150 tall, so 120 falls inside it.
  EXPECT_EQ(engine_->input().Raycast({400, 120}), &cards.back()->gameObject());
  EXPECT_FALSE(cards.front()->reachedLastWalk());  // scrolled out of the view, not drawn
}

TEST(ScrollRules, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float speed = 0;
  float at = -100;
  for (int i = 0; i < 120; ++i) {
    // The speed is carried from one call to the next, so it must live outside the loop. 120 steps
    // make two seconds, twenty times the smoothing time.
    at = SmoothDamp(at, 0, speed, 0.1f, 1.0f / 60);
    EXPECT_LE(at, 0);
  }
  EXPECT_NEAR(at, 0, 0.01f);
  EXPECT_LT(std::abs(RubberDelta(1000, 400)), 400);  // never a whole view, however far
  EXPECT_FLOAT_EQ(RubberDelta(-50, 400), -RubberDelta(50, 400));
}

}  // namespace
}  // namespace hemline::engine
