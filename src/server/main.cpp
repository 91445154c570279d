// hemline-server: the game server on its own, so that several players share one feed.

#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <thread>

#include "server/game_server.h"

namespace {

// A volatile sig_atomic_t is a type that a signal handler may portably write, so the handler sets
// this flag and leaves the shutdown to main.
volatile std::sig_atomic_t stop_requested = 0;

void RequestStop(int) { stop_requested = 1; }

// Where the asset build puts the sample seed, beside the program's own folder.
std::filesystem::path DefaultSamples(const char* program) {
  std::error_code error;
  // Asks the system for the running binary and falls back to the program argument if that fails.
  // For /opt/hemline/bin/hemline-server the result is /opt/hemline/assets/server/samples.json.
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  auto bin = error ? std::filesystem::path(program).parent_path() : self.parent_path();
  return bin.parent_path() / "assets" / "server" / "samples.json";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Hemline game server"};
  hemline::server::ServerOptions options;
  std::string samples;
  app.add_option("--data-dir", options.data_dir, "Folder for the database and the pictures")
      ->required();
  app.add_option("--port", options.port, "Port to listen on")->capture_default_str();
  app.add_option("--host", options.host, "Address to listen on (loopback by default)")
      ->capture_default_str();
  app.add_option("--samples", samples,
                 "Seed sample stylists and posts once, from this file or the built one")
      ->expected(0, 1);
  CLI11_PARSE(app, argc, argv);
  // The count separates an absent option, which seeds nothing, from a bare --samples, which picks
  // the built file.
  if (app.count("--samples") > 0)
    options.samples = samples.empty() ? DefaultSamples(argv[0]) : std::filesystem::path(samples);
  options.fall_back_to_any_port = false;  // whoever starts it alone asked for that port

  // Installed before Start, so a signal that arrives during startup is remembered and the loop
  // below ends at once.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  try {
    hemline::server::GameServer server(options);
    server.Start();
    spdlog::info("serving {} (pictures at {})", server.BaseUrl(), server.PictureBaseUrl());
    // Also ends when the server stops by itself. A signal is noticed within about 200 ms.
    while (!stop_requested && server.Running())
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Stop();
  } catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
