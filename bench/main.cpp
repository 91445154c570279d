// The one entry point of hemline-bench. Each bench/*.cpp registers its own benchmarks; after
// them come the figures that need the whole game (the screen tour, start time, idle cost), each
// in a child process of this program. `--screens`, `--start` or `--idle` runs only that figure,
// `--social` only the social screens and the feed's scroll of the screen tour;
// `--memory N` tours every screen N times and prints the resident memory; `--no-game` runs only
// the benchmarks.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/screen_tour.h"

extern char** environ;

namespace {

int RunChildArgs(char** argv) {
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) return 1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int RunChild(const char* self, const char* mode) {
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  return RunChildArgs(argv);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hemline::bench;
  if (argc == 3 && std::string(argv[1]) == "--memory-child")
    return RunMemoryTours(std::max(1, std::atoi(argv[2])));
  if (argc == 3 && std::string(argv[1]) == "--memory") {
    char* child[] = {argv[0], const_cast<char*>("--memory-child"), argv[2], nullptr};
    return RunChildArgs(child);
  }
  if (argc == 2) {
    const std::string mode = argv[1];
    if (mode == "--screens-child") return RunScreenTour();
    if (mode == "--social-child") return RunSocialTour();
    if (mode == "--start-child") return RunStartChild();
    if (mode == "--window-child") return RunWindowChild();
    if (mode == "--idle-child") return RunIdleChild();
    if (mode == "--screens") return RunChild(argv[0], "--screens-child");
    if (mode == "--social") return RunChild(argv[0], "--social-child");
    if (mode == "--start") return ReportStartTime(argv[0]);
    if (mode == "--idle") return ReportIdle(argv[0]);
  }
  bool game = true;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-game") == 0) {
      game = false;
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!game) return 0;
  int failed = RunChild(argv[0], "--screens-child");
  failed |= ReportStartTime(argv[0]);
  failed |= ReportIdle(argv[0]);
  return failed;
}
