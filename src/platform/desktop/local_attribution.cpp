/*
 * Records launches and events as JSON lines in a local file and reports each outcome through the
 * callbacks given to Start. Both Start and TrackEvent build a record, append it with AppendLine
 * and treat an empty returned string as success. Tracked events also collect in memory until
 * TakeEvents hands them over.
 */
#include "platform/desktop/local_attribution.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

namespace hemline::platform::desktop {
namespace {

using Json = nlohmann::ordered_json;

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Appends one line with a single write, so that lines from two runs never interleave.
std::string AppendLine(const std::filesystem::path& file, const Json& record) {
  // Bytes that are not UTF-8 become replacement characters rather than a failed write.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  // O_APPEND places each write at the file's current end, even when another process has added to
  // it since the open.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return std::string("cannot open ") + file.string() + ": " + std::strerror(errno);
  const ssize_t wrote = write(fd, line.data(), line.size());
  // Saved before close, which may overwrite errno.
  const int code = errno;
  close(fd);
  // A short write sets no errno, so it is reported as a full disk: 40 of 90 bytes written gives
  // the ENOSPC text.
  if (wrote != static_cast<ssize_t>(line.size())) {
    return "cannot write " + file.string() + ": " + std::strerror(wrote < 0 ? code : ENOSPC);
  }
  return {};
}

// Calling an empty std::function would throw, so callbacks left unset are skipped.
void Tell(const std::function<void(const std::string&)>& to, const std::string& message) {
  if (to) to(message);
}

}  // namespace

struct LocalAttribution::State {
  std::filesystem::path file;
  AttributionConfig config;
  std::vector<TrackedEvent> unread;
};

LocalAttribution::LocalAttribution(const std::filesystem::path& folder)
    : state_(std::make_unique<State>()) {
  state_->file = folder / kFileName;
}

LocalAttribution::~LocalAttribution() = default;

void LocalAttribution::Start(AttributionConfig config) {
  // Stored first because the callbacks are used again by every later TrackEvent.
  state_->config = std::move(config);
  const AttributionConfig& c = state_->config;
  const bool production = c.environment == AttributionEnvironment::kProduction;
  Tell(c.log, "attribution: started (" + std::string(production ? "production" : "sandbox") +
                  "); events are kept in " + state_->file.string());
  const std::string failure =
      AppendLine(state_->file, Json{{"time", UtcNow()},
                                    {"launch", true},
                                    {"environment", production ? "production" : "sandbox"}});
  if (failure.empty()) {
    Tell(c.launch_tracked, "launch recorded");
  } else {
    Tell(c.launch_failed, failure);
  }
}

void LocalAttribution::TrackEvent(std::string_view event_token, const EventParameters& parameters) {
  Json pairs = Json::array();
  // An array of [key, value] pairs keeps the order given and any repeated key, which a JSON object
  // would not.
  for (const auto& [key, value] : parameters) pairs.push_back(Json::array({key, value}));
  const std::string token(event_token);
  const std::string failure = AppendLine(
      state_->file, Json{{"time", UtcNow()}, {"event", token}, {"parameters", std::move(pairs)}});
  // Queued whether or not the append worked, so TakeEvents also returns events that are missing
  // from the file.
  state_->unread.push_back({token, parameters});
  if (failure.empty()) {
    Tell(state_->config.event_tracked, "event " + token + " recorded");
  } else {
    Tell(state_->config.event_failed, "event " + token + ": " + failure);
  }
}

std::vector<TrackedEvent> LocalAttribution::TakeEvents() {
  // Swapping in an empty list hands each event out once; a second call straight after returns
  // nothing.
  return std::exchange(state_->unread, {});
}

}  // namespace hemline::platform::desktop
