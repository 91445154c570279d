/*
 * Gives layout groups and fitters children with known wishes and compares the rectangles they end
 * up with. MakeGroup builds a group and remembers its children in children_, a rebuild places
 * them, and Placed reads them back relative to the group. The rebuild is either forced on one
 * group or left to UiWalker::Update, which also runs the fitters. The last test measures a real
 * label and needs a text engine for it.
 */
#include "engine/ui/layout.h"

#include "engine/text/font_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace hemline::engine {
namespace {

class LayoutTest : public testing::UiTest {
 protected:
  // A group of 400 x 300 with children that ask for these preferred widths and heights.
  template <class Group>
  Group& MakeGroup(const std::vector<glm::vec2>& preferred,
                   const std::vector<float>& flexible = {}) {
    GameObject& box = Box("group", canvas_, {0, 0, 400, 300});
    Group& group = box.AddComponent<Group>();
    for (std::size_t i = 0; i < preferred.size(); ++i) {
      // Children start at 10 x 10, so a different size afterwards was set by the layout.
      GameObject& child = Box("child" + std::to_string(i), box, {0, 0, 10, 10});
      LayoutElement& element = child.AddComponent<LayoutElement>();
      element.SetPreferredWidth(preferred[i].x);
      element.SetPreferredHeight(preferred[i].y);
      // The flexible list may be shorter than the preferred one, or empty; children past its end
      // get no flexible size.
      if (i < flexible.size()) {
        element.SetFlexibleWidth(flexible[i]);
        element.SetFlexibleHeight(flexible[i]);
      }
      children_.push_back(child.rectTransform());
    }
    return group;
  }
  // Each child's rectangle relative to the group's lower-left corner.
  std::vector<Rect> Placed() const {
    std::vector<Rect> placed;
    // The group is found through the first child, so children_ must not be empty and all of its
    // entries must share one parent.
    const Rect group = children_.front()->gameObject().parent()->rectTransform()->WorldRect();
    for (const RectTransform* child : children_) {
      Rect world = child->WorldRect();
      placed.push_back({world.x - group.x, world.y - group.y, world.width, world.height});
    }
    return placed;
  }
  // Borrowed pointers into the scene. They dangle once their objects are destroyed, so a test that
  // removes a group must clear the list before it builds another.
  std::vector<RectTransform*> children_;
};

TEST_F(LayoutTest, HorizontalGroupSizesByTable) {
  struct Case {
    const char* what;
    bool control_width, expand_width;
    std::vector<float> flexible;
    std::vector<float> widths;
    std::vector<float> lefts;
  };
  // Padding 10 each side and spacing 20 leave 360 of 400 for two children asking 100 and 60,
  // so 200 is left over.
  const Case cases[] = {
      {"preferred sizes, aligned left", true, false, {}, {100, 60}, {10, 130}},
      {"expanded: the room left is shared evenly", true, true, {}, {200, 160}, {10, 230}},
      {"flexible 1 and 3 share it one to three", true, false, {1, 3}, {150, 210}, {10, 180}},
  };
  // The second child's left edge is 10 + the first width + 20. Shared evenly, the spare 200 adds
  // 100 to each child: 200 and 160, with the second at 230. Shared one to three it adds 50 and
  // 150: 150 and 210, with the second at 180.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    children_.clear();
    auto& group = MakeGroup<HorizontalLayoutGroup>({{100, 50}, {60, 80}}, c.flexible);
    group.SetPadding({10, 10, 10, 10});
    group.SetSpacing(20);
    // Only the width is controlled, so each child stays 10 tall and its top edge is what shows the
    // alignment.
    group.SetChildControlSize(c.control_width, false);
    group.SetChildForceExpand(c.expand_width, false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group.rectTransform());
    const auto placed = Placed();
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_FLOAT_EQ(placed[i].width, c.widths[i]) << "child " << i;
      EXPECT_FLOAT_EQ(placed[i].x, c.lefts[i]) << "child " << i;
      EXPECT_FLOAT_EQ(placed[i].y + placed[i].height, 290) << "top-aligned under the padding";
    }
    // The group's own wish counts what the children prefer, not the room handed out, so it is 200
    // in every case.
    EXPECT_FLOAT_EQ(group.PreferredSize(0), 10 + 100 + 20 + 60 + 10);
    // The group must be gone before the next case builds its own on the same canvas.
    Destroy(group.gameObject());
    engine_->FlushDestroyed();
  }
}

TEST_F(LayoutTest, VerticalGroupSqueezesTowardsMinimumsWhenShort) {
  auto& group = MakeGroup<VerticalLayoutGroup>({{50, 200}, {50, 200}});
  for (RectTransform* child : children_) child->GetComponent<LayoutElement>()->SetMinHeight(100);
  group.SetChildForceExpand(false, false);
  group.SetChildAlignment(TextAnchor::kUpperCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group.rectTransform());
  // 300 between minimums of 200 and preferences of 400: each gets half way, 150.
  const auto placed = Placed();
  EXPECT_FLOAT_EQ(placed[0].height, 150);
  // Heights count upwards, so the first child, at the top, has the larger y.
  EXPECT_FLOAT_EQ(placed[0].y, 150);
  EXPECT_FLOAT_EQ(placed[1].y, 0);
  EXPECT_FLOAT_EQ(placed[0].width, 50);
  EXPECT_FLOAT_EQ(placed[0].x, 175);  // centred
}

TEST_F(LayoutTest, GridFillsRowsAndAFitterGrowsTheContentWithThem) {
  GameObject& content = Box("content", canvas_, {0, 0, 400, 10});
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({20, 10});
  grid.SetConstraint(GridConstraint::kFixedColumnCount, 3);
  content.AddComponent<ContentSizeFitter>().SetFit(FitMode::kUnconstrained,
                                                   FitMode::kPreferredSize);
  for (int i = 0; i < 7; ++i)
    children_.push_back(Box("cell", content, {0, 0, 1, 1}).rectTransform());
  UiWalker::Update();  // the walk rebuilds layouts by itself
  EXPECT_FLOAT_EQ(content.rectTransform()->rect().height, 3 * 50 + 2 * 10);
  const auto placed = Placed();
  // Seven cells in three columns make three rows, 170 tall in all. The top row sits at 170 - 50 =
  // 120, the third column at 2 * (100 + 20) = 240, and the seventh cell starts the bottom row at
  // 0.
  EXPECT_EQ(placed[0], (Rect{0, 120, 100, 50}));
  EXPECT_EQ(placed[2], (Rect{240, 120, 100, 50}));
  EXPECT_EQ(placed[6], (Rect{0, 0, 100, 50}));
}

TEST_F(LayoutTest, HiddenChildrenAndIgnoredOnesTakeNoRoom) {
  auto& group = MakeGroup<HorizontalLayoutGroup>({{100, 50}, {100, 50}, {100, 50}});
  group.SetChildForceExpand(false, false);
  children_[0]->gameObject().SetActive(false);
  children_[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group.rectTransform());
  // If either of the other two still took room, this child would start at 100 or further right.
  EXPECT_FLOAT_EQ(Placed()[2].x, 0);
}

TEST_F(LayoutTest, AspectFitterFitsInsideItsParent) {
  GameObject& frame = Box("frame", canvas_, {0, 0, 400, 300});
  GameObject& photo = Box("photo", frame, {0, 0, 10, 10});
  photo.AddComponent<AspectRatioFitter>().SetAspect(AspectMode::kFitInParent, 1);
  UiWalker::Update();
  // At an aspect of 1 the shorter side decides: 300 x 300, with (400 - 300) / 2 = 50 left free on
  // each side.
  EXPECT_EQ(photo.rectTransform()->WorldRect(), (Rect{50, 0, 300, 300}));
  photo.GetComponent<AspectRatioFitter>()->SetAspect(AspectMode::kEnvelopeParent, 1);
  UiWalker::Update();
  // Enveloping goes by the longer side: 400 x 400, which sticks out by 50 below and above.
  EXPECT_EQ(photo.rectTransform()->WorldRect(), (Rect{0, -50, 400, 400}));
}

// A label keeps its measured size between rebuilds; each thing that shapes the text measures it
// again rather than giving the size it had before.
TEST_F(LayoutTest, ALabelsSizeFollowsItsTextWidthAndStyle) {
  // Declared before the engine that is given it, so it is destroyed after that engine.
  render::TextureStore textures;
  text::TextEngine engine(text::FontLibrary::FromBuild(), textures);
  UiServices::Get().text = &engine;
  Text& label = Box("label", canvas_, {0, 0, 400, 60}).AddComponent<Text>();
  label.SetText("Short");
  // Axis 0 is the width and axis 1 the height.
  const float short_width = label.PreferredSize(0);
  const float one_line = label.PreferredSize(1);
  EXPECT_GT(short_width, 0);
  EXPECT_EQ(label.PreferredSize(0), short_width);

  label.SetText("A much longer caption that cannot fit on one line of four hundred pixels");
  EXPECT_GT(label.PreferredSize(0), short_width);
  const float wrapped = label.PreferredSize(1);
  EXPECT_GT(wrapped, one_line);

  // Halving the width forces more line breaks, so the same text must come out taller.
  label.rectTransform()->SetSizeDelta({200, 60});
  EXPECT_GT(label.PreferredSize(1), wrapped);

  label.SetFontSize(72);
  const float bigger = label.PreferredSize(1);
  EXPECT_GT(bigger, wrapped);
  label.SetFontSize(36);
  EXPECT_LT(label.PreferredSize(1), bigger);
  // The services are global while the text engine is local to this test, so the pointer must be
  // cleared before the engine goes.
  UiServices::Get().text = nullptr;
}

}  // namespace
}  // namespace hemline::engine
