/*
 * Chooses the id to log in with and repeats the call until one reply is accepted. Start stores the
 * owner, panel and callback, and Send makes a numbered attempt; a failure shows the panel and
 * schedules Retry, which may also be called directly.
 */
#include "game/app/login_flow.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/time/random.h"
#include "game/app/net/server_call.h"
#include "game/data/storage.h"

namespace hemline::game {

bool IsServerUserId(std::string_view id) {
  constexpr std::size_t kShortest = 4, kLongest = 16;
  // The length test comes first, so front() is never called on an empty id. "1000" passes, while
  // "0" and "01234" do not.
  if (id.size() < kShortest || id.size() > kLongest || id.front() == '0') return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string LoginUserId() {
  if (!Storage::Prefs().HasKey(Storage::kUserIdKey)) return std::string(kNewPlayerId);
  std::string saved = Storage::UserId();
  if (IsServerUserId(saved)) return saved;
  engine::log::Warn("the saved user id is damaged; logging in as a new player");
  return std::string(kNewPlayerId);
}

std::string RandomStartAvatar() {
  // The upper bound is exclusive: the draw is 0 to 18, which gives 1000 to 1018.
  return "head_" + std::to_string(kFirstAvatar + engine::Random::Int(0, kStartAvatarChoices));
}

void RetryingLogin::Start(engine::Component& owner, engine::Handle<engine::GameObject> failed_panel,
                          Answer answer) {
  owner_ = owner;
  panel_ = failed_panel;
  answer_ = std::move(answer);
  Send();
}

void RetryingLogin::Retry() {
  if (answered_ || !owner_) return;
  Send();
}

void RetryingLogin::Send() {
  const int attempt = ++attempt_;
  // The id is read afresh for each attempt and captured, so the answer is paired with the id that
  // was really sent.
  const std::string sent_id = LoginUserId();
  CallServer(
      server_routes::kLogin, LoginParam{sent_id},
      [this, owner = owner_, sent_id, attempt](const ResLogin& reply) {
        // The captured owner is tested before any member is touched, because this object may be
        // part of the owner and gone with it.
        if (!owner || attempt != attempt_ || answered_) return;
        answered_ = true;
        if (engine::GameObject* panel = panel_.Get()) panel->SetActive(false);
        answer_(sent_id, reply);
      },
      [this, owner = owner_, attempt](const ServerFailure& failure) {
        if (!owner || attempt != attempt_ || answered_) return;
        engine::log::Warn("login failed ({} {}); trying again in {} s", failure.status,
                          failure.reason, kRetrySeconds);
        if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
        engine::Tweens::DelayedCall(
            owner->id(), kRetrySeconds,
            [this, attempt] {
              // If attempt 1 fails and the button starts attempt 2 during the pause, this timer
              // finds 1 against 2 and does nothing.
              if (attempt == attempt_) Retry();
            },
            true);
      });
}

}  // namespace hemline::game
