// Scrolling a full album (fifteen rows, 45 photos, each redrawn from its record with a model and a
// sticker) beside one full-screen quad drawn in the same window and run. Each frame moves the
// scroll, runs the scene and draws it; the counters say how many places the viewport shows, how
// many pictures the walk drew against all the album holds, and the frame's cost as a multiple of
// the quad's (the album's goal is at most 6).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/game_stage.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/photo/gallery_view.h"
#include "game/studio/role/layer_sprites.h"
#include "platform/desktop/sqlite_preferences.h"

namespace {

using namespace hemline;
using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 60;
constexpr int kPhotos = 45;
constexpr int kTimedDraws = 30;

// One launch with the built tables, templates, pictures and fonts, and the album open on 45
// photos.
struct AlbumStage : bench::GameStage {
  game::GalleryView* view = nullptr;

  AlbumStage() : GameStage("album") {
    game::RegisterPhotoComponents();
    FillAlbum();
    LoadTemplates();
    view = templates->Instantiate("GalleryView").GetComponent<game::GalleryView>();
    view->Init(nullptr);
    view->Open(nullptr);
    for (int i = 0; i < kSettleFrames; ++i) Frame();
  }

  static AlbumStage& Get() {
    static AlbumStage stage;
    return stage;
  }

  // Forty-five photos of the default look, each with one sticker.
  static void FillAlbum() {
    game::Storage::SetPhotoBarCount(game::Global::max_photo_bar_count);
    const auto* dresses = game::Global::GetData<game::DressConfig>();
    int sticker = 0;
    for (const auto& dress : dresses->data_cache)
      if (dress.GoodsTy == game::GoodsType::Sticker) sticker = dress.ID;
    for (int i = 0; i < kPhotos; ++i) {
      game::PhotoItemData photo;
      const game::RoleBodyData look = game::GameDataTool::GetDefaultRoleBodyData();
      photo.dicBodyID = look.dicBodyID();
      photo.dicMaskSwitch = look.dicMaskSwitch();
      game::GoodsData goods;
      goods.goodsValue = sticker;
      goods.goodsPos = {0, 300, 0};
      goods.goodsRotate = 15;
      photo.listDeco = {goods};
      photo.localPath = "photo" + std::to_string(i) + ".jpg";
      game::Storage::AddPhoto(photo);
    }
  }

  // Pictures of the album that would draw if nothing were left out for lying outside the view.
  int PicturesShown() const {
    int shown = 0;
    for (auto* graphic : view->gameObject().GetComponentsInChildren<engine::Graphic>())
      if (graphic->enabled() && graphic->GetAlpha() > 0) ++shown;
    return shown;
  }

  // Places whose rectangle meets the scroll area's.
  int PlacesInView() const {
    const engine::Rect viewport = view->srollPhoto->rectTransform()->WorldRect();
    int shown = 0;
    for (auto* place : view->gameObject().GetComponentsInChildren<game::PhotoItem>()) {
      const engine::Rect box = place->rectTransform()->WorldRect();
      if (box.x < viewport.x + viewport.width && viewport.x < box.x + box.width &&
          box.y < viewport.y + viewport.height && viewport.y < box.y + box.height)
        ++shown;
    }
    return shown;
  }
};

// The time of one drawing of a full-screen quad, in milliseconds.
double QuadMilliseconds(bench::Stage& gl) {
  const render::TextureId texture = gl.Texture(bench::kWidth, bench::kHeight, 255);
  render::DrawList quad;
  quad.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
  quad.AddQuad({.texture = texture}, {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
  gl.Draw(quad);
  const auto start = Clock::now();
  for (int i = 0; i < kTimedDraws; ++i) gl.Draw(quad);
  const double ms =
      std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kTimedDraws;
  gl.textures.Release(texture);
  return ms;
}

void AlbumScroll(benchmark::State& state) {
  AlbumStage& stage = AlbumStage::Get();
  const double quad_ms = QuadMilliseconds(stage.gl);
  double total_ms = 0;
  int frames = 0;
  int most_drawn = 0;
  int most_in_view = 0;
  for (auto _ : state) {
    // Down the whole album and back, a little further each frame.
    const float y = 0.5f + 0.5f * std::cos(static_cast<float>(frames) * 0.05f);
    stage.view->srollPhoto->SetNormalizedPosition({0.5f, y});
    const auto start = Clock::now();
    stage.Frame();
    total_ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ++frames;
    most_drawn = std::max(most_drawn, engine::UiWalker::LastStats().graphics_drawn);
    most_in_view = std::max(most_in_view, stage.PlacesInView());
  }
  state.counters["places"] = kPhotos;
  state.counters["most_places_in_view"] = most_in_view;
  state.counters["most_pictures_drawn"] = most_drawn;
  state.counters["pictures_in_album"] = stage.PicturesShown();
  state.counters["quad_ms"] = quad_ms;
  state.counters["frame_in_quads"] = total_ms / frames / quad_ms;
  state.counters["draw_calls"] = stage.gl.renderer.last_draw_calls();
}
BENCHMARK(AlbumScroll)->Unit(benchmark::kMillisecond);

}  // namespace
