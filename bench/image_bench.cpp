// Reading the game's largest picture files into premultiplied pixels, as a screen's opening does
// for the pictures it has not read ahead: the direct reader beside the general decoder. Each read
// is given fresh memory, as in the game, whose heap hands back pages once pictures are let go.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/render/image.h"

namespace {

using namespace hemline;

// A full-screen background (1080 x 1920) and a strip of the city map (1920 x 480).
const char* const kPictures[] = {"sprites/scenes/bg_ballroom.png", "sprites/map/map_tile_1.png"};

std::string PicturePath(const benchmark::State& state) {
  return std::string(HEMLINE_ASSET_DIR) + "/" + kPictures[state.range(0)];
}

void ReadPremultiplied(benchmark::State& state) {
  const std::string path = PicturePath(state);
  for (auto _ : state) {
    std::optional<render::Image> image = render::LoadPremultipliedFile(path);
    if (!image) state.SkipWithError("the picture file cannot be read");
    benchmark::DoNotOptimize(image);
    image.reset();
    malloc_trim(0);
  }
}
BENCHMARK(ReadPremultiplied)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReadThroughGeneralDecoder(benchmark::State& state) {
  const std::string path = PicturePath(state);
  for (auto _ : state) {
    std::optional<render::Image> image = render::LoadImageFile(path);
    if (!image) state.SkipWithError("the picture file cannot be read");
    render::Premultiply(*image);
    benchmark::DoNotOptimize(image);
    image.reset();
    malloc_trim(0);
  }
}
BENCHMARK(ReadThroughGeneralDecoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
