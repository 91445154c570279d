// What setting text costs, so widgets know when to keep a layout rather than make it again.

#include <benchmark/benchmark.h>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace {

using namespace hemline;

// The textures are declared first because the engine is built with a reference to them and must be
// destroyed before them.
struct TextStage {
  render::TextureStore textures;
  text::TextEngine engine{text::FontLibrary::FromBuild(), textures};

  // One stage serves both benchmarks, so fonts are loaded once, on the first call, which each
  // makes before its timed loop.
  static TextStage& Get() {
    static TextStage stage;
    return stage;
  }
};

void LayoutLabel(benchmark::State& state) {
  TextStage& stage = TextStage::Get();
  const char* labels[] = {"Start the contest", "开始比赛吧", "प्रतियोगिता शुरू करें"};
  const char* label = labels[state.range(0)];
  text::TextStyle style;
  stage.engine.Layout(label, style, {600, 100});  // glyphs rasterised once, outside the timing
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.engine.Layout(label, style, {600, 100}).quads.data());
  }
  state.SetLabel(label);
}
// DenseRange includes both ends, so 0 to 2 covers the three labels; a new label needs a higher
// end.
BENCHMARK(LayoutLabel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The style lets the size fall from 48 to no less than 16 to fit the 500 by 200 box.
void ShrinkParagraph(benchmark::State& state) {
  TextStage& stage = TextStage::Get();
  text::TextStyle style;
  style.size = 48;
  style.min_size = 16;
  style.overflow = text::Overflow::kShrinkToFit;
  const char* paragraph =
      "Dress for the gala in Paris, pick a hat that suits the theme, and win the judges over "
      "before the music ends.";
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.engine.Layout(paragraph, style, {500, 200}).size);
  }
}
BENCHMARK(ShrinkParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
