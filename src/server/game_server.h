#pragma once
// The local game server: accounts, follows and the social feed over HTTP, plus the picture host
// and the two web pages. The game starts one inside its own process; `hemline-server` runs one
// alone so that several players can share a feed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace hemline::server {

struct ServerOptions {
  std::filesystem::path data_dir;  // holds the database and the pictures folder; created if missing
  std::string host = "127.0.0.1";  // loopback unless the caller asks for more
  int port = 8000;                 // preferred port; 0 takes any free one
  bool fall_back_to_any_port = true;             // when it is taken, take any free one
  std::optional<std::filesystem::path> samples;  // sample content to seed once, see samples.h
};

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();  // stops the server
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Opens the store, seeds samples when asked, binds and starts answering on a thread of its own.
  // Throws std::runtime_error when the data folder, the seed file or the port cannot be had.
  void Start();
  // Stops answering and waits for the serving thread. Safe to call twice.
  void Stop();

  bool Running() const;
  int Port() const;                    // the bound port; 0 before Start
  std::string BaseUrl() const;         // "http://HOST:PORT/", the base every path is added to
  std::string PictureBaseUrl() const;  // BaseUrl() + "pictures/"; a picture is this + name + ".png"

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::server
