// The cost of drawing one fully dressed model of the built wardrobe at the logical screen's full
// 1080 x 1920, beside the full-screen quad that the drawing benchmarks measure in the same window
// and run. The model's label gives its draw calls and the layers it shows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_stage.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/time/random.h"
#include "engine/time/time_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/global.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/table_loader.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace {

using namespace hemline;

constexpr int kOutfitSeed = 5;

// One off-screen window, one launch with the built tables, one sprite library.
struct RoleStage {
  bench::Stage& gl = bench::Stage::Get();
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  std::unique_ptr<render::AssetIndex> index;
  std::unique_ptr<render::SpriteLibrary> library;
  engine::GameObject* canvas = nullptr;

  RoleStage() {
    index = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(HEMLINE_ASSET_DIR));
    game::Global::Begin();
    game::GameDataTool::Begin();
    game::LoadBuiltTables(*index);
    library = std::make_unique<render::SpriteLibrary>(*index, gl.textures);
    engine::UiServices::Get().sprites = library.get();
    game::LayerSprites::Begin();
    canvas = &engine::GameObject::CreateRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }

  static RoleStage& Get() {
    static RoleStage stage;
    return stage;
  }

  void Draw(const render::DrawList& list) { gl.Draw(list); }
};

// A model in a full random outfit (every category the judging game draws), drawn at `scale`.
void RoleModel(benchmark::State& state) {
  RoleStage& stage = RoleStage::Get();
  engine::Random::Seed(kOutfitSeed);
  game::RoleBody& body = game::BuildRoleBodyTree(*stage.canvas);
  auto look = std::make_shared<game::RoleBodyData>(
      game::GameDataTool::GetDefaultRoleBodyData(static_cast<float>(state.range(0)) / 100.0f));
  body.ReView(look);
  body.OnRandom2DressUp(true);
  stage.engine->Tick();
  render::DrawList list;
  const auto build = [&] {
    list.Clear();
    list.BeginCanvasPass(glm::vec4(1, 1, 1, 1));
    engine::UiWalker::Draw(list);
  };
  build();
  stage.Draw(list);  // loads and uploads the pictures
  for (auto _ : state) {
    build();
    stage.Draw(list);
  }
  state.SetLabel(std::to_string(stage.gl.renderer.last_draw_calls()) + " draw calls, " +
                 std::to_string(engine::UiWalker::LastStats().graphics_drawn) + " layers drawn");
  engine::Destroy(body.gameObject());
  stage.engine->Tick();
}
BENCHMARK(RoleModel)->Arg(100)->Arg(375)->Unit(benchmark::kMillisecond);

}  // namespace
