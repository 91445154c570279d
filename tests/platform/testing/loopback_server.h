#pragma once
// A small web server on a free loopback port, run on its own thread for the length of a test.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace hemline::platform::testing {

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.set_tcp_nodelay(true);  // else a reused connection waits out the delayed ACK
    port_ = server_.bind_to_any_port("127.0.0.1");
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Add routes first, then start.
  httplib::Server& routes() { return server_; }
  void Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    stopping_ = true;
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }
  void Count() { ++requests_; }

  // Sleeps in a handler, but wakes early when the server stops.
  void Sleep(std::chrono::milliseconds how_long) const {
    const auto until = std::chrono::steady_clock::now() + how_long;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> requests_ = 0;
  std::atomic<bool> stopping_ = false;
};

}  // namespace hemline::platform::testing
