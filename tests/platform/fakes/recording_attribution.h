#pragma once
// An attribution kit that only writes down what it was given, for tests of the game.

#include <optional>
#include <vector>

#include "platform/attribution_kit.h"

namespace hemline::platform::fakes {

class RecordingAttribution final : public AttributionKit {
 public:
  struct Event {
    std::string token;
    EventParameters parameters;
  };
  std::optional<AttributionConfig> started;
  std::vector<Event> events;

  void Start(AttributionConfig config) override { started = std::move(config); }
  void TrackEvent(std::string_view event_token, const EventParameters& parameters) override {
    events.push_back({std::string(event_token), parameters});
  }
};

}  // namespace hemline::platform::fakes
