#include "game/app/login_flow.h"

#include "engine/time/random.h"
#include "game/data/storage.h"

namespace hemline::game {

std::string LoginUserId() {
  if (!Storage::Prefs().HasKey(Storage::kUserIdKey)) return std::string(kNewPlayerId);
  return Storage::UserId();
}

std::string RandomStartAvatar() {
  return "head_" + std::to_string(kFirstAvatar + engine::Random::Int(0, kStartAvatarChoices));
}

}  // namespace hemline::game
