#pragma once
// The one game-server client: posts a request record's JSON to the server's base address plus a
// path, and hands back the payload of a successful reply (the reply's third top-level member).
// Screens call it through CallServer (server_call.h) rather than directly.
//
// The client logs each reply's status ("LoginCode == ") and, for a success, the reply text with
// every login token masked ("LoginText == "). Requests end with the component: a reply that
// arrives after it is gone calls nothing.

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/owner.h"
#include "platform/web_client.h"

namespace hemline::game {

// Where the game server is and how long a request may take.
struct ServerSettings {
  static constexpr std::string_view kDefaultBaseUrl = "http://127.0.0.1:8000/";
  static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

  std::string base_url = std::string(kDefaultBaseUrl);  // ends with "/"
  std::chrono::milliseconds timeout = kDefaultTimeout;
};

// Why a request brought no payload.
struct ServerFailure {
  int status = 0;      // the HTTP status; 0 when no answer came
  std::string reason;  // for the log, never for the player
};

using ServerReply = std::function<void(const std::string& payload)>;
using ServerFailed = std::function<void(const ServerFailure&)>;

class HttpServerManager : public engine::Component {
 public:
  // Chooses the web client and the server for this launch (or from now on); `web` must outlive
  // the launch. A base address without its closing "/" gets one. Without Begin the client uses
  // the web client the launch was handed (LaunchContext) and the default settings.
  static void Begin(platform::WebClient& web, ServerSettings settings = {});
  // Forgets the web client chosen by Begin; the settings go back to their defaults.
  static void End();
  static const ServerSettings& Settings();

  // The client: the component made last, or nullptr before there is one.
  static HttpServerManager* Instance();

  // Posts `json` to the base address followed by `url` (a path such as "user/login"). `type` is
  // accepted for the callers' sake and ignored: every request is a POST. `callBack` runs only on a
  // 200 reply whose text is an object of at least three members; `failed`, when given, runs
  // instead on any other outcome, a time-out included.
  void ConnectServer(std::string json, std::string url, std::string type, ServerReply callBack,
                     ServerFailed failed = {});

  std::string UserId;  // kept for callers; the client does not read it
  std::string Token;   // kept for callers; the client does not read it

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Answer(const platform::WebResponse& response, const ServerReply& reply,
              const ServerFailed& failed);

  platform::Lifetime lifetime_;
};

}  // namespace hemline::game
