// hemline: the game in a window. The only place where the real pieces are chosen and joined.

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/game_host.h"
#include "host/window_loop.h"

namespace {

// The built assets beside the program's folder: bin/../assets.
std::filesystem::path DefaultAssets(const char* program) {
  std::error_code error;
  // Resolves to the real path of the running binary, so neither the working directory nor a
  // symlink matters: /games/bin/hemline gives /games/assets. When /proc cannot be read, the path
  // the program was called by is used instead.
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  auto bin = error ? std::filesystem::path(program).parent_path() : self.parent_path();
  return bin.parent_path() / "assets";
}

// Adds the file beside the logger's existing sinks, so the console output goes on. The flush each
// second bounds how much of the log an abrupt end can lose.
void LogToFile(const std::filesystem::path& file) {
  auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
  spdlog::default_logger()->sinks().push_back(sink);
  spdlog::flush_every(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Hemline"};
  hemline::host::HostOptions options;
  std::string data_dir, server, lang, assets;
  app.add_option("--data-dir", data_dir, "Keep saves, cache, log and pictures under this folder");
  app.add_option("--server", server, "Join this game server instead of starting one");
  app.add_option("--lang", lang, "Language tag to use instead of the system's (say ja or pt-BR)");
  app.add_option("--assets", assets, "Folder of the built assets");
  // Returns from main on --help or a bad option, before anything is opened.
  CLI11_PARSE(app, argc, argv);
  if (!data_dir.empty()) options.data_dir = data_dir;
  if (!server.empty()) options.server_url = server;
  if (!lang.empty()) options.language = lang;
  options.assets = assets.empty() ? DefaultAssets(argv[0]) : std::filesystem::path(assets);

  std::string error;
  auto host = hemline::host::GameHost::Open(options, error);
  if (!host) {
    std::fprintf(stderr, "hemline: %s\n", error.c_str());
    return EXIT_FAILURE;
  }
  // Has to come after Open, because the platform that knows the log folder exists only from then
  // on; messages logged during Open do not reach the file.
  LogToFile(host->platform().folders().LogFile());
  spdlog::info("game server at {}", host->server_url());

  hemline::host::RunWindowLoop(*host);
  spdlog::info("closed");
  return EXIT_SUCCESS;
}
