#include "engine/ui/cached_picture.h"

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

// A box whose picture is still being read until it is told otherwise.
class ReadingImage : public Image {
 public:
  bool WaitsForPixels() const override { return reading; }
  bool reading = true;
};

// A window on a fractional place of the screen, clipped to itself, holding a sheet larger than
// it, a small opaque box and a half-transparent one over both.
class CachedPictureTest : public render::testing::GlTest {
 protected:
  CachedPictureTest() {
    EngineOptions options;
    options.time_source = std::make_unique<ManualTimeSource>();
    engine_ = std::make_unique<Engine>(std::move(options));
    UiServices::Get() = {};
    UiServices::Get().textures = &textures;
    GameObject& canvas = GameObject::CreateRect("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    window_ = &Box("window", canvas, {100.4f, 200.6f, 301.3f, 201.7f});
    window_->AddComponent<Image>().SetColor({1, 1, 1, 1});
    window_->AddComponent<RectMask2D>();
    picture_ = &window_->AddComponent<CachedPicture>();
    Box("sheet", *window_, {-50, -50, 400, 400}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    box_ = &Box("box", *window_, {20.5f, 30.25f, 60, 40}).AddComponent<Image>();
    box_->SetColor({0, 0, 1, 1});
    Box("veil", *window_, {40, 40, 100, 100}).AddComponent<Image>().SetColor({0, 1, 0, 0.5f});
  }
  ~CachedPictureTest() override { UiServices::Get() = {}; }

  static GameObject& Box(const char* name, GameObject& parent, Rect placed) {
    return testing::PlaceBox(name, parent, placed);
  }

  // One frame: walked into the list, then drawn.
  render::Image DrawFrame() {
    list_.Clear();
    list_.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
    UiWalker::Draw(list_);
    return renderer->DrawToImage(list_);
  }

  // The frame with the window's children drawn one by one, as without a cached picture.
  render::Image DrawnDirectly() {
    picture_->SetEnabled(false);
    render::Image direct = DrawFrame();
    picture_->SetEnabled(true);
    return direct;
  }

  static int PixelsApart(const render::Image& a, const render::Image& b) {
    int apart = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        if (!render::testing::Near(At(a, x, y), At(b, x, y), 2)) ++apart;
      }
    }
    return apart;
  }

  std::unique_ptr<Engine> engine_;
  GameObject* window_ = nullptr;
  CachedPicture* picture_ = nullptr;
  Image* box_ = nullptr;
  render::DrawList list_;
};

TEST_F(CachedPictureTest, LooksAsDrawnDirectlyAndLeavesTheChildrenOutOnceDrawn) {
  const render::Image direct = DrawnDirectly();

  const render::Image first = DrawFrame();
  ASSERT_EQ(list_.targets().size(), 1u);
  EXPECT_FALSE(list_.targets()[0].list.commands().empty());
  EXPECT_TRUE(picture_->IsCurrent());
  EXPECT_EQ(PixelsApart(first, direct), 0);

  // Later frames draw the one picture: no list drawn into it, the window's own panel and the
  // picture the only graphics.
  const render::Image later = DrawFrame();
  EXPECT_TRUE(list_.targets().empty());
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 2);
  EXPECT_EQ(PixelsApart(later, direct), 0);

  // Moved by a fraction of a pixel and more, it is not drawn again: the same picture goes along
  // with it, whole pixels at a time.
  window_->rectTransform()->SetAnchoredPosition({250.9f, 700.2f});
  const render::Image moved = DrawFrame();
  EXPECT_TRUE(list_.targets().empty());
  const render::Rgba8 blue{0, 0, 255, 255};
  EXPECT_TRUE(render::testing::Near(At(moved, 250 + 25, 1920 - (700 + 35)), blue));
  EXPECT_FALSE(render::testing::Near(At(moved, 100 + 25, 1920 - (200 + 35)), blue));
}

TEST_F(CachedPictureTest, DrawnAgainWhenAskedAndWhenItsSizeOnScreenChanges) {
  DrawFrame();
  box_->SetColor({1, 1, 0, 1});
  picture_->Redraw();
  EXPECT_FALSE(picture_->IsCurrent());
  const render::Image redrawn = DrawFrame();
  EXPECT_EQ(list_.targets().size(), 1u);
  EXPECT_EQ(PixelsApart(redrawn, DrawnDirectly()), 0);

  DrawFrame();
  window_->rectTransform()->SetSizeDelta({400, 260});
  const render::Image resized = DrawFrame();
  EXPECT_EQ(list_.targets().size(), 1u);
  EXPECT_EQ(PixelsApart(resized, DrawnDirectly()), 0);
}

TEST_F(CachedPictureTest, LetsItsTextureGoWhenHiddenOrLongUnseen) {
  DrawFrame();
  const render::TextureId shown = picture_->texture();
  ASSERT_NE(textures.Find(shown), nullptr);
  window_->SetActive(false);
  EXPECT_EQ(textures.Find(shown), nullptr);

  window_->SetActive(true);
  DrawFrame();
  const render::TextureId again = picture_->texture();
  ASSERT_NE(textures.Find(again), nullptr);
  // Scrolled out of its canvas's view and left there.
  window_->rectTransform()->SetAnchoredPosition({100, -1000});
  for (std::uint64_t i = 0; i <= CachedPicture::kKeepWalks; ++i) DrawFrame();
  EXPECT_EQ(textures.Find(again), nullptr);
}

TEST_F(CachedPictureTest, WhileALayerIsBeingReadTheChildrenAreDrawnAndThePictureOnceItIsIn) {
  ReadingImage& layer = Box("layer", *window_, {5, 5, 10, 10}).AddComponent<ReadingImage>();
  // The first frame finds the layer unread: that picture is drawn, and is out of date.
  DrawFrame();
  EXPECT_EQ(list_.targets().size(), 1u);
  EXPECT_FALSE(picture_->IsCurrent());
  // Until the layer is in, the children are drawn one by one rather than the picture over again.
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrame();
    EXPECT_TRUE(list_.targets().empty());
    EXPECT_GT(UiWalker::LastStats().graphics_drawn, 2);
  }
  layer.reading = false;
  DrawFrame();  // the children are walked once more and found all in
  DrawFrame();
  EXPECT_EQ(list_.targets().size(), 1u);
  EXPECT_TRUE(picture_->IsCurrent());
  DrawFrame();
  EXPECT_TRUE(list_.targets().empty());
  EXPECT_EQ(UiWalker::LastStats().graphics_drawn, 2);
}

}  // namespace
}  // namespace hemline::engine
