/*
 * Hands lines to spdlog as arguments to a fixed format, so braces inside them print as they are,
 * and counts errors atomically.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

#include <atomic>

namespace hemline::engine::log {
namespace {
std::atomic<std::size_t> error_count{0};
}

void Info(std::string_view line) { spdlog::info("{}", line); }
void Warn(std::string_view line) { spdlog::warn("{}", line); }
void Error(std::string_view line) {
  ++error_count;
  spdlog::error("{}", line);
}

std::size_t ErrorCount() { return error_count.load(); }

}  // namespace hemline::engine::log
