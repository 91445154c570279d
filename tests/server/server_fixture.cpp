/*
 * Gives each test its own game server on loopback and sends it real HTTP requests. SetUp picks a
 * fresh data folder and starts the server; the request helpers build on PostRaw, and Login
 * supplies the token that the later ones send. A restart keeps data_dir_ but may change the port,
 * so every request asks the server for its port anew.
 */
#include "server_fixture.h"

#include <random>

namespace hemline::server::testing {

std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(HEMLINE_SOURCE_DIR) / relative;
}

void ServerTest::SetUp() {
  std::random_device seed;
  data_dir_ = std::filesystem::temp_directory_path() /
              ("hemline-server-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
  StartServer();
}

void ServerTest::TearDown() {
  // The server goes first, so that it no longer uses the folder when the folder is deleted.
  StopServer();
  std::filesystem::remove_all(data_dir_);
}

void ServerTest::StartServer(std::optional<std::filesystem::path> samples) {
  // The old server must be gone before a new one opens the same data folder.
  StopServer();
  ServerOptions options;
  options.data_dir = data_dir_;
  options.port = 0;
  options.samples = std::move(samples);
  server_ = std::make_unique<GameServer>(options);
  server_->Start();
}

void ServerTest::StopServer() { server_.reset(); }

Reply ServerTest::PostRaw(const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", server_->Port());
  auto result = client.Post(("/" + path).c_str(), body, "application/json");
  // With no reply at all, status stays 0 and body is null, so a status check fails and data()
  // throws.
  if (!result) return Reply{};
  // The false turns off parse exceptions: a body that is not JSON becomes a discarded value.
  return Reply{result->status, json::parse(result->body, nullptr, false), result->body};
}

Reply ServerTest::Post(const std::string& path, const json& body) {
  return PostRaw(path, body.dump());
}

httplib::Result ServerTest::Get(const std::string& path) {
  httplib::Client client("127.0.0.1", server_->Port());
  return client.Get(path.c_str());
}

Player ServerTest::Login(const std::string& user_id) {
  auto reply = Post("user/login", {{"user_id", user_id}});
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  const auto& data = reply.data();
  return Player{data.at("user_id"), data.at("session_token"), data.at("name")};
}

std::string ServerTest::PublishText(const Player& player, const std::string& text) {
  auto reply = Post("tweets/publish", {{"session_token", player.token},
                                       {"tweet", {{"text", text}, {"img", json::object()}}}});
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  // Relies on the feed being newest first and on nobody else publishing in between.
  return Latest(player).at(0).at("tweet_id");
}

json ServerTest::Latest(const Player& player) {
  auto reply = Post("tweets/latest", {{"session_token", player.token}});
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return reply.data().at("tweets");
}

json ServerTest::Profile(const Player& viewer, const std::string& user_id) {
  auto reply = Post("user/info", {{"user_id", user_id}, {"session_token", viewer.token}});
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return reply.data();
}

}  // namespace hemline::server::testing
