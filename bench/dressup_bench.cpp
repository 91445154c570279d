// The dress-up screen as the player sees it: its opening, after the screen before it asked for its
// pictures ahead; one frame of the whole screen beside the full-screen quad of the same run; a
// tapped item reaching the model, with the slowest frame's work while the item goes on and on a
// switch of tabs; and the process's size after wearing every item of the wardrobe once.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/game_stage.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_services.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"
#include "platform/desktop/sqlite_preferences.h"

namespace {

using namespace hemline;
using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 60;
constexpr int kTapFrames = 6;
constexpr int kSettleAfterWearing = 610;
// Frames the player spends on the screen before (the contest's brief) once it asked ahead.
constexpr int kLeadInFrames = 30;

// Processor time of this thread, in milliseconds: the frame's own work, without the time the
// software renderer's threads or other programs on the machine take.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Resident memory of the process in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// One launch with the built tables, templates, pictures and fonts, and the dress-up screen open
// for the first city's contest.
struct DressUpStage : bench::GameStage {
  game::DressUpView* view = nullptr;
  double opening_cpu_ms = 0;  // making, opening and drawing the first frame

  DressUpStage() : GameStage("dressup") {
    LoadTemplates();
    game::Global::CTD = game::CustomThemeData::Build(1, 1);
    game::dressup::PrefetchOpening();
    for (int i = 0; i < kLeadInFrames; ++i) Frame();
    const double start = ThreadCpuMs();
    view = templates->Instantiate("DressUpView").GetComponent<game::DressUpView>();
    view->Init(nullptr);
    auto data = std::make_shared<game::DressUpData>();
    data->DressMode = game::DressUpMode::Fight;
    view->Open(data);
    Frame();
    opening_cpu_ms = ThreadCpuMs() - start;
    for (int i = 0; i < kSettleFrames; ++i) Frame();
  }

  static DressUpStage& Get() {
    static DressUpStage stage;
    return stage;
  }
};

void DressUpScreenFrame(benchmark::State& state) {
  DressUpStage& stage = DressUpStage::Get();
  stage.Draw();
  for (auto _ : state) stage.Draw();
  state.counters["draw_calls"] = stage.gl.renderer.last_draw_calls();
  state.counters["opening_cpu_ms"] = stage.opening_cpu_ms;
  state.counters["resident_MB"] = ResidentBytes() / (1024.0 * 1024.0);
}
BENCHMARK(DressUpScreenFrame)->Unit(benchmark::kMillisecond);

// Taps each tile of every clothes tab in turn and counts the frames until the model wears it.
void DressUpTapToModel(benchmark::State& state) {
  DressUpStage& stage = DressUpStage::Get();
  game::GoDressUp& bar = *stage.view->_dressUpBar;
  int most_frames = 0;
  double slowest_ms = 0;
  double slowest_cpu_ms = 0;
  double slowest_tab_cpu_ms = 0;
  int taps = 0;
  // Times one frame, by the wall clock and by this thread's processor time.
  const auto timed_frame = [&](double& slowest_cpu) {
    const auto start = Clock::now();
    const double cpu = ThreadCpuMs();
    stage.Frame();
    slowest_cpu = std::max(slowest_cpu, ThreadCpuMs() - cpu);
    slowest_ms = std::max(slowest_ms,
                          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  for (auto _ : state) {
    for (const auto& [type, lists] : bar.DressUpDic()) {
      game::GoType* tab = bar.TypeTab(type);
      if (!tab) continue;
      tab->ToggleSelecet->Click();
      timed_frame(slowest_tab_cpu_ms);
      for (const auto& [list, dresses] : lists) {
        game::GoShopList* tile = bar.ShopTile(list);
        if (!tile || dresses.empty() || tile->ToggleSelecet->isOn()) continue;
        const int want = dresses.front();
        tile->ToggleSelecet->Click();
        int frames = 0;
        for (; frames < kTapFrames; ++frames) {
          if (game::WornIn(*stage.view->ShowRoleData(), type) == want) break;
          timed_frame(slowest_cpu_ms);
        }
        timed_frame(slowest_cpu_ms);
        most_frames = std::max(most_frames, frames);
        ++taps;
      }
    }
  }
  state.counters["taps"] = taps;
  state.counters["most_frames_to_model"] = most_frames;
  state.counters["slowest_frame_ms"] = slowest_ms;
  state.counters["slowest_frame_cpu_ms"] = slowest_cpu_ms;
  state.counters["slowest_tab_switch_cpu_ms"] = slowest_tab_cpu_ms;
}
BENCHMARK(DressUpTapToModel)->Iterations(1)->Unit(benchmark::kMillisecond);

// Puts on every item of the wardrobe once, drawing a frame after each.
void DressUpWearEverything(benchmark::State& state) {
  DressUpStage& stage = DressUpStage::Get();
  const auto* dresses = game::Global::GetData<game::DressConfig>();
  int worn = 0;
  for (auto _ : state) {
    for (const auto& dress : dresses->data_cache) {
      stage.view->OnRoleDressReset(dress.ID, true);
      stage.Frame();
      ++worn;
    }
  }
  state.counters["items"] = worn;
  state.counters["peak_resident_MB"] = ResidentBytes() / (1024.0 * 1024.0);
  // Then ten seconds of play on the last look, after which unused pictures have given back their
  // pixels.
  for (int i = 0; i < kSettleAfterWearing; ++i) stage.Frame();
  state.counters["settled_resident_MB"] = ResidentBytes() / (1024.0 * 1024.0);
  // What is still in use: the allocator keeps freed picture buffers for reuse unless asked.
  malloc_trim(0);
  state.counters["settled_trimmed_MB"] = ResidentBytes() / (1024.0 * 1024.0);
}
BENCHMARK(DressUpWearEverything)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
