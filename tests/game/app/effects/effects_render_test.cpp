// Draws the effects off screen over a plain backdrop and checks that they really light it up.
// The frames are written beside the other test pictures for a look by eye.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/asset_index.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/effects/effect_view.h"
#include "game/app/effects/text_gradient_color.h"
#include "game/app/effects/ui_hollow_out_image.h"
#include "game/app/global.h"
#include "game/app/widgets/widget_components.h"

namespace hemline::game {
namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 60.0;
// The channels add up to 90 + 62 + 110 = 262, the base that Lit measures brightness against.
constexpr render::Rgba8 kBackdrop{0x5A, 0x3E, 0x6E, 255};

// Builds a small asset folder whose index holds just the interface list, with the sprites linked
// instead of copied. The process id in the name keeps test processes running side by side apart.
std::filesystem::path InterfaceAssets() {
  const std::filesystem::path built(HEMLINE_ASSET_DIR);
  const auto folder =
      std::filesystem::temp_directory_path() / ("hemline-fx-assets-" + std::to_string(::getpid()));
  // Clears what an earlier test in this process left, since the copy and the link below both fail
  // if their target exists. Removing the old link does not touch the sprites behind it.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "index");
  std::filesystem::copy_file(built / "index/interface.json", folder / "index/interface.json");
  std::filesystem::create_directory_symlink(built / "sprites", folder / "sprites");
  return folder;
}

class EffectsRenderTest : public render::testing::GlTest {
 protected:
  // The members are built in the order they are declared, so the index is ready when the sprite
  // library takes it.
  EffectsRenderTest()
      : index_(render::AssetIndex::Load(InterfaceAssets())),
        sprites_(index_, textures),
        texts_(text::FontLibrary::FromBuild(), textures) {
    auto source = std::make_unique<engine::ManualTimeSource>();
    // The engine takes ownership of the time source, so this plain pointer is kept first to move
    // the clock by hand. It must not be used once the engine is gone.
    clock_ = source.get();
    engine::EngineOptions options;
    options.time_source = std::move(source);
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    engine::UiServices::Get() = {&sprites_, &texts_, nullptr};
    Global::Begin();
  }
  // The library goes before the engine, and the services are cleared last in the body, while the
  // sprite and text members they point to are still alive. IsStart is static and would otherwise
  // carry over into the next test.
  ~EffectsRenderTest() override {
    ScreenClickEffect::IsStart = false;
    library_.reset();
    engine_.reset();
    engine::UiServices::Get() = {};
  }

  GameObject& Canvas() {
    GameObject& canvas = GameObject::CreateRect("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& backdrop = GameObject::CreateRect("backdrop", &canvas);
    // Anchors at opposite corners with no extra size stretch the backdrop over the whole canvas.
    // It is the first child, so whatever a test adds later draws over it.
    backdrop.rectTransform()->SetAnchors({0, 0}, {1, 1});
    backdrop.rectTransform()->SetSizeDelta({0, 0});
    const render::Rgba8 c = kBackdrop;
    backdrop.AddComponent<engine::Image>().SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1});
    return canvas;
  }
  template <class View>
  View& Live(GameObject& made, GameObject& canvas) {
    made.SetParent(&canvas, false);
    made.SetActive(true);
    View& view = *made.GetComponent<View>();
    view.Init(nullptr);
    view.Open();
    return view;
  }
  GameObject& Marker(GameObject& canvas, const char* sprite, glm::vec2 at, glm::vec2 size) {
    GameObject& object = GameObject::CreateRect(sprite, &canvas);
    // Both anchors sit in the lower left corner, so the position counts from there with y up, the
    // same coordinates Lit takes, and the size delta is the full size.
    object.rectTransform()->SetAnchors({0, 0}, {0, 0});
    object.rectTransform()->SetSizeDelta(size);
    object.rectTransform()->SetAnchoredPosition(at);
    object.AddComponent<engine::Image>().SetSprite(sprite);
    return object;
  }
  // The clock moves before each tick. Run(kFrame) gives exactly one tick, and Run(0.06) gives
  // four, starting at about 0, 0.017, 0.033 and 0.05.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      clock_->Advance(kFrame);
      engine_->Tick();
    }
  }
  // Draws the scene as it stands, without a tick. The PNG is written from an unpremultiplied copy,
  // since that format stores straight alpha, while the checks get the picture as it was rendered.
  render::Image Shot(const char* name) {
    render::DrawList list;
    list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
    engine::UiWalker::Draw(list);
    render::Image picture = renderer->DrawToImage(list);
    render::Image straight = picture;
    render::Unpremultiply(straight);
    const auto bytes = render::EncodePng(straight);
    std::ofstream(std::filesystem::temp_directory_path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return picture;
  }
  // Pixels in a box (y up, clipped to the screen) noticeably brighter than the backdrop.
  static int Lit(const render::Image& picture, glm::ivec2 centre, int half) {
    int lit = 0;
    const int top = std::min(centre.y + half, 1920);
    const int right = std::min(centre.x + half, 1080);
    // Starts at 1 because row 1920 - y must stay inside the picture, and y = 0 would give row
    // 1920. Every second pixel is sampled each way, so the count is about a quarter of the lit
    // pixels.
    for (int y = std::max(centre.y - half, 1); y < top; y += 2) {
      for (int x = std::max(centre.x - half, 0); x < right; x += 2) {
        const render::Rgba8 p = At(picture, x, 1920 - y);
        // The three channels together must pass 262 + 150 = 412, so small differences from
        // blending or rounding do not count as light.
        if (p.r + p.g + p.b > kBackdrop.r + kBackdrop.g + kBackdrop.b + 150) ++lit;
      }
    }
    return lit;
  }

  render::AssetIndex index_;
  render::SpriteLibrary sprites_;
  text::TextEngine texts_;
  engine::ManualTimeSource* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::optional<engine::TemplateLibrary> library_;
  // Must stay declared after library_: its initialiser fills that optional, which has to exist by
  // then. This runs before the constructor body, so the templates are read before the engine is
  // made.
  engine::TemplateLibrary& templates_ = Templates();

 private:
  engine::TemplateLibrary& Templates() {
    RegisterWidgetComponents();
    library_.emplace(engine::TemplateLibrary::FromFolder(std::filesystem::path(HEMLINE_SOURCE_DIR) /
                                                         "assets/templates"));
    return *library_;
  }
};

TEST_F(EffectsRenderTest, ARewardFlightShowsItsIconsThenSparklesAtTheCounter) {
  GameObject& canvas = Canvas();
  GameObject& holder = GameObject::CreateRect("Templates");
  holder.SetActive(false);
  GameObject& counter = Marker(canvas, "ui_counter", {860, 1800}, {300, 96});
  GameObject& target = Marker(canvas, "item_cash", {750, 1800}, {90, 90});
  GameObject& start = Marker(canvas, "ui_btn_mint", {540, 500}, {420, 150});
  (void)counter;
  auto& view = Live<EffectView>(templates_.Instantiate("EffectView", &holder), canvas);
  Run(kFrame);
  bool landed = false;
  view.FlyAnim(ItemID::Cash, start.transform(), target.transform(), 100, [&] { landed = true; });
  Run(0.5);
  const render::Image scatter = Shot("hemline-fx-reward-scatter.png");
  EXPECT_GT(Lit(scatter, {540, 500}, 330), 40);  // icons spread around the start
  Run(0.7);
  Shot("hemline-fx-reward-stream.png");
  GameObject& sparkle = *view.gameObject().Find("parEndCash");
  // The arrival time varies, so this steps a frame at a time until the sparkle is switched on, for
  // at most 120 frames or two seconds.
  for (int i = 0; i < 120 && !sparkle.activeSelf(); ++i) Run(kFrame);
  ASSERT_TRUE(sparkle.activeSelf());
  // A few frames let particles appear. The sparkle is shown only briefly, so the picture has to be
  // taken soon.
  Run(0.06);
  const render::Image burst = Shot("hemline-fx-reward-burst.png");
  // The target icon is in this box in both pictures, so comparing with the earlier one leaves the
  // light the burst adds.
  EXPECT_GT(Lit(burst, {750, 1800}, 200), Lit(scatter, {750, 1800}, 200) + 40);
  Run(0.3);
  EXPECT_TRUE(landed);
}

TEST_F(EffectsRenderTest, APressRipplesUnderTheFinger) {
  GameObject& canvas = Canvas();
  GameObject& holder = GameObject::CreateRect("Templates");
  holder.SetActive(false);
  Live<ClickEffView>(templates_.Instantiate("ClickEffView", &holder), canvas);
  // Presses show nothing until this is set.
  ScreenClickEffect::IsStart = true;
  engine_->input().PointerDown(0, {300, 1200});
  Run(0.1);
  const render::Image picture = Shot("hemline-fx-click.png");
  EXPECT_GT(Lit(picture, {300, 1200}, 100), 20);
  // A box far from the press must stay dark, so a glow over the whole screen would fail.
  EXPECT_EQ(Lit(picture, {800, 400}, 100), 0);
}

TEST_F(EffectsRenderTest, AGradientTitleAndASpotlightCoverDrawAsLaidOut) {
  GameObject& canvas = Canvas();
  GameObject& title = GameObject::CreateRect("title", &canvas);
  title.rectTransform()->SetSizeDelta({1000, 200});
  title.rectTransform()->SetAnchoredPosition({0, 500});
  auto& label = title.AddComponent<engine::Text>();
  label.SetText("HEMLINE");
  label.SetFontSize(170);
  label.SetAlignment(text::HorizontalAlign::kCenter, text::VerticalAlign::kMiddle);
  auto& gradient = title.AddComponent<TextGradientColor>();
  gradient.gradientColor.colorKeys = {
      {{1, 0.85f, 0.4f, 1}, 0}, {{1, 0.45f, 0.65f, 1}, 0.5f}, {{0.55f, 0.35f, 0.95f, 1}, 1}};
  gradient.Refresh();

  GameObject& button = Marker(canvas, "ui_btn_mint", {540, 700}, {420, 150});
  GameObject& cover_object = GameObject::CreateRect("cover", &canvas);
  cover_object.rectTransform()->SetAnchors({0, 0}, {1, 1});
  cover_object.rectTransform()->SetSizeDelta({0, 0});
  // The cover stays off while its component is added and set up, so it first becomes active with
  // its target, radius and colour in place.
  cover_object.SetActive(false);
  auto& cover = cover_object.AddComponent<UIHollowOutImage>();
  cover.SetColor({0, 0, 0, 0.7f});
  cover.inner_trans = *button.rectTransform();
  cover.TriangleNum = 8;
  // The button spans 330 to 750 across and 625 to 775 up, so the rounding at its lower left is
  // centred on (336, 631). The last check reads (331, 626), about 7 units from there and so beyond
  // the radius of 6, where the cover must still show.
  cover.Radius = 6;
  cover_object.SetActive(true);
  Run(kFrame);
  const render::Image picture = Shot("hemline-fx-gradient-spotlight.png");

  // Inside the hole the button shows at full brightness; outside, the backdrop is darkened.
  const render::Rgba8 in_hole = At(picture, 540, 1920 - 700);
  // Black at 0.7 over the backdrop's red of 90 leaves about 27, well under the limit of 45.
  const render::Rgba8 covered = At(picture, 100, 1920 - 200);
  EXPECT_GT(in_hole.g, 150);
  EXPECT_LT(covered.r, kBackdrop.r / 2);
  // A rounded corner: the hole's very corner stays covered.
  EXPECT_LT(At(picture, 331, 1920 - 626).r, kBackdrop.r / 2);
}

}  // namespace
}  // namespace hemline::game
