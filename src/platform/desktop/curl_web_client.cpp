/*
 * Runs web requests on one curl multi handle, driven entirely by Poll. Send registers a transfer
 * under a rising id and copies the current network mode into it; real transfers then move through
 * curl, while the other modes are settled from the frame count and the clock. Each Poll drops
 * requests whose owner is gone, advances the rest, and last runs the callbacks of those that
 * finished. A callback therefore never runs inside Send.
 */
#include "platform/desktop/curl_web_client.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hemline::platform::desktop {
namespace {

constexpr int kLockstepWaitMs = 20;
constexpr const char* kGarbageBody = "\x89\xff<html>\x01garbage{\"code\":0,\"msg\"";
constexpr const char* kUserAgent = "Hemline";
// Loopback never goes through a proxy that the user's environment may name.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl treats any return other than the full byte count as a write error and aborts the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// One request, kept at a fixed heap address: curl holds raw pointers to the error buffer, the
// response body and the Transfer itself, which is why copying is deleted. The handle must be
// detached from the multi handle before this is destroyed.
struct Transfer {
  Owner owner;
  WebCallback done;
  NetMode mode = NetMode::kOk;
  std::uint64_t started_frame = 0;
  double deadline = 0;  // when a hanging request gives up
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error_text[CURL_ERROR_SIZE] = {};
  bool finished = false;
  WebResponse response;

  Transfer(Owner o, WebCallback d) : owner(std::move(o)), done(std::move(d)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle goes first, since it still refers to the header list, which curl does not copy.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::string Milliseconds(std::chrono::milliseconds ms) {
  return std::to_string(ms.count()) + " ms";
}

}  // namespace

std::optional<NetMode> NetModeNamed(std::string_view name) {
  if (name == "ok") return NetMode::kOk;
  if (name == "down") return NetMode::kDown;
  if (name == "hang") return NetMode::kHang;
  if (name == "garbage") return NetMode::kGarbage;
  return std::nullopt;
}

struct CurlWebClient::State {
  CurlWebClientOptions options;
  CURLM* multi = nullptr;
  NetMode mode = NetMode::kOk;
  RequestId next_id = 1;
  std::uint64_t frame = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;  // by id, so by order of starting

  // May run twice for one transfer, once on finishing and again on cancelling; curl accepts
  // removing a handle that is no longer attached.
  void Detach(Transfer& transfer) const {
    if (transfer.easy) curl_multi_remove_handle(multi, transfer.easy);
  }

  bool Start(Transfer& transfer, WebRequest& request) const {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error_text);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
    for (const auto& [name, value] : request.headers) {
      transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.method == HttpMethod::kPost) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The size must be set before the body is copied, or curl would measure it as a C string and
      // cut it at the first zero byte. The copy is needed because the request is gone once Send
      // returns.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    // Lets CollectFinished get from a bare curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  void Finish(Transfer& transfer, CURLcode result) const {
    transfer.finished = true;
    Detach(transfer);
    // CURLE_OK means only that an HTTP exchange completed, so a 404 lands here with its status and
    // body. Transport failures end below with status 0 and any partial body discarded.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
      transfer.response.status = static_cast<int>(status);
      return;
    }
    transfer.response.status = 0;
    transfer.response.body.clear();
    transfer.response.timed_out = result == CURLE_OPERATION_TIMEDOUT;
    transfer.response.error =
        transfer.error_text[0] != '\0' ? transfer.error_text : curl_easy_strerror(result);
  }

  void CollectFinished() const {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value because Finish removes the handle, after which curl no
      // longer guarantees the message.
      if (transfer) Finish(*transfer, message->data.result);
    }
  }

  bool RealTransfersRunning() const {
    for (const auto& [id, transfer] : transfers) {
      if (transfer->mode == NetMode::kOk && !transfer->finished) return true;
    }
    return false;
  }

  void Advance() const {
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectFinished();
    // In lockstep, Poll blocks until every real transfer has ended, so the frame in which an
    // answer arrives does not depend on network speed. The wait is woken by socket activity or
    // after 20 ms at the latest.
    while (options.lockstep && RealTransfersRunning()) {
      curl_multi_poll(multi, nullptr, 0, kLockstepWaitMs, nullptr);
      curl_multi_perform(multi, &running);
      CollectFinished();
    }
  }

  void SettleSimulated(double now) const {
    for (const auto& [id, transfer] : transfers) {
      if (transfer->finished || transfer->started_frame >= frame) continue;
      switch (transfer->mode) {
        case NetMode::kOk:
          break;
        case NetMode::kDown:
          transfer->finished = true;
          transfer->response.error = "the network is down";
          break;
        case NetMode::kGarbage:
          transfer->finished = true;
          transfer->response.status = 200;
          transfer->response.body = kGarbageBody;
          break;
        case NetMode::kHang:
          // Until the deadline passes both flags stay false and the request remains in flight; its
          // error text was already written by Send.
          transfer->finished = now >= transfer->deadline;
          transfer->response.timed_out = transfer->finished;
          break;
      }
    }
  }

  void DropOrphans() {
    for (auto it = transfers.begin(); it != transfers.end();) {
      if (it->second->owner.Alive()) {
        ++it;
        continue;
      }
      Detach(*it->second);
      it = transfers.erase(it);
    }
  }
};

CurlWebClient::CurlWebClient(CurlWebClientOptions options) : state_(std::make_unique<State>()) {
  InitCurlOnce();
  state_->options = std::move(options);
  state_->multi = curl_multi_init();
}

// Curl wants this order: detach the easy handles, clean them up, then clean up the multi handle.
CurlWebClient::~CurlWebClient() {
  for (auto& [id, transfer] : state_->transfers) state_->Detach(*transfer);
  state_->transfers.clear();
  curl_multi_cleanup(state_->multi);
}

RequestId CurlWebClient::Send(WebRequest request, Owner owner, WebCallback done) {
  const RequestId id = state_->next_id++;
  auto transfer = std::make_unique<Transfer>(std::move(owner), std::move(done));
  transfer->mode = state_->mode;
  transfer->started_frame = state_->frame;
  // The deadline is in the clock's seconds: at 10.0 with a timeout of 1500 ms it is 11.5.
  if (transfer->mode == NetMode::kHang) {
    transfer->deadline =
        state_->options.clock() + std::chrono::duration<double>(request.timeout).count();
    transfer->response.error = "no answer within " + Milliseconds(request.timeout);
  }
  if (transfer->mode == NetMode::kOk && !state_->Start(*transfer, request)) {
    // Also keeps lockstep from waiting for ever on a transfer that curl never took on.
    transfer->mode = NetMode::kDown;  // answered like a missing network, at the next Poll
    spdlog::error("web: could not start a request");
  }
  state_->transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlWebClient::Cancel(RequestId id) {
  const auto it = state_->transfers.find(id);
  if (it == state_->transfers.end()) return;
  state_->Detach(*it->second);
  state_->transfers.erase(it);
}

void CurlWebClient::Poll() {
  // Counted up first, so a request sent after Poll 5 has started_frame 5 and can be answered in
  // Poll 6. One sent from a callback during Poll 6 waits for Poll 7.
  ++state_->frame;
  state_->DropOrphans();
  state_->Advance();
  state_->SettleSimulated(state_->options.clock());

  // The ids are gathered before any callback runs, because callbacks may call Send or Cancel and
  // change the map. They come out in order of sending.
  std::vector<RequestId> answered;
  for (const auto& [id, transfer] : state_->transfers) {
    if (transfer->finished && transfer->started_frame < state_->frame) answered.push_back(id);
  }
  for (const RequestId id : answered) {
    // Looked up afresh: an earlier callback may have cancelled this one or ended its owner.
    const auto it = state_->transfers.find(id);
    if (it == state_->transfers.end()) continue;
    // Taken out of the map before the callback, so a callback that cancels its own id finds
    // nothing and cannot destroy the response it is reading.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    state_->transfers.erase(it);
    if (transfer->owner.Alive() && transfer->done) transfer->done(transfer->response);
  }
}

std::size_t CurlWebClient::InFlight() const { return state_->transfers.size(); }

// Affects later requests only; those in flight keep the mode they were sent with.
void CurlWebClient::SetMode(NetMode mode) { state_->mode = mode; }

NetMode CurlWebClient::Mode() const { return state_->mode; }

}  // namespace hemline::platform::desktop
