#pragma once
// Web requests over libcurl's multi interface: Poll() moves every transfer on without waiting, so a
// slow or silent server never costs a frame.
//
// For tests and playtest it has a fault switch (how requests started from now on end) and a
// lock-step mode, in which Poll() waits until every request already started has its answer, so
// that on virtual time each request is answered by exactly the next frame.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/time_source.h"
#include "platform/web_client.h"

namespace hemline::platform::desktop {

enum class NetMode {
  kOk,       // requests really go out
  kDown,     // each fails at the next Poll with status 0, as with no network at all
  kHang,     // none is answered until its time-out passes, by the client's clock
  kGarbage,  // each is answered with status 200 and a body that is neither JSON nor a picture
};

// "ok", "down", "hang" or "garbage", as the playtest command spells them.
std::optional<NetMode> NetModeNamed(std::string_view name);

struct CurlWebClientOptions {
  TimeSource clock = SteadyClock();  // measures the time-outs of hanging requests
  bool lockstep = false;
};

class CurlWebClient final : public WebClient {
 public:
  explicit CurlWebClient(CurlWebClientOptions options = {});
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  RequestId Send(WebRequest request, Owner owner, WebCallback done) override;
  void Cancel(RequestId id) override;
  void Poll() override;
  std::size_t InFlight() const override;

  void SetMode(NetMode mode);
  NetMode Mode() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hemline::platform::desktop
