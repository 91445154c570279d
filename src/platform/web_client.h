#pragma once
// Web requests that never hold up a frame. A request is started at once and answered from a later
// Poll(), which the frame loop calls once at the start of every frame; so a request made during a
// frame is answered at the earliest by the next one, and a replayed run sees its answers on the
// same frames.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/owner.h"

namespace hemline::platform {

enum class HttpMethod { kGet, kPost };

struct WebRequest {
  static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

  HttpMethod method = HttpMethod::kGet;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
  std::string body;                                          // sent as it is, for a POST
  std::chrono::milliseconds timeout = kDefaultTimeout;       // the whole request, from its start

  // A POST of JSON text with "Content-Type" "application/json".
  static WebRequest PostJson(std::string url, std::string json);
  static WebRequest Get(std::string url);
};

struct WebResponse {
  int status = 0;     // the HTTP status, 0 when no answer came
  std::string body;   // exactly the bytes received: text or a picture
  std::string error;  // with status 0, why no answer came
  bool timed_out = false;
};

using RequestId = std::uint64_t;
using WebCallback = std::function<void(const WebResponse&)>;

class WebClient {
 public:
  virtual ~WebClient() = default;

  // Starts a request. `done` runs once, from a later Poll, with the answer or the failure; never
  // when the request was cancelled or its owner is gone by then.
  virtual RequestId Send(WebRequest request, Owner owner, WebCallback done) = 0;

  // Stops a request; its callback will not run. Unknown or finished ids are ignored.
  virtual void Cancel(RequestId id) = 0;

  // Moves the requests on and answers those that have finished, in the order they were started.
  // Callbacks may start and cancel requests; those started now are answered no earlier than the
  // next Poll. Requests whose owner has gone are cancelled.
  virtual void Poll() = 0;

  // Requests started and not yet answered or cancelled.
  virtual std::size_t InFlight() const = 0;
};

}  // namespace hemline::platform
