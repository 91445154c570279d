/*
 * Carries the boot from login to the main scene: OnCreate starts the login flow, its reply reaches
 * OnLogin, and the load begun there is logged by OnUpdate until it is done.
 */
#include "game/app/start/game_start.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/app/net/player_server_data.h"
#include "game/data/storage.h"

namespace hemline::game {

void GameStart::OnCreate() {
  engine::Scenes::KeepAcrossScenes(gameObject());
  login_.Start(*this, m_LoginFailed, [this](const std::string& sent_id, const ResLogin& reply) {
    OnLogin(sent_id, reply);
  });
}

void GameStart::OnLogin(const std::string& sent_id, const ResLogin& reply) {
  PlayerServerData::m_ResLogin = reply;
  // Only a reply to kNewPlayerId brings an id to save and a drawn avatar; otherwise the record
  // stays as the server sent it.
  if (sent_id == kNewPlayerId) {
    Storage::SetUserId(reply.user_id);
    // A reference to the stored copy, so the avatar lands in the shared record and not in `reply`.
    ResLogin& record = PlayerServerData::m_ResLogin;
    record.avatar = RandomStartAvatar();
    PlayerServerData::ChangeNameLevelIcon(record.name, record.level, record.avatar);
  }
  loading_ = engine::Scenes::LoadAsync(kMainScene);
}

void GameStart::OnUpdate() {
  if (!loading_ || loading_->done) return;
  engine::log::Info("加载中... {}", loading_->progress);
}

}  // namespace hemline::game
