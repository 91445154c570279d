#pragma once
// The attribution kit: started once with the app's token, it records analytics events, each named
// by its event token and carrying text parameters in order.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hemline::platform {

enum class AttributionEnvironment { kSandbox, kProduction };
enum class AttributionLogLevel { kVerbose, kDebug, kInfo, kWarn, kError, kSuppress };

// Parameters keep their order, and a key may come twice.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionConfig {
  std::string app_token;  // never written to a log
  AttributionEnvironment environment = AttributionEnvironment::kProduction;
  bool launch_deferred_deep_links = false;
  bool send_in_background = false;
  bool event_buffering = false;
  AttributionLogLevel log_level = AttributionLogLevel::kInfo;
  // Each may be empty. They may run inside Start and TrackEvent.
  std::function<void(const std::string& message)> log;
  std::function<void(const std::string& message)> event_tracked;
  std::function<void(const std::string& message)> event_failed;
  std::function<void(const std::string& message)> launch_tracked;
  std::function<void(const std::string& message)> launch_failed;
};

class AttributionKit {
 public:
  virtual ~AttributionKit() = default;
  virtual void Start(AttributionConfig config) = 0;
  // Events tracked before Start are kept all the same.
  virtual void TrackEvent(std::string_view event_token, const EventParameters& parameters) = 0;
};

}  // namespace hemline::platform
