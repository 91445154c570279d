#pragma once
// The engine's log at three levels. Thin on purpose, so that screens can log without pulling the
// logging library into every file.

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

namespace hemline::engine::log {

void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Warn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Error lines written since the process started; tests and the playtest report it.
std::size_t ErrorCount();

}  // namespace hemline::engine::log
