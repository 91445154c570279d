#pragma once
// What both logins of a launch share: which id to send, the avatar a new player starts with, and
// a login that keeps trying. Start-up goes on only after a login has answered, so a failed one is
// said on screen (the panel given) and tried again after a pause, or at once from its button.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

namespace hemline::game {

struct ResLogin;

// The id a first run logs in with; the server answers with a new account.
inline constexpr std::string_view kNewPlayerId = "0";
// New players get one of the first avatars, "head_1000" to "head_1018".
inline constexpr int kFirstAvatar = 1000;
inline constexpr int kStartAvatarChoices = 19;

// The saved user id when there is one, else kNewPlayerId. A saved id that no server gives (4 to
// 16 digits, the first not 0), as a damaged save leaves it, would be refused at every try, so that
// player starts afresh: kNewPlayerId again.
std::string LoginUserId();
bool IsServerUserId(std::string_view id);
// "head_" followed by a number from 1000 to 1018, drawn from the launch's generator.
std::string RandomStartAvatar();

class RetryingLogin {
 public:
  // Seconds between a failed login and the next try.
  static constexpr float kRetrySeconds = 5;

  using Answer = std::function<void(const std::string& sent_id, const ResLogin& reply)>;

  // Logs in for `owner` (nothing is called once it is gone) until a reply comes, then calls
  // `answer` once. `failed_panel`, when set, is shown while the login is failing.
  void Start(engine::Component& owner, engine::Handle<engine::GameObject> failed_panel,
             Answer answer);
  // Tries again now, unless a reply has come.
  void Retry();
  bool answered() const { return answered_; }

 private:
  void Send();

  engine::Handle<engine::Component> owner_;
  engine::Handle<engine::GameObject> panel_;
  Answer answer_;
  bool answered_ = false;
  int attempt_ = 0;  // an answer or a retry that comes late to a newer attempt does nothing
};

}  // namespace hemline::game
