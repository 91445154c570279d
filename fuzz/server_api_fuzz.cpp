// The server's request handling: any path of the protocol with any body. Bodies may say "$TOKEN"
// where a real login token should stand, so that the fuzzer gets past the token check.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/api.h"
#include "server/store.h"

namespace {

constexpr std::array<const char*, 17> kPaths = {
    "user/login",
    "user/info",
    "user/info_change",
    "user/follow",
    "user/following",
    "user/followers",
    "user/recommend",
    "user/find",
    "tweets/following",
    "tweets/recommend",
    "tweets/latest",
    "tweets/publish",
    "tweets/like",
    "tweets/delete",
    "tweets/report",
    "tweets/comment/get",
    "tweets/comment/publish",
};

struct Server {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hemline-fuzz-api-" + std::to_string(getpid()));
  std::unique_ptr<hemline::server::Store> store;
  std::string token;

  Server() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    store = std::make_unique<hemline::server::Store>(folder / "server.db");
    auto reply = hemline::server::HandleApi(*store, "user/login", R"({"user_id":"0"})");
    token = nlohmann::json::parse(reply.body)["data"].value("session_token", "");
  }
};

std::string WithToken(std::string body, const std::string& token) {
  for (std::size_t at = body.find("$TOKEN"); at != std::string::npos; at = body.find("$TOKEN", at))
    body.replace(at, 6, token), at += token.size();
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  if (size == 0) return 0;
  const std::string path = kPaths[data[0] % kPaths.size()];
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto reply = hemline::server::HandleApi(*server.store, path, WithToken(body, server.token));
  // Whatever came in, the reply is an envelope the game can read.
  const auto envelope = nlohmann::json::parse(reply.body);
  if (!envelope.is_object() || !envelope.contains("code") || !envelope.contains("msg"))
    __builtin_trap();
  if ((reply.status == 200) != (envelope["code"] == 0)) __builtin_trap();
  return 0;
}
