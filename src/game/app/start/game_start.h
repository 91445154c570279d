#pragma once
// The boot component of the first scene: logs in, stores the login record, gives a first run its
// id and a random avatar, then loads the main scene "Game". It stays across the scene change.

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/app/login_flow.h"

namespace hemline::engine {
struct SceneLoad;
}

namespace hemline::game {

class GameStart : public engine::Component {
 public:
  static constexpr const char* kMainScene = "Game";

  engine::Handle<engine::GameObject> m_StartGameBtn;  // not used
  engine::Handle<engine::GameObject> m_Obj;           // not used
  // Where a failed login is shown, with its retry button.
  engine::Handle<engine::GameObject> m_LoginFailed;

  void RetryLogin() { login_.Retry(); }
  const RetryingLogin& login() const { return login_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnLogin(const std::string& sent_id, const ResLogin& reply);

  RetryingLogin login_;
  std::shared_ptr<const engine::SceneLoad> loading_;

 public:
  BOOST_DESCRIBE_CLASS(GameStart, (engine::Component), (m_StartGameBtn, m_Obj, m_LoginFailed), (),
                       ())
};

}  // namespace hemline::game
