#pragma once
// The desktop's attribution kit: every event is appended as one JSON line to a file in the data
// folder, and kept in memory for playtest to read; nothing leaves the machine. The app token is
// kept to itself, in the file as in the log.
//
// A line is {"time":"2027-03-01T12:00:00Z","event":TOKEN,"parameters":[[KEY,VALUE],...]}, or, for
// the start, {"time":...,"launch":true,"environment":"production"|"sandbox"}.

#include <filesystem>
#include <memory>

#include "platform/attribution_kit.h"

namespace hemline::platform::desktop {

struct TrackedEvent {
  std::string token;
  EventParameters parameters;
};

class LocalAttribution final : public AttributionKit {
 public:
  static constexpr std::string_view kFileName = "attribution.jsonl";

  // Appends to `folder`/attribution.jsonl.
  explicit LocalAttribution(const std::filesystem::path& folder);
  ~LocalAttribution() override;

  void Start(AttributionConfig config) override;
  void TrackEvent(std::string_view event_token, const EventParameters& parameters) override;

  // The events tracked since the last call, oldest first.
  std::vector<TrackedEvent> TakeEvents();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hemline::platform::desktop
