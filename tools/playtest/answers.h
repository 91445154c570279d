#pragma once
// What every playtest command shares: the JSON it answers with, and the failure that ends a script.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hemline::playtest {

using Json = nlohmann::ordered_json;

// The game runs on virtual time at 60 frames a second.
constexpr double kFrame = 1.0 / 60.0;

// Thrown by a command that cannot be done; answered as {"ok": false, "error": ...}.
struct Failure {
  std::string error;
};

// Command lines as a script, one a line, for a failure's message to replay from.
inline std::string ReplayScript(const std::vector<std::string>& lines) {
  std::string script;
  for (const auto& line : lines) script += line + "\n";
  return script;
}

}  // namespace hemline::playtest
