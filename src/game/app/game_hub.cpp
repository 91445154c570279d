/*
 * Picks the text language when the hub is created, then logs in on its first enabling and holds
 * the rest of start-up until a reply is accepted. OnLogin stores the reply and settles the avatar
 * and user id before it creates the view manager and opens the first screens. The wait spinner
 * turns from the sending of the login until that reply.
 */
#include "game/app/game_hub.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/global.h"
#include "game/app/launch_context.h"
#include "game/app/login_flow.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/anim_tool.h"
#include "game/data/storage.h"

namespace hemline::game {

namespace {

constexpr LangID kFallbackLanguage = LangID::英文;

}  // namespace

std::string CutLanguageTag(std::string_view device_tag) {
  // Searching from the end drops just the last part, so a script part before it survives; "en-US"
  // gives "en".
  const std::size_t dash = device_tag.rfind('-');
  return std::string(dash == std::string_view::npos ? device_tag : device_tag.substr(0, dash));
}

LangID LanguageOfTag(std::string_view device_tag, const std::map<std::string, LangID>& table) {
  auto found = table.find(CutLanguageTag(device_tag));
  return found == table.end() ? kFallbackLanguage : found->second;
}

std::map<std::string, LangID> LocalLanguages() {
  return {{"zh-Hans", LangID::简体中文}, {"zh-Hant", LangID::繁体中文}, {"en", LangID::英文},
          {"ja", LangID::日文},          {"ko", LangID::韩文},          {"id", LangID::印地文},
          {"ru", LangID::俄文},          {"pt", LangID::葡萄牙文},      {"de", LangID::德文},
          {"fr", LangID::法文},          {"es", LangID::西班牙文}};
}

void GameHub::OnCreate() {
  mLocalLanguage = LocalLanguages();
  Global::HUB = *this;
  const std::string tag = LaunchContext::DeviceLanguageTag();
  engine::log::Info("安卓的当前语言：{}", CutLanguageTag(tag));
  Global::langID = LanguageOfTag(tag, mLocalLanguage);
}

void GameHub::OnEnable() {
  // The flag is set before the login starts, so disabling and enabling the hub again sends no
  // second one. Later tries are left to login_.
  if (login_sent_) return;
  login_sent_ = true;
  engine::log::Info("GameStartSendLogin1 Time = {}", engine::Time::RealNow());
  // The lambda holds a plain `this`; login_ is given the hub as owner and drops replies once the
  // owner is gone.
  login_.Start(*this, m_LoginFailed, [this](const std::string& sent_id, const ResLogin& reply) {
    OnLogin(sent_id, reply);
  });
  SpinWaitImage();
}

void GameHub::OnLogin(const std::string& sent_id, const ResLogin& reply) {
  PlayerServerData::m_ResLogin = reply;
  // The reply is const, so the avatar is filled in on the stored copy through this reference.
  ResLogin& record = PlayerServerData::m_ResLogin;
  if (record.avatar.empty() || record.avatar == "0") {
    record.avatar = RandomStartAvatar();
    PlayerServerData::ChangeNameLevelIcon(record.name, record.level, record.avatar);
  }
  // The id is saved only when this attempt was sent as a new player; a login with a saved id
  // leaves the save alone.
  if (sent_id == kNewPlayerId) Storage::SetUserId(reply.user_id);
  engine::log::Info("GameStartSendLogin2 Time = {}", engine::Time::RealNow());
  if (engine::GameObject* spinner = m_WaitImage.Get()) spinner->SetActive(false);
  // The manager has to exist before the screens, which open in the order listed.
  ViewManager& manager = ViewManager::Create(gameObject(), _viewCache);
  for (const char* first : {"SDKView", "AudioView", "LoadingView"})
    manager.OpenView(first, nullptr);
  ScreenClickEffect::IsStart = true;
}

void GameHub::SpinWaitImage() {
  // The spinner is optional; without one the login just runs unseen.
  engine::GameObject* spinner = m_WaitImage.Get();
  if (!spinner) return;
  spinner->SetActive(true);
  spin_ = SpinForever(spinner->transform(), kSpinnerTurnSeconds);
}

}  // namespace hemline::game
