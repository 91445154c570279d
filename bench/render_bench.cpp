// Drawing costs on the machine's renderer (Mesa's software one on a machine without a GPU), at the
// logical screen's full 1080 x 1920.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/bench_stage.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace {

using namespace hemline;

constexpr int kLayers = 56;
using bench::kHeight;
using bench::kWidth;
using bench::Stage;

// A model's layers: each its own texture, as model sprites are loaded one by one. Trimmed layers
// cover only their opaque part (a tenth to a third of the model's rectangle); untrimmed ones the
// whole rectangle, mostly transparent.
struct Model {
  std::vector<render::TextureId> textures;
  std::vector<render::Quad> quads;

  Model(Stage& stage, bool trimmed) {
    std::mt19937 random(7);
    const glm::vec2 model_min{140, 160};
    const glm::vec2 model_size{800, 1600};
    std::uniform_real_distribution<float> fraction(0.1f, 0.33f);
    std::uniform_real_distribution<float> place(0.0f, 1.0f);
    for (int i = 0; i < kLayers; ++i) {
      glm::vec2 size = model_size;
      glm::vec2 min = model_min;
      if (trimmed) {
        const float area = fraction(random);
        size = model_size * glm::vec2(std::sqrt(area));
        min = model_min + (model_size - size) * glm::vec2(place(random), place(random));
      }
      textures.push_back(stage.Texture(static_cast<int>(size.x), static_cast<int>(size.y), 200));
      quads.push_back({min, min + size, {0, 1}, {1, 0}, {}});
    }
  }

  void AddTo(render::DrawList& list) const {
    for (std::size_t i = 0; i < quads.size(); ++i) list.AddQuad({.texture = textures[i]}, quads[i]);
  }
};

void FullScreenQuad(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const render::TextureId texture = stage.Texture(kWidth, kHeight, 255);
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  list.AddQuad({.texture = texture}, {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
  stage.Draw(list);  // uploads the texture
  for (auto _ : state) stage.Draw(list);
  stage.textures.Release(texture);
}
BENCHMARK(FullScreenQuad)->Unit(benchmark::kMillisecond);
// The same quad marked opaque, as an opaque backdrop is: drawn without blending.
void FullScreenOpaqueQuad(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const render::TextureId texture = stage.Texture(kWidth, kHeight, 255);
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  list.AddQuad({.texture = texture, .opaque = true},
               {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
  stage.Draw(list);
  for (auto _ : state) stage.Draw(list);
  stage.textures.Release(texture);
}
BENCHMARK(FullScreenOpaqueQuad)->Unit(benchmark::kMillisecond);
void FullScreenWhite(benchmark::State& state) {
  Stage& stage = Stage::Get();
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  list.AddQuad({}, {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
  stage.Draw(list);
  for (auto _ : state) stage.Draw(list);
}
BENCHMARK(FullScreenWhite)->Unit(benchmark::kMillisecond);
void ClearOnly(benchmark::State& state) {
  Stage& stage = Stage::Get();
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  stage.Draw(list);
  for (auto _ : state) stage.Draw(list);
}
BENCHMARK(ClearOnly)->Unit(benchmark::kMillisecond);

void ModelLayers(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const Model model(stage, state.range(0) != 0);
  render::DrawList list;
  list.BeginCanvasPass(glm::vec4(1, 1, 1, 1));
  model.AddTo(list);
  stage.Draw(list);
  for (auto _ : state) stage.Draw(list);
  for (const auto texture : model.textures) stage.textures.Release(texture);
  state.SetLabel(state.range(0) != 0 ? "56 trimmed layers" : "56 untrimmed layers");
}
BENCHMARK(ModelLayers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Building the list alone, as a run that needs no pixels does every frame.
void BuildModelList(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const Model model(stage, true);
  render::DrawList list;
  for (auto _ : state) {
    list.Clear();
    model.AddTo(list);
    benchmark::DoNotOptimize(list.commands().data());
  }
  for (const auto texture : model.textures) stage.textures.Release(texture);
}
BENCHMARK(BuildModelList)->Unit(benchmark::kMicrosecond);

// A new full-screen picture, with its smaller levels made ahead as the picture readers make
// them, sent to the renderer by the first frame that draws it (a small quad, so the figure is
// the sending and the frame's clears), then let go, as screens' backgrounds come and go. With
// argument 0 each picture is a few pixels narrower than the last, so no texture let go fits it
// and each is made anew; with 1 they are all of one size, and each is sent over the last one's.
void SendNewBackground(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const bool same_size = state.range(0) != 0;
  constexpr int kShapes = 64;
  int shape = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int width = same_size ? kWidth : kWidth - (shape++ % kShapes) * 4;
    render::Image picture = render::MakeImage(width, kHeight);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
      picture.rgba[i] = static_cast<std::uint8_t>(i % 251);
    }
    std::vector<render::Image> levels = render::MakeMipLevels(picture);
    state.ResumeTiming();
    const render::TextureId texture = stage.textures.Add(std::move(picture), {}, std::move(levels));
    render::DrawList list;
    list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
    list.AddQuad({.texture = texture}, {{0, 0}, {64, 64}});
    stage.Draw(list);
    stage.textures.Release(texture);
    stage.renderer.CollectReleased();
  }
  state.SetLabel(same_size ? "over a let-go texture of its size" : "each texture made anew");
}
BENCHMARK(SendNewBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
