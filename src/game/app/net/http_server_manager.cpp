/*
 * Posts JSON to the game server and turns each response into a payload for the reply callback or a
 * ServerFailure for the other. The client and settings are shared by the whole file and set
 * through Begin, while Instance gives the current component. ConnectServer sends the request, and
 * Answer sorts the outcome.
 */
#include "game/app/net/http_server_manager.h"

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "game/app/launch_context.h"
#include "game/app/net/reply_text.h"

namespace hemline::game {
namespace {

constexpr int kHttpOk = 200;

platform::WebClient* web_client = nullptr;
ServerSettings settings;
engine::Handle<HttpServerManager> instance;

void Fail(const ServerFailed& failed, int status, std::string reason) {
  // The failure callback may be empty; the failure is then dropped.
  if (failed) failed(ServerFailure{status, std::move(reason)});
}

}  // namespace

void HttpServerManager::Begin(platform::WebClient& web, ServerSettings chosen) {
  web_client = &web;
  settings = std::move(chosen);
  // Routes are appended directly to the base, so it must end in a slash.
  if (!settings.base_url.ends_with('/')) settings.base_url += '/';
}

void HttpServerManager::End() {
  web_client = nullptr;
  settings = {};
}

const ServerSettings& HttpServerManager::Settings() { return settings; }

HttpServerManager* HttpServerManager::Instance() { return instance.Get(); }

void HttpServerManager::OnCreate() { instance = *this; }

void HttpServerManager::OnDestroy() {
  // Only the current instance clears the handle, so an older component destroyed late does not
  // unset a newer one.
  if (instance.Get() == this) instance = {};
}

void HttpServerManager::ConnectServer(std::string json, std::string url, std::string /*type*/,
                                      ServerReply callBack, ServerFailed failed) {
  platform::WebClient* web = web_client;
  // The client given to Begin comes first; the launch's own is the fallback.
  if (!web && LaunchContext::Services()) web = &LaunchContext::Services()->web;
  if (!web) {
    engine::log::Error("HttpServerManager: no web client for {}", url);
    // Nothing was sent, so the status is 0, and the callback runs before ConnectServer returns.
    Fail(failed, 0, "no web client");
    return;
  }
  platform::WebRequest request =
      platform::WebRequest::PostJson(settings.base_url + url, std::move(json));
  request.timeout = settings.timeout;
  // The callback holds a plain `this`, so the request carries a token from lifetime_.
  web->Send(std::move(request), lifetime_.Token(),
            [this, reply = std::move(callBack), failed = std::move(failed)](
                const platform::WebResponse& response) { Answer(response, reply, failed); });
}

void HttpServerManager::Answer(const platform::WebResponse& response, const ServerReply& reply,
                               const ServerFailed& failed) {
  engine::log::Info("LoginCode == {}", response.status);
  if (response.status != kHttpOk) {
    Fail(failed, response.status, response.timed_out ? "timed out" : response.error);
    return;
  }
  // Without a reply callback the body is neither logged nor parsed, and a bad one is not reported
  // as a failure.
  if (!reply) return;
  engine::log::Info("LoginText == {}", MaskToken(response.body));
  std::optional<std::string> payload = ReplyPayload(response.body);
  if (!payload) {
    engine::log::Error("HttpServerManager: the reply is not an object of three members");
    // This failure carries status 200, so a caller cannot tell success from the status alone.
    Fail(failed, response.status, "no payload");
    return;
  }
  reply(*payload);
}

}  // namespace hemline::game
