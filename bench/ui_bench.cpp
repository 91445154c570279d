// How long a frame of the interface takes: the engine's update, layout, and the walk that builds
// the draw list, for a screen of 2,000 interface objects (20 masked grids of 99 cells; every
// tenth cell a label).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"

namespace {

using namespace hemline::engine;

constexpr int kPanels = 20;
constexpr int kCellsPerPanel = 99;  // with the panels: 2,000 objects under the canvas

void BuildScreen(int tweened) {
  GameObject& screen = GameObject::CreateRect("screen");
  screen.AddComponent<Canvas>();
  screen.AddComponent<CanvasScaler>();
  for (int p = 0; p < kPanels; ++p) {
    GameObject& panel = GameObject::CreateRect("panel", &screen);
    RectTransform& rect = *panel.rectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({540, 380});
    rect.SetAnchoredPosition({(p % 2) * 540.0f, (p / 2) * 190.0f});
    panel.AddComponent<RectMask2D>();
    GridLayoutGroup& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({50, 40});
    grid.SetSpacing({4, 4});
    for (int c = 0; c < kCellsPerPanel; ++c) {
      GameObject& cell = GameObject::CreateRect("cell", &panel);
      if (c % 10 == 0) {
        cell.AddComponent<Text>().SetText("Cell " + std::to_string(c));
      } else {
        cell.AddComponent<Image>().SetColor({0.9f, 0.5f, 0.6f, 1});
      }
      if (c < tweened) Tweens::Scale(cell.transform(), 1.1f, 1).SetLoops(-1, LoopType::kYoyo);
    }
  }
}

void RunFrames(benchmark::State& state, int tweened_per_panel, bool tick = true) {
  auto source = std::make_unique<ManualTimeSource>();
  ManualTimeSource* clock = source.get();
  EngineOptions options;
  options.time_source = std::move(source);
  Engine engine(std::move(options));
  hemline::render::TextureStore textures;
  hemline::text::TextEngine texts(hemline::text::FontLibrary::FromBuild(), textures);
  UiServices::Get() = {nullptr, &texts, nullptr};
  BuildScreen(tweened_per_panel);
  hemline::render::DrawList list;
  for (auto _ : state) {
    clock->Advance(1.0 / 60);
    if (tick) engine.Tick();
    list.Clear();
    UiWalker::Draw(list);
    benchmark::DoNotOptimize(list.commands().size());
  }
  state.counters["drawn"] = UiWalker::LastStats().graphics_drawn;
  state.counters["rebuilt"] = UiWalker::LastStats().meshes_rebuilt;
  state.counters["commands"] = static_cast<double>(list.commands().size());
  UiServices::Get() = {};
}

// Little changes: nothing moves, every mesh is kept.
void BM_UiFrameQuiet(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_UiFrameQuiet)->Unit(benchmark::kMicrosecond);

// Five cells a panel pulse: a hundred meshes placed again each frame.
void BM_UiFrameWithTweens(benchmark::State& state) { RunFrames(state, 5); }
BENCHMARK(BM_UiFrameWithTweens)->Unit(benchmark::kMicrosecond);

// The walk alone (layout and the draw list), without the engine's frame around it.
void BM_UiWalkQuiet(benchmark::State& state) { RunFrames(state, 0, false); }
BENCHMARK(BM_UiWalkQuiet)->Unit(benchmark::kMicrosecond);

}  // namespace
