// The cost of drawing one fully dressed model of the built wardrobe at the logical screen's full
// 1080 x 1920, beside one full-screen quad drawn by the same window in the same run. The model's
// label gives its draw calls and the layers it shows.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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
#include "platform/desktop/window.h"

namespace {

using namespace hemline;

constexpr int kWidth = static_cast<int>(render::kScreenWidth);
constexpr int kHeight = static_cast<int>(render::kScreenHeight);
constexpr int kOutfitSeed = 5;

// One off-screen window, one launch with the built tables, one sprite library.
struct RoleStage {
  std::unique_ptr<platform::desktop::Window> window =
      platform::desktop::Window::Open({.size = {kWidth, kHeight}, .offscreen = true});
  render::TextureStore textures;
  render::Renderer renderer{textures};
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  std::unique_ptr<render::AssetIndex> index;
  std::unique_ptr<render::SpriteLibrary> library;
  engine::GameObject* canvas = nullptr;

  RoleStage() {
    index = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(HEMLINE_ASSET_DIR));
    game::Global::Begin();
    game::GameDataTool::Begin();
    game::LoadBuiltTables(*index);
    library = std::make_unique<render::SpriteLibrary>(*index, textures);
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

  void Draw(const render::DrawList& list) {
    renderer.Draw(list, {0, 0, kWidth, kHeight}, kWidth, kHeight);
    glFinish();
  }
};

void RoleFullScreenQuad(benchmark::State& state) {
  RoleStage& stage = RoleStage::Get();
  render::Image image = render::MakeImage(kWidth, kHeight);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = static_cast<std::uint8_t>(i % 251);
    image.rgba[i + 1] = 120;
    image.rgba[i + 2] = 200;
    image.rgba[i + 3] = 255;
  }
  const render::TextureId texture = stage.textures.Add(std::move(image));
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  list.AddQuad({.texture = texture}, {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
  stage.Draw(list);  // uploads the texture
  for (auto _ : state) stage.Draw(list);
  stage.textures.Release(texture);
}
BENCHMARK(RoleFullScreenQuad)->Unit(benchmark::kMillisecond);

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
  state.SetLabel(std::to_string(stage.renderer.last_draw_calls()) + " draw calls, " +
                 std::to_string(engine::UiWalker::LastStats().graphics_drawn) + " layers drawn");
  engine::Destroy(body.gameObject());
  stage.engine->Tick();
}
BENCHMARK(RoleModel)->Arg(100)->Arg(375)->Unit(benchmark::kMillisecond);

}  // namespace
