#pragma once
// A web client for tests of the game: answers come from a script of paths, and every request is
// kept for the test to look at. Like the real client, nothing is answered inside Send; answers come
// from the next Poll, and only for owners still alive.

#include <map>
#include <optional>
#include <vector>

#include "platform/web_client.h"

namespace hemline::platform::fakes {

class ScriptedWebClient final : public WebClient {
 public:
  enum class Mode {
    kAnswer,  // each request gets the scripted answer for the end of its address, else a 404
    kFail,    // each fails with status 0
    kHold,    // none is answered until ReleaseHeld()
  };

  // Requests whose address ends with `path` (say "user/login") get `response`.
  void Script(std::string path, WebResponse response) {
    script_.insert_or_assign(std::move(path), std::move(response));
  }
  // A 200 answer whose body is `body`.
  void ScriptOk(std::string path, std::string body) {
    Script(std::move(path), {200, std::move(body)});
  }
  void SetMode(Mode mode) { mode_ = mode; }
  // Lets the held requests be answered (as scripted) at the next Poll.
  void ReleaseHeld() {
    for (auto& [id, call] : calls_) call.held = false;
  }
  // Every request sent so far, in order.
  const std::vector<WebRequest>& sent() const { return sent_; }

  RequestId Send(WebRequest request, Owner owner, WebCallback done) override {
    const RequestId id = next_id_++;
    sent_.push_back(request);
    Call call{std::move(owner), std::move(done), Answer(request.url), mode_ == Mode::kHold, frame_};
    calls_.emplace(id, std::move(call));
    return id;
  }
  void Cancel(RequestId id) override { calls_.erase(id); }
  void Poll() override {
    ++frame_;
    std::vector<RequestId> due;
    for (const auto& [id, call] : calls_) {
      if (!call.held && call.frame < frame_) due.push_back(id);
    }
    for (const RequestId id : due) {
      const auto it = calls_.find(id);
      if (it == calls_.end()) continue;
      Call call = std::move(it->second);
      calls_.erase(it);
      if (call.owner.Alive() && call.done) call.done(call.response);
    }
  }
  std::size_t InFlight() const override { return calls_.size(); }

 private:
  struct Call {
    Owner owner;
    WebCallback done;
    WebResponse response;
    bool held = false;
    std::uint64_t frame = 0;
  };

  WebResponse Answer(const std::string& url) const {
    if (mode_ == Mode::kFail) return {0, "", "the network is down"};
    for (const auto& [path, response] : script_) {
      if (url.ends_with(path)) return response;
    }
    return {404, "not scripted"};
  }

  std::map<std::string, WebResponse> script_;
  std::map<RequestId, Call> calls_;
  std::vector<WebRequest> sent_;
  Mode mode_ = Mode::kAnswer;
  RequestId next_id_ = 1;
  std::uint64_t frame_ = 0;
};

}  // namespace hemline::platform::fakes
