#pragma once
// A launch of the game for a screen's benchmark: an engine on a manual clock, the built tables,
// pictures and fonts, saves of its own process, and the widget and dress-up components. A stage
// of one screen derives from it, registers what else its template needs and opens the screen.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_stage.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/role/layer_sprites.h"
#include "platform/desktop/sqlite_preferences.h"

namespace hemline::bench {

struct GameStage {
  Stage& gl = Stage::Get();
  engine::ManualTimeSource* clock = nullptr;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<render::AssetIndex> index;
  std::unique_ptr<render::SpriteLibrary> sprites;
  std::unique_ptr<text::TextEngine> texts;
  std::unique_ptr<engine::TemplateLibrary> templates;
  std::unique_ptr<platform::Preferences> prefs;
  render::DrawList list;

  // `name` names the folder of this stage's saves.
  explicit GameStage(const std::string& name) {
    auto source = std::make_unique<engine::ManualTimeSource>();
    clock = source.get();
    engine::EngineOptions options;
    options.time_source = std::move(source);
    engine = std::make_unique<engine::Engine>(std::move(options));
    index = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(HEMLINE_ASSET_DIR));
    game::Global::Begin();
    game::EventHub::Begin();
    game::GameDataTool::Begin();
    const std::filesystem::path saves = std::filesystem::temp_directory_path() /
                                        ("hemline-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    prefs = std::move(platform::desktop::SqlitePreferences::Open(saves).preferences);
    game::Storage::Begin(*prefs);
    game::LoadBuiltTables(*index);
    sprites = std::make_unique<render::SpriteLibrary>(*index, gl.textures);
    texts = std::make_unique<text::TextEngine>(text::FontLibrary::FromBuild(), gl.textures);
    engine::UiServices::Get() = {sprites.get(), texts.get(), nullptr};
    game::LayerSprites::Begin();
    game::RegisterWidgetComponents();
    game::RegisterDressUpComponents();
  }

  static constexpr double kFrame = 1.0 / 60.0;

  // The draw list of the screen as it stands, and its pixels.
  void Draw() {
    list.Clear();
    list.BeginCanvasPass(glm::vec4(1, 1, 1, 1));
    engine::UiWalker::Draw(list);
    gl.Draw(list);
  }
  // One frame's work: the scene, then the drawing.
  void Frame() {
    clock->Advance(kFrame);
    engine->Tick();
    Draw();
    sprites->EndFrame();  // as the game does: pictures unused for a while give back their pixels
  }

  // The built templates, once every component they name is registered.
  void LoadTemplates() {
    templates =
        std::make_unique<engine::TemplateLibrary>(engine::TemplateLibrary::FromIndex(*index));
  }
};

}  // namespace hemline::bench
