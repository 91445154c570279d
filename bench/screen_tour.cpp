#include "bench/screen_tour.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/social_tour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "game/app/global.h"
#include "game/app/start/loading_view.h"
#include "game/app/start/screen_folders.h"
#include "game/app/view/view_base.h"
#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_view.h"
#include "game/social/social_data_view.h"
#include "host/game_host.h"
#include "host/window_loop.h"
#include "platform/desktop/window.h"

extern char** environ;

namespace hemline::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 30;       // let opening animations play before measuring
constexpr int kMeasuredFrames = 120;  // two seconds of frames per screen
constexpr int kQuadDraws = 60;
constexpr double kStartLimitSeconds = 30;
// The targets each screen is held to.
constexpr double kDrawTimesQuad = 4;
// The scrolled lists of pictures (album, feed) may draw more.
constexpr double kDrawTimesQuadScrolled = 6;
constexpr double kUpdateP99Ms = 2;
constexpr double kOpenMs = 100;
constexpr int kStartRuns = 5;
constexpr double kIdleSeconds = 3;
constexpr int kPassFrames = 5;  // frames a screen is shown for on a memory tour
constexpr int kMemoryReportEvery = 10;
// The feed's scroll: a local server holds this many posts, and the list is flung through as many
// at a brisk finger's speed. Every few frames is drawn and timed; the others only update, as
// drawing each of them would take minutes and tell nothing new.
constexpr int kFeedPosts = 1000;
constexpr float kScrollPixelsPerFrame = 80;  // 4,800 logical pixels a second
constexpr int kScrollDrawEvery = 8;
constexpr int kScrollObjectsEvery = 100;  // posts between two counts of the objects
constexpr int kScrollQuadEvery = 40;      // drawn frames between two quads
constexpr int kScrollQuadDraws = 9;
constexpr int kScrollFrameLimit = 60 * 60 * 10;
constexpr int kSocialReplyFrames = 60;  // a second for the server's replies and their pictures
constexpr const char* kFirstGuide = "GuideView";

// Processor time of this thread in milliseconds: the main thread's own work, apart from the
// software renderer's threads and the other programs of a shared machine.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The album (`GalleryView`) and the feed draw rows of pictures and may draw more.
double DrawLimit(const std::string& screen) {
  const bool scrolled = screen == "GalleryView" || screen.find("Feed") != std::string::npos;
  return scrolled ? kDrawTimesQuadScrolled : kDrawTimesQuad;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// A field of /proc/self/status in megabytes ("VmRSS", "RssAnon", "RssFile"); 0 when missing.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 &&
        line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }

// Where the resident memory lies: mapped files (the program's code, the drawing library's), the
// rest, and of the allocator's heap what is in use and what it holds free.
std::string ResidentShares() {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  const struct mallinfo2 heap = mallinfo2();
  char line[200];
  std::snprintf(line, sizeof line,
                "files %.0f MB, anonymous %.0f MB; heap in use %.0f MB, held free %.0f MB",
                StatusMegabytes("RssFile"), StatusMegabytes("RssAnon"),
                static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
                static_cast<double>(heap.fordblks) / kMegabyte);
  return line;
}

// What the heap would still hand back if asked now, and how long asking takes: the part of the
// resident memory that is free pages the allocator keeps.
void PrintWhatTrimmingGives() {
  const double before = ResidentMegabytes();
  const auto start = Clock::now();
  malloc_trim(0);
  const double ms = Ms(Clock::now() - start);
  std::printf("handing the heap's free pages back now: %.0f MB less resident (%.1f ms)\n",
              before - ResidentMegabytes(), ms);
}

std::filesystem::path BuiltAssets() {
  std::error_code error;
  const auto self = std::filesystem::canonical("/proc/self/exe", error);
  const auto beside = self.parent_path().parent_path() / "assets";
  if (!error && std::filesystem::exists(beside / "index", error)) return beside;
  return HEMLINE_ASSET_DIR;
}

// A data folder of this process's own, emptied first, so a run never touches a player's saves.
std::filesystem::path FreshFolder(const char* what) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("hemline-bench-" + std::string(what) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::unique_ptr<host::GameHost> OpenGame(const std::filesystem::path& folder, bool virtual_time,
                                         const std::string& server_url = {}) {
  host::HostOptions options;
  options.data_dir = folder;
  if (!server_url.empty()) options.server_url = server_url;
  options.assets = BuiltAssets();
  options.offscreen = true;
  options.window_size = glm::ivec2(render::kScreenWidth, render::kScreenHeight);
  options.ads = platform::desktop::AdsMode::kReward;
  if (virtual_time) options.virtual_clock = std::chrono::system_clock::now();
  std::string error;
  auto game = host::GameHost::Open(options, error);
  if (!game) throw std::runtime_error(error);
  return game;
}

game::LoadingView* Loading() {
  game::ViewManager* manager = game::ViewManager::Instance();
  return manager ? manager->GetView<game::LoadingView>() : nullptr;
}

// The game's screens as its player would meet them: launched, loaded and past the start button.
class Tour {
 public:
  Tour()
      : folder_(FreshFolder("screens")),
        social_(BuiltAssets() / "server" / "samples.json", kFeedPosts),
        game_(OpenGame(folder_, true, social_.url())) {
    quad_texture_ = MakeQuadTexture();
  }
  ~Tour() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool ReachStart() {
    for (double waited = 0; waited < kStartLimitSeconds; waited += kFrame) {
      Frame();
      game::LoadingView* loading = Loading();
      if (loading && loading->StartInteractable()) {
        start_screen_.name = "LoadingView (start button)";
        // Its opening is the launch itself, two designed seconds included: a note, not a figure.
        start_screen_.note =
            "launch to the button: " + std::to_string(std::lround(Ms(Clock::now() - launched_))) +
            " ms";
        Measure(start_screen_);
        loading->OnStartClicked();
        for (int i = 0; i < kWarmFrames; ++i) Frame();
        return true;
      }
    }
    return false;
  }

  // One full-screen opaque quad, drawn and waited for, in this run's window.
  double QuadMs(int draws = kQuadDraws) {
    render::DrawList list;
    list.BeginCanvasPass(glm::vec4(0, 0, 0, 1));
    list.AddQuad({.texture = quad_texture_},
                 {{0, 0}, {render::kScreenWidth, render::kScreenHeight}});
    DrawAndWait(list);
    std::vector<double> times;
    for (int i = 0; i < draws; ++i) {
      const auto start = Clock::now();
      DrawAndWait(list);
      times.push_back(Ms(Clock::now() - start));
    }
    return Percentile(times, 0.5);
  }

  struct Row {
    std::string name;
    std::string status;  // empty when it opened
    std::string note;
    double open_ms = 0;      // wall clock, the first frame drawn and waited for
    double open_cpu_ms = 0;  // the main thread's processor time of the same
    double draw_ms = 0;
    double update_p99_ms = 0;
    int draw_calls = 0;
    double quad_ms = 0;
  };

  Row Visit(const std::string& name) {
    Row row{name};
    game::ViewManager* manager = game::ViewManager::Instance();
    if (!manager || !manager->IsRegister(name)) {
      row.status = "not registered (template did not load)";
      return row;
    }
    const std::set<game::ViewBase*> before = OpenViews();
    const std::size_t errors = engine::log::ErrorCount();
    const auto start = Clock::now();
    const double cpu_start = ThreadCpuMs();
    game::ViewBase* view = nullptr;
    try {
      manager->OpenView(name, nullptr);
      view = manager->FindView(name);
      FullFrame();
    } catch (const std::exception& failure) {
      row.status = std::string("cannot open alone: ") + failure.what();
    }
    row.open_ms = Ms(Clock::now() - start);
    row.open_cpu_ms = ThreadCpuMs() - cpu_start;
    if (row.status.empty()) {
      if (!view)
        row.status = "cannot open alone (not created)";
      else if (view->GetStatu() != game::ViewStatu::开启)
        row.status = "needs open data (closed itself without it)";
    }
    if (const std::size_t logged = engine::log::ErrorCount() - errors; logged > 0)
      row.note = std::to_string(logged) + " error line(s) while opening without data";
    if (row.status.empty()) Measure(row);
    CloseNewViews(before);
    return row;
  }

  // A social screen, opened as the game opens it and given a second for the server's replies
  // before it is measured. The caller closes it.
  // `prepare`, when given, opens what the screen is opened from, and is not timed.
  Row VisitSocial(const std::string& name, const std::function<game::ViewBase*()>& open,
                  engine::Handle<game::ViewBase>& opened,
                  const std::function<void()>& prepare = {}) {
    Row row{name};
    std::string opened_from;
    if (prepare) {
      const double prepare_start = ThreadCpuMs();
      prepare();
      FullFrame();
      opened_from = "opened from a screen that took " +
                    std::to_string(std::lround(ThreadCpuMs() - prepare_start)) + " ms to open";
      for (int i = 0; i < kWarmFrames; ++i) FullFrame();
    }
    const std::size_t errors = engine::log::ErrorCount();
    const auto start = Clock::now();
    const double cpu_start = ThreadCpuMs();
    try {
      if (game::ViewBase* view = open()) opened = *view;
      FullFrame();
    } catch (const std::exception& failure) {
      row.status = std::string("cannot open: ") + failure.what();
    }
    row.open_ms = Ms(Clock::now() - start);
    row.open_cpu_ms = ThreadCpuMs() - cpu_start;
    if (row.status.empty() && !opened) row.status = "cannot open (nothing to open it from)";
    if (const std::size_t logged = engine::log::ErrorCount() - errors; logged > 0)
      row.note = std::to_string(logged) + " error line(s) while opening";
    if (!opened_from.empty()) row.note += (row.note.empty() ? "" : "; ") + opened_from;
    if (!row.status.empty()) return row;
    for (int i = 0; i < kSocialReplyFrames; ++i) FullFrame();
    Measure(row);
    return row;
  }

  void CloseSocial(engine::Handle<game::ViewBase>& opened) {
    if (game::ViewBase* view = opened.Get()) CloseSocialScreen(*view);
    opened = {};
    for (int i = 0; i < 3; ++i) FullFrame();
  }

  // The feed, a profile from it, a post's comments and the composer, each on its own.
  void VisitSocialScreens(const std::function<void(const Row&)>& print) {
    // A player reaches the social screens once the first tutorial is over: its guide and dimmer,
    // which a fresh start shows over the map, are not drawn over them.
    if (game::ViewManager* manager = game::ViewManager::Instance()) manager->CloseView(kFirstGuide);
    for (int i = 0; i < 3; ++i) FullFrame();
    engine::Handle<game::ViewBase> feed, other;
    print(VisitSocial(
        "Feed (SocialDataView)", [] { return OpenFeed(); }, feed));
    auto* live = dynamic_cast<game::SocialDataView*>(feed.Get());
    if (!live) return;
    print(VisitSocial(
        "Profile (UserDataView)", [&] { return OpenPosterProfile(*live); }, other));
    CloseSocial(other);
    live->gameObject().SetActive(true);
    print(VisitSocial(
        "Comments (UserConmmentView)", [&] { return OpenPostComments(*live); }, other));
    CloseSocial(other);
    // A picture post hides the screen it was begun from.
    live->gameObject().SetActive(false);
    const std::set<game::ViewBase*> before = OpenViews();
    // Timed from the dress-up screen's Next, which it is opened by; that screen's own opening is
    // measured on its row of the screens.
    engine::Handle<game::DressUpView> dress_up;
    print(VisitSocial(
        "Composer (SetImageView)",
        [&] { return dress_up ? OpenComposer(*dress_up.Get()) : nullptr; }, other,
        [&] {
          if (game::DressUpView* opened = OpenDressUpForPost()) dress_up = *opened;
        }));
    CloseSocial(other);
    CloseNewViews(before);
    live->gameObject().SetActive(true);
    feed_ = feed;
  }

  struct Scroll {
    std::string status;  // empty when the scroll went through
    int posts = 0;
    int frames = 0;
    int drawn = 0;
    double draw_ms = 0;
    double draw_max_ms = 0;
    double quad_ms = 0;
    double update_p99_ms = 0;
    double undrawn_p99_ms = 0;  // the frames between, which run the game and lay it out only
    int draw_calls = 0;
    std::vector<std::pair<int, std::size_t>> objects;  // posts reached, objects in the scene
  };

  // Flings the feed's latest posts through `posts` posts at a steady speed.
  Scroll ScrollThroughFeed(int posts) {
    Scroll scroll;
    auto* feed = dynamic_cast<game::SocialDataView*>(feed_.Get());
    if (!feed) {
      scroll.status = "no feed to scroll";
      return scroll;
    }
    ShowLatest(*feed);
    for (int i = 0; i < kSocialReplyFrames; ++i) FullFrame();
    std::vector<double> draws, updates, quads, undrawn;
    int next_count = kScrollObjectsEvery;
    while (PostsReached(*feed) < posts && scroll.frames < kScrollFrameLimit) {
      ScrollFeed(*feed, kScrollPixelsPerFrame);
      if (scroll.frames % kScrollDrawEvery == 0) {
        double draw = 0;
        updates.push_back(FullFrame(&draw));
        draws.push_back(draw);
        scroll.draw_calls = std::max(scroll.draw_calls, game_->LastDrawCalls());
        // The scroll takes minutes on a shared machine whose speed drifts: quads are drawn all
        // along it, and the figure is set against their median.
        if (draws.size() % kScrollQuadEvery == 1) quads.push_back(QuadMs(kScrollQuadDraws));
      } else {
        const auto start = Clock::now();
        Frame();
        undrawn.push_back(Ms(Clock::now() - start));
      }
      ++scroll.frames;
      if (PostsReached(*feed) >= next_count) {
        scroll.objects.emplace_back(PostsReached(*feed), ObjectCount());
        next_count += kScrollObjectsEvery;
      }
      feed = dynamic_cast<game::SocialDataView*>(feed_.Get());
      if (!feed) {
        scroll.status = "the feed closed while scrolling";
        return scroll;
      }
    }
    scroll.posts = PostsReached(*feed);
    if (scroll.posts < posts) scroll.status = "the list stopped before the last post";
    scroll.drawn = static_cast<int>(draws.size());
    scroll.draw_ms = Percentile(draws, 0.5);
    scroll.draw_max_ms = Percentile(draws, 1.0);
    scroll.update_p99_ms = Percentile(updates, 0.99);
    scroll.undrawn_p99_ms = Percentile(undrawn, 0.99);
    scroll.quad_ms = Percentile(quads, 0.5);
    return scroll;
  }

  // Opens a screen, shows it a few frames and closes it again, for memory over many tours.
  void Pass(const std::string& name) {
    game::ViewManager* manager = game::ViewManager::Instance();
    if (!manager || !manager->IsRegister(name)) return;
    const std::set<game::ViewBase*> before = OpenViews();
    try {
      manager->OpenView(name, nullptr);
      for (int i = 0; i < kPassFrames; ++i) FullFrame();
    } catch (const std::exception&) {
    }
    CloseNewViews(before);
  }

  double QuadAgain() { return QuadMs(); }
  // Where the resident memory goes: pictures loaded on demand, and pixels the texture store
  // still holds (the drawing library keeps its own copy of every uploaded texture beside them).
  std::string PictureMemory() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    char line[160];
    std::snprintf(line, sizeof line,
                  "pictures loaded on demand %.0f MB, %d atlas pages, %zu textures holding %.0f MB "
                  "of pixels",
                  static_cast<double>(game_->sprites().loaded_bytes()) / kMegabyte,
                  game_->sprites().atlas_pages(), game_->textures().size(),
                  static_cast<double>(game_->textures().pixel_bytes()) / kMegabyte);
    return line;
  }
  // The loading screen as the player waits on it.
  const Row& StartScreen() const { return start_screen_; }

 private:
  render::TextureId MakeQuadTexture() {
    render::Image image = render::MakeImage(static_cast<int>(render::kScreenWidth),
                                            static_cast<int>(render::kScreenHeight));
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i] = static_cast<std::uint8_t>(i % 251);
      image.rgba[i + 1] = 120;
      image.rgba[i + 2] = 200;
      image.rgba[i + 3] = 255;
    }
    return game_->textures().Add(std::move(image));
  }

  void DrawAndWait(const render::DrawList& list) {
    game_->renderer().Draw(list, {}, static_cast<int>(render::kScreenWidth),
                           static_cast<int>(render::kScreenHeight));
    glFinish();
  }

  void Frame() {
    game_->Frame(kFrame);
    game_->Walk();
  }

  // Update, draw list and drawing, as a shown window's frame; returns the update and list time.
  double FullFrame(double* draw_ms = nullptr) {
    const auto start = Clock::now();
    game_->Frame(kFrame);
    const render::DrawList& list = game_->BuildFrameList();
    const auto built = Clock::now();
    DrawAndWait(list);
    if (draw_ms) *draw_ms = Ms(Clock::now() - built);
    game_->engine().FinishFrame();
    return Ms(built - start);
  }

  void Measure(Row& row) {
    for (int i = 0; i < kWarmFrames; ++i) FullFrame();
    std::vector<double> updates, draws;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      double draw = 0;
      updates.push_back(FullFrame(&draw));
      draws.push_back(draw);
    }
    row.update_p99_ms = Percentile(updates, 0.99);
    row.draw_ms = Percentile(draws, 0.5);
    row.draw_calls = game_->LastDrawCalls();
    // The quad is drawn again beside each screen: a shared machine's speed drifts over a tour.
    row.quad_ms = QuadMs();
  }

  static std::set<game::ViewBase*> OpenViews() {
    std::set<game::ViewBase*> open;
    if (game::ViewManager* manager = game::ViewManager::Instance()) {
      for (const game::ScreenFolder& folder : game::ScreenFolders()) {
        for (const game::ScreenTemplate& screen : folder.templates()) {
          game::ViewBase* view = manager->FindView(screen.name);
          if (view && view->GetStatu() == game::ViewStatu::开启) open.insert(view);
        }
      }
    }
    return open;
  }

  // What the visit opened is closed again, so each screen is measured on the same ground.
  void CloseNewViews(const std::set<game::ViewBase*>& before) {
    game::ViewManager* manager = game::ViewManager::Instance();
    if (!manager) return;
    for (game::ViewBase* view : OpenViews()) {
      if (before.contains(view)) continue;
      try {
        view->Close();
      } catch (const std::exception&) {
      }
    }
    for (int i = 0; i < 3; ++i) FullFrame();
  }

  static std::size_t ObjectCount() {
    std::size_t objects = 0;
    engine::Scenes::ForEachObject(true, [&](engine::GameObject&) { ++objects; });
    return objects;
  }

  Clock::time_point launched_ = Clock::now();
  std::filesystem::path folder_;
  SocialServer social_;
  std::unique_ptr<host::GameHost> game_;
  engine::Handle<game::ViewBase> feed_;
  render::TextureId quad_texture_{};
  Row start_screen_;
};

const char* Over(bool over) { return over ? " !" : "  "; }

}  // namespace

namespace {

// The game's log goes to a file of its own, so that standard output holds only the figures.
void LogToFile(const char* what) {
  const auto file =
      std::filesystem::temp_directory_path() /
      ("hemline-bench-" + std::string(what) + "-" + std::to_string(getpid()) + ".log");
  spdlog::set_default_logger(std::make_shared<spdlog::logger>(
      "hemline", std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true)));
}

}  // namespace

namespace {

void PrintHeader(double quad) {
  std::printf("\nScreens, each opened alone after the start button, %d frames measured\n",
              kMeasuredFrames);
  std::printf(
      "one full-screen quad before the tour: %.2f ms; each screen is set against a quad drawn "
      "beside it. '!' marks a figure over its target (draw %.0fx quad, %.0fx for album and feed, "
      "update %.0f ms, open %.0f ms of the main thread's processor time, its wall time beside "
      "it)\n",
      quad, kDrawTimesQuad, kDrawTimesQuadScrolled, kUpdateP99Ms, kOpenMs);
  std::printf("%-26s %9s %8s %7s %6s %13s %9s %8s  %s\n", "screen", "draw ms", "quad ms", "x quad",
              "calls", "upd+list p99", "open cpu", "wall", "");
  std::fflush(stdout);
}

// Rows are printed as they are measured, so that a tour cut short still leaves its figures.
void PrintRow(const Tour::Row& row) {
  if (!row.status.empty()) {
    std::printf("%-26s %9s %8s %7s %6s %13s %9.1f %8.1f  %s %s\n", row.name.c_str(), "-", "-", "-",
                "-", "-", row.open_cpu_ms, row.open_ms, row.status.c_str(), row.note.c_str());
  } else {
    const double times = row.draw_ms / std::max(1e-6, row.quad_ms);
    std::printf("%-26s %9.2f %8.2f %5.1f%s %6d %11.2f%s %7.1f%s %8.1f  %s\n", row.name.c_str(),
                row.draw_ms, row.quad_ms, times, Over(times > DrawLimit(row.name)), row.draw_calls,
                row.update_p99_ms, Over(row.update_p99_ms > kUpdateP99Ms), row.open_cpu_ms,
                Over(row.open_cpu_ms > kOpenMs), row.open_ms, row.note.c_str());
  }
  std::fflush(stdout);
}

// The feed's scroll: drawing against the quad, and the objects at each count of posts.
void PrintScroll(const Tour::Scroll& scroll) {
  std::printf(
      "\nFeed scrolled through the latest posts of a server holding %d, %.0f pixels a frame\n",
      kFeedPosts, kScrollPixelsPerFrame);
  if (!scroll.status.empty()) std::printf("scroll: %s\n", scroll.status.c_str());
  const double times = scroll.draw_ms / std::max(1e-6, scroll.quad_ms);
  std::printf(
      "%d posts in %d frames, %d drawn: draw median %.2f ms (slowest %.2f), quad along it %.2f ms: "
      "%.1fx%s "
      "(target at most %.0fx), up to %d calls, update+list p99 %.2f ms (the undrawn frames' update "
      "and walk %.2f ms)\n",
      scroll.posts, scroll.frames, scroll.drawn, scroll.draw_ms, scroll.draw_max_ms, scroll.quad_ms,
      times, Over(times > kDrawTimesQuadScrolled), kDrawTimesQuadScrolled, scroll.draw_calls,
      scroll.update_p99_ms, scroll.undrawn_p99_ms);
  std::size_t least = SIZE_MAX, most = 0;
  std::printf("objects in the scene at");
  for (const auto& [posts, objects] : scroll.objects) {
    std::printf(" %d: %zu", posts, objects);
    least = std::min(least, objects);
    most = std::max(most, objects);
  }
  const bool flat = !scroll.objects.empty() && most == least;
  std::printf("\nobjects %s\n", flat ? "flat" : "not flat !");
  std::fflush(stdout);
}

// The screens' tour (every registered screen, then the social ones and the feed's scroll) or,
// with `every_screen` false, only its social part.
int RunTour(const char* name, bool every_screen) {
  LogToFile(name);
  try {
    Tour tour;
    if (!tour.ReachStart()) {
      std::printf("%s: the start button never came\n", name);
      return 1;
    }
    PrintHeader(tour.QuadMs());
    if (every_screen) {
      PrintRow(tour.StartScreen());
      for (const game::ScreenFolder& folder : game::ScreenFolders()) {
        for (const game::ScreenTemplate& screen : folder.templates())
          PrintRow(tour.Visit(screen.name));
      }
    }
    tour.VisitSocialScreens(PrintRow);
    PrintScroll(tour.ScrollThroughFeed(kFeedPosts));
    std::printf("one full-screen quad after the tour: %.2f ms\n", tour.QuadAgain());
    if (every_screen) {
      std::printf("resident memory after the tour: %.0f MB (%s; %s)\n", ResidentMegabytes(),
                  tour.PictureMemory().c_str(), ResidentShares().c_str());
      PrintWhatTrimmingGives();
    }
  } catch (const std::exception& failure) {
    std::printf("%s: %s\n", name, failure.what());
    return 1;
  }
  return 0;
}

}  // namespace

int RunScreenTour() { return RunTour("screens", true); }

int RunSocialTour() { return RunTour("social", false); }

int RunMemoryTours(int tours) {
  LogToFile("memory");
  try {
    Tour tour;
    if (!tour.ReachStart()) {
      std::printf("memory: the start button never came\n");
      return 1;
    }
    std::printf("\nResident memory over %d tours of every screen (opened, a few frames, closed)\n",
                tours);
    for (int i = 1; i <= tours; ++i) {
      for (const game::ScreenFolder& folder : game::ScreenFolders()) {
        for (const game::ScreenTemplate& screen : folder.templates()) tour.Pass(screen.name);
      }
      if (i == 1 || i % kMemoryReportEvery == 0 || i == tours)
        std::printf("after tour %3d: %.0f MB (%s; %s)\n", i, ResidentMegabytes(),
                    tour.PictureMemory().c_str(), ResidentShares().c_str());
      std::fflush(stdout);
    }
  } catch (const std::exception& failure) {
    std::printf("memory: %s\n", failure.what());
    return 1;
  }
  return 0;
}

namespace {

// Says "tables" on standard output the moment the loading screen logs that the last table is in.
class TablesLoadedSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  bool seen() const { return seen_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    const std::string_view text(message.payload.data(), message.payload.size());
    if (seen_ || text.find(game::LoadingView::kTablesLoadedLine) == std::string_view::npos) return;
    seen_ = true;
    std::fputs("tables\n", stdout);
    std::fflush(stdout);
  }
  void flush_() override {}

 private:
  bool seen_ = false;
};

}  // namespace

int RunStartChild() {
  LogToFile("start");
  auto watch = std::make_shared<TablesLoadedSink>();
  spdlog::default_logger()->sinks().push_back(watch);
  try {
    const auto folder = FreshFolder("start");
    auto game = OpenGame(folder, false);
    for (const auto deadline = Clock::now() + std::chrono::seconds(30);
         !watch->seen() && Clock::now() < deadline;)
      game->Frame();
    // The figure is taken; what follows is only tidying up.
    game.reset();
    std::filesystem::remove_all(folder);
    return watch->seen() ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "start: %s\n", failure.what());
  }
  return 1;
}

int RunWindowChild() {
  try {
    auto window = platform::desktop::Window::Open(
        {.size = {static_cast<int>(render::kScreenWidth), static_cast<int>(render::kScreenHeight)},
         .offscreen = true});
    std::fputs("window\n", stdout);
    std::fflush(stdout);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "window: %s\n", failure.what());
    return 1;
  }
}

namespace {

// Milliseconds from spawning this program in `mode` until it writes its first line.
double TimeToFirstLine(const char* self, const char* mode) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  pid_t child = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  double elapsed = -1;
  if (spawned == 0) {
    char c = 0;
    while (read(pipe_ends[0], &c, 1) == 1) {
      if (c == '\n') {
        elapsed = Ms(Clock::now() - start);
        break;
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  close(pipe_ends[0]);
  return elapsed;
}

}  // namespace

int ReportStartTime(const char* self) {
  std::vector<double> tables, window;
  for (int i = 0; i < kStartRuns; ++i) {
    window.push_back(TimeToFirstLine(self, "--window-child"));
    tables.push_back(TimeToFirstLine(self, "--start-child"));
  }
  if (*std::min_element(tables.begin(), tables.end()) < 0 ||
      *std::min_element(window.begin(), window.end()) < 0) {
    std::printf("start time: a child did not get there\n");
    return 1;
  }
  const double to_tables = Percentile(tables, 0.5), to_window = Percentile(window, 0.5);
  std::printf(
      "\nStart, median of %d fresh processes: to the nineteenth table %.0f ms, to a bare "
      "window with its GL context %.0f ms: %.1fx (target at most 5x)\n",
      kStartRuns, to_tables, to_window, to_tables / to_window);
  return 0;
}

namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void SendWindowEvent(std::uint32_t window, SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<std::uint8_t>(what);
  event.window.windowID = window;
  SDL_PushEvent(&event);
}

}  // namespace

int RunIdleChild() {
  LogToFile("idle");
  try {
    const auto folder = FreshFolder("idle");
    auto game = OpenGame(folder, false);
    // Settle first: launched, logged in and loaded, on the start screen.
    const auto settled = Clock::now() + std::chrono::seconds(4);
    host::RunWindowLoop(*game, [&] { return Clock::now() < settled; });

    const auto measure = [&](bool minimised) {
      // A software renderer draws frames after they are sent; the shown frames are finished
      // first, so that none of their cost counts as the minimised window's.
      glFinish();
      if (minimised) SendWindowEvent(game->window().id(), SDL_WINDOWEVENT_MINIMIZED);
      const double cpu = ProcessCpuSeconds();
      const auto start = Clock::now();
      const auto until = start + std::chrono::duration<double>(kIdleSeconds);
      host::RunWindowLoop(*game, [&] { return Clock::now() < until; });
      const double wall = std::chrono::duration<double>(Clock::now() - start).count();
      return 100 * (ProcessCpuSeconds() - cpu) / wall;
    };
    const double shown = measure(false);
    const double minimised = measure(true);
    std::printf(
        "\nIdle on the start screen, processor time over %.0f s: shown %.1f%% of a core, "
        "minimised %.1f%%\n",
        kIdleSeconds, shown, minimised);
    game.reset();
    std::filesystem::remove_all(folder);
    return 0;
  } catch (const std::exception& failure) {
    std::printf("idle: %s\n", failure.what());
    return 1;
  }
}

int ReportIdle(const char* self) {
  char* argv[] = {const_cast<char*>(self), const_cast<char*>("--idle-child"), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) return 1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace hemline::bench
