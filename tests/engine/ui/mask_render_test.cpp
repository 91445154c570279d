/*
 * Draws nested masks through the real renderer and reads single pixels back. The fixture builds
 * its own engine on top of the GL one, with a clock set by hand, and resets the global UiServices
 * so that nothing carries over from an earlier test.
 */
#include "engine/core/engine.h"
#include "engine/render/gl_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/time_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/place_box.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"

namespace hemline::engine {
namespace {

class MaskRenderTest : public render::testing::GlTest {
 protected:
  MaskRenderTest() {
    EngineOptions options;
    options.time_source = std::make_unique<ManualTimeSource>();
    engine_ = std::make_unique<Engine>(std::move(options));
    UiServices::Get() = {};
  }
  static GameObject& Box(const char* name, GameObject& parent, Rect placed) {
    return testing::PlaceBox(name, parent, placed);
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(MaskRenderTest, NestedMasksShowContentOnlyWhereEveryMaskLetsItThrough) {
  GameObject& canvas = GameObject::CreateRect("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  // A rectangle mask, inside it a shape mask, inside that a red sheet over everything.
  GameObject& outer = Box("outer", canvas, {100, 100, 400, 400});
  outer.AddComponent<RectMask2D>();
  // Measured from the outer box, so on the canvas it covers 300 to 700. The outer one covers 100
  // to 500, which leaves 300 to 500 where both let content through.
  GameObject& inner = Box("inner", outer, {200, 200, 400, 400});
  inner.AddComponent<Image>();
  // With its own graphic hidden, the mask adds no colour, and black means that the sheet was cut
  // away.
  inner.AddComponent<Mask>().SetShowMaskGraphic(false);
  GameObject& sheet = Box("sheet", inner, {-500, -500, 2000, 2000});
  sheet.AddComponent<Image>().SetColor({1, 0, 0, 1});
  Box("after", canvas, {700, 700, 100, 100}).AddComponent<Image>().SetColor({0, 0, 1, 1});

  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  UiWalker::Draw(list);
  const render::Image out = renderer->DrawToImage(list);
  // Image rows count from the top and canvas heights from the bottom, so y = 400 reads row 1520.
  const auto at = [&](int x, int y) { return At(out, x, 1920 - y); };
  const render::Rgba8 red{255, 0, 0, 255}, black{0, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_TRUE(render::testing::Near(at(400, 400), red));     // inside both
  EXPECT_TRUE(render::testing::Near(at(250, 250), black));   // inside the outer mask only
  EXPECT_TRUE(render::testing::Near(at(550, 550), black));   // inside the inner mask only
  EXPECT_TRUE(render::testing::Near(at(900, 1500), black));  // inside neither
  // After both masks close, drawing is whole again.
  EXPECT_TRUE(render::testing::Near(at(750, 750), blue));
}

}  // namespace
}  // namespace hemline::engine
