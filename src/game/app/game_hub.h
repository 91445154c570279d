#pragma once
// The root of the main scene. It picks the text language from the device, logs in a second time,
// then makes the view manager and opens the first screens. Every screen layer and the pool holder
// "Inactive" sit under it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/app/view/view_data.h"
#include "game/data/enums.h"

namespace hemline::game {

struct ServerFailure;
struct ResLogin;

// The language that a device tag selects: the tag is cut before its last "-" and looked up in
// `table`; English when it is not there.
LangID LanguageOfTag(std::string_view device_tag, const std::map<std::string, LangID>& table);
// The tag cut before its last "-" ("zh-Hans-CN" gives "zh-Hans"); a tag without one is whole.
std::string CutLanguageTag(std::string_view device_tag);

class GameHub : public engine::Component {
 public:
  // From device language tag to text language, filled when the hub is made.
  std::map<std::string, LangID> mLocalLanguage;
  engine::Handle<engine::GameObject> m_View;  // not used
  // The registered screen templates with their depths.
  std::vector<ViewConfig> _viewCache;
  engine::Handle<engine::GameObject> m_WaitImage;  // the wait spinner

  // Where a failed login is shown, with its retry button; made by the launch.
  engine::Handle<engine::GameObject> m_LoginFailed;

  // Seconds between a failed login and the next try.
  static constexpr float kLoginRetrySeconds = 5;
  static constexpr float kSpinnerTurnSeconds = 2;

  // Tries the login again now (the retry button).
  void RetryLogin();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SendLogin();
  void OnLogin(const std::string& sent_id, const ResLogin& reply);
  void OnLoginFailed(const ServerFailure& failure);
  void SpinWaitImage();

  bool login_sent_ = false;
  bool logged_in_ = false;
  int attempt_ = 0;  // a retry that comes late to a newer attempt does nothing
  engine::Tween spin_;

 public:
  BOOST_DESCRIBE_CLASS(GameHub, (engine::Component), (m_View, m_WaitImage, m_LoginFailed), (), ())
};

}  // namespace hemline::game
