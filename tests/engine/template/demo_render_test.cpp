#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_type.h"
#include "engine/template/demo_bindings.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"

namespace hemline::engine {

namespace {

const std::filesystem::path kData =
    std::filesystem::path(HEMLINE_SOURCE_DIR) / "tests/engine/template/data";

class DemoTexts : public TextResolver {
 public:
  std::optional<std::string> Find(std::string_view id) const override {
    if (id == "title") return "Hemline";
    if (id == "start") return "Start";
    return std::nullopt;
  }
};

class DemoRenderTest : public render::testing::GlTest {
 protected:
  DemoRenderTest() {
    EngineOptions options;
    options.time_source = std::make_unique<ManualTimeSource>();
    engine_ = std::make_unique<Engine>(std::move(options));
  }
  ~DemoRenderTest() override {
    engine_.reset();
    UiServices::Get() = {};
  }

  std::unique_ptr<Engine> engine_;
};

// The built interface sprites alone, so the test reads no other builder's index.
std::filesystem::path InterfaceAssets() {
  const std::filesystem::path built(HEMLINE_ASSET_DIR);
  // One folder per process: test runs of other builds may share the temporary folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hemline-ui-assets-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "index");
  std::filesystem::copy_file(built / "index/interface.json", folder / "index/interface.json");
  std::filesystem::create_directory_symlink(built / "sprites", folder / "sprites");
  return folder;
}

bool Close(render::Rgba8 a, render::Rgba8 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

TEST_F(DemoRenderTest, TheDemoTemplateDrawsItsPanelsMaskedMeterTabsAndTexts) {
  const std::filesystem::path assets = InterfaceAssets();
  const render::AssetIndex index = render::AssetIndex::Load(assets);
  render::SpriteLibrary sprites(index, textures);
  text::TextEngine texts(text::FontLibrary::FromBuild(), textures);
  DemoTexts language;
  ComponentRegistry::Register<DemoBindings>();
  UiServices::Get() = {&sprites, &texts, &language};
  TemplateLibrary library = TemplateLibrary::FromFolder(kData);
  library.Instantiate("DemoView");
  engine_->Tick();

  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  UiWalker::Draw(list);
  render::Image picture = renderer->DrawToImage(list);
  // Left in the test program's working folder, for a look at it.
  const std::filesystem::path png = std::filesystem::current_path() / "demo-view.png";
  {
    render::Image straight = picture;
    render::Unpremultiply(straight);
    const std::vector<std::uint8_t> bytes = render::EncodePng(straight);
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  const auto at = [&](int x, int y) { return At(picture, x, 1920 - y); };  // y up, as laid out
  const render::Rgba8 backdrop{0xF7, 0xE1, 0xE8, 255};
  const render::Rgba8 pink{0xE0, 0x60, 0x7E, 255};
  EXPECT_TRUE(Close(at(20, 20), backdrop)) << png;
  // The meter is filled halfway (to x 660) and cut off by its window at x 890.
  EXPECT_TRUE(Close(at(400, 990), pink));
  EXPECT_TRUE(Close(at(800, 990), {255, 255, 255, 255}));
  EXPECT_FALSE(Close(at(910, 990), pink));
  // The first tab is on, so its highlight shows; the second's is hidden.
  const float tabs_top = 1560 - 190;
  EXPECT_TRUE(Close(at(540 - 180, static_cast<int>(tabs_top - 60)), pink));
  EXPECT_FALSE(Close(at(540 + 180, static_cast<int>(tabs_top - 60)), pink));
  // Titles and labels leave dark and outlined strokes where they are written.
  int title_ink = 0;
  for (int x = 300; x < 780; ++x) {
    const render::Rgba8 p = at(x, 1560 - 80);
    if (p.r < 0xA0 && p.g < 0x70) ++title_ink;
  }
  EXPECT_GT(title_ink, 20);
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace hemline::engine
