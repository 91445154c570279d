// How long a frame of the engine core takes on a screen-sized tree of interface objects.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/time/time_source.h"

namespace {

using namespace hemline::engine;

constexpr int kPanels = 20;
constexpr int kCellsPerPanel = 99;  // 20 panels of 99 cells and the panels: 2,000 objects

class Ticker : public Component {
 public:
  int frames = 0;

 protected:
  void OnUpdate() override { ++frames; }
};

void BuildScreen(int tweened) {
  GameObject& screen = GameObject::CreateRect("screen");
  screen.rectTransform()->SetSizeDelta({1080, 1920});
  for (int p = 0; p < kPanels; ++p) {
    GameObject& panel = GameObject::CreateRect("panel", &screen);
    for (int c = 0; c < kCellsPerPanel; ++c) {
      GameObject& cell = GameObject::CreateRect("cell", &panel);
      cell.AddComponent<Ticker>();
      if (c < tweened) Tweens::Scale(cell.transform(), 1.1f, 1).SetLoops(-1, LoopType::kYoyo);
    }
  }
}

void RunFrames(benchmark::State& state, int tweened_per_panel) {
  auto source = std::make_unique<ManualTimeSource>();
  ManualTimeSource* clock = source.get();
  EngineOptions options;
  options.time_source = std::move(source);
  Engine engine(std::move(options));
  BuildScreen(tweened_per_panel);
  for (auto _ : state) {
    clock->Advance(1.0 / 60);
    engine.Tick();
  }
}

// Little changes: every object is updated, nothing moves.
void BM_TickQuietScreen(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_TickQuietScreen)->Unit(benchmark::kMicrosecond);

// Five tweens a panel: a hundred things moving at once.
void BM_TickScreenWithTweens(benchmark::State& state) { RunFrames(state, 5); }
BENCHMARK(BM_TickScreenWithTweens)->Unit(benchmark::kMicrosecond);

// What a draw-list walk pays for world placement: every object's world matrix, once.
void BM_WorldMatricesOfAScreen(benchmark::State& state) {
  Engine engine;
  BuildScreen(0);
  for (auto _ : state) {
    float sum = 0;
    Scenes::ForEachObject(
        false, [&](GameObject& object) { sum += object.transform().WorldMatrix()[3][0]; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WorldMatricesOfAScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
