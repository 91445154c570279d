/*
 * Runs a whole engine on a clock moved by hand, with sprites, texts and templates behind it. SetUp
 * builds these parts in the order they depend on each other; a test then makes a screen with Make,
 * lets its animations play with RunFor and takes the pixels with Draw. The sprite and text objects
 * reach the interface as plain pointers in the shared UiServices, so the fixture has to own them
 * for as long as anything draws.
 */
#pragma once
// Draws this folder's screens from their real templates off screen, with the built interface kit
// and fonts, so a test can look at pixels and a person can look at the picture it saves.

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/sprite.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"

namespace hemline::game::testing {

class ScreenRenderTest : public render::testing::GlTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    GlTest::SetUp();
    auto source = std::make_unique<engine::ManualTimeSource>();
    // The plain pointer is taken before the move, because source is empty afterwards. The engine's
    // options own the clock from then on.
    clock_ = source.get();
    engine::EngineOptions options;
    options.time_source = std::move(source);
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    index_ = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(HEMLINE_ASSET_DIR));
    sprites_ = std::make_unique<render::SpriteLibrary>(*index_, textures);
    texts_ = std::make_unique<text::TextEngine>(text::FontLibrary::FromBuild(), textures);
    engine::UiServices::Get() = {sprites_.get(), texts_.get(), nullptr};
    library_ = std::make_unique<engine::TemplateLibrary>(engine::TemplateLibrary::FromFolder(
        std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates"));
  }
  // The library goes first and the engine next, while the services are still set. The sprites and
  // texts are members that die after this body, so the shared pointers to them are cleared here.
  void TearDown() override {
    library_.reset();
    engine_.reset();
    engine::UiServices::Get() = {};
  }

  engine::GameObject& Make(std::string_view name) { return library_->Instantiate(name); }

  void RunFor(double seconds) {
    // Rounds to the nearest whole frame: 0.8 seconds is 48 frames, and the added half keeps a
    // quotient just under 48 from being cut to 47.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      clock_->Advance(kFrame);
      engine_->Tick();
    }
  }

  // Draws the interface and keeps the picture as build/screens/<name>.png for review.
  render::Image Draw(const std::string& name) {
    render::DrawList list;
    list.BeginCanvasPass(glm::vec4(0.95f, 0.93f, 0.96f, 1));
    engine::UiWalker::Draw(list);
    render::Image picture = renderer->DrawToImage(list);
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> png = render::EncodePng(picture);
    // Binary mode keeps the PNG's bytes unaltered on every platform. The stream is a temporary, so
    // the file is closed by the end of this statement.
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return picture;
  }

  engine::ManualTimeSource* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<render::AssetIndex> index_;
  std::unique_ptr<render::SpriteLibrary> sprites_;
  std::unique_ptr<text::TextEngine> texts_;
  std::unique_ptr<engine::TemplateLibrary> library_;
};

}  // namespace hemline::game::testing
