#pragma once
// A game server on loopback with a temporary data folder, and a client that speaks its protocol.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/game_server.h"

namespace hemline::server::testing {

using nlohmann::json;

struct Reply {
  int status = 0;
  json body;        // the whole envelope; discarded when the body was not JSON
  std::string raw;  // the body as sent, for member order
  const json& data() const { return body.at("data"); }
};

struct Player {
  std::string id;
  std::string token;
  std::string name;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts (again) on the same data folder.
  void StartServer(std::optional<std::filesystem::path> samples = std::nullopt);
  void StopServer();

  Reply Post(const std::string& path, const json& body);
  Reply PostRaw(const std::string& path, const std::string& body);
  httplib::Result Get(const std::string& path);

  Player Login(const std::string& user_id = "0");
  // Publishes a text post and returns its id, read back from the latest feed.
  std::string PublishText(const Player& player, const std::string& text);
  json Latest(const Player& player);
  json Profile(const Player& viewer, const std::string& user_id);

  std::filesystem::path data_dir_;
  std::unique_ptr<GameServer> server_;
};

std::filesystem::path SourcePath(const std::string& relative);

}  // namespace hemline::server::testing
