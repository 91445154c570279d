/*
 * Adds a sink of its own to spdlog's default logger and keeps the text of each message that
 * reaches it, so a test can search what was logged. Construction attaches the sink and destruction
 * takes that same one out again, so the object has to be created before the code whose log is
 * checked.
 */
#pragma once
// Collects the lines the engine logs while it lives, for tests of what is and is not logged.

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hemline::game::testing {

class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return sink_->lines; }
  bool Contains(const std::string& text) const {
    return std::any_of(lines().begin(), lines().end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  std::string All() const {
    std::string all;
    for (const auto& line : lines()) all += line + "\n";
    return all;
  }

 private:
  struct Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    // base_sink calls this with its mutex held. The payload is only a view of the message text,
    // without time or level, so it is copied here.
    void sink_it_(const spdlog::details::log_msg& message) override {
      lines.emplace_back(message.payload.data(), message.payload.size());
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
};

}  // namespace hemline::game::testing
