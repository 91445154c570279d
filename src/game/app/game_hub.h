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
#include "game/app/login_flow.h"
#include "game/app/view/view_data.h"
#include "game/data/enums.h"

namespace hemline::game {

struct ResLogin;

// The language that a device tag selects: the tag is cut before its last "-" and looked up in
// `table`; English when it is not there.
LangID LanguageOfTag(std::string_view device_tag, const std::map<std::string, LangID>& table);
// The hub's table from language tag to LangID, in its fixed order.
std::map<std::string, LangID> LocalLanguages();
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

  static constexpr float kSpinnerTurnSeconds = 2;

  // Tries the login again now (the retry button).
  void RetryLogin() { login_.Retry(); }
  const RetryingLogin& login() const { return login_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnLogin(const std::string& sent_id, const ResLogin& reply);
  void SpinWaitImage();

  bool login_sent_ = false;
  RetryingLogin login_;
  engine::Tween spin_;

 public:
  BOOST_DESCRIBE_CLASS(GameHub, (engine::Component), (m_View, m_WaitImage, m_LoginFailed), (), ())
};

}  // namespace hemline::game
