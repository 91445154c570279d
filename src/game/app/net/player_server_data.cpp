/*
 * Keeps the login record, the saved player record and the profile screen in step when the player's
 * name, level or avatar changes. A change is posted with the current session token; its reply goes
 * into the shared login record first, then into storage, and only then is the profile reloaded.
 */
#include "game/app/net/player_server_data.h"

#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "game/app/net/server_call.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

constexpr std::string_view kAvatarPrefix = "head_";

// The avatar number of a sprite name "head_" followed by a number, or none.
std::optional<int> AvatarNumber(std::string_view avatar) {
  if (!avatar.starts_with(kAvatarPrefix)) return std::nullopt;
  std::string_view digits = avatar.substr(kAvatarPrefix.size());
  int number = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // "head_12" gives 12; "0", "head_", "head_12a" and a number too large for int give none.
  if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size())
    return std::nullopt;
  return number;
}

}  // namespace

void PlayerServerData::Begin() {
  m_ResLogin = {};
  m_NameLevelIcon = {};
  m_PlayerSendDataList.clear();
  RefreshProfile = {};
}

// Copies the token held at this moment; a later login reply does not change a request already
// made.
SendParam::SendParam() : session_token(PlayerServerData::m_ResLogin.session_token) {}

void PlayerServerData::ChangeNameLevelIcon(std::string playerName, int playerLevel,
                                           std::string playerIconName) {
  ChangePlayerBaseParam request{m_ResLogin.session_token, std::move(playerName), playerLevel,
                                std::move(playerIconName)};
  // Without a readable reply ApplyNameLevelIcon does not run, so both records stay as they were.
  CallServer(server_routes::kInfoChange, request, &ApplyNameLevelIcon);
}

void PlayerServerData::ApplyNameLevelIcon(const ResChangePlayerBase& reply) {
  m_NameLevelIcon = reply;
  m_ResLogin.name = reply.name;
  m_ResLogin.level = reply.level;
  m_ResLogin.avatar = reply.avatar;

  PlayerInfoData saved = Storage::GetPlayerInfoData();
  saved.playerName = reply.name;
  saved.playerLv = reply.level;
  // An avatar without a number, such as "0", keeps the saved icon.
  if (std::optional<int> number = AvatarNumber(reply.avatar)) saved.playIconID = *number;
  Storage::SavePlayerInfoData(saved);

  if (RefreshProfile) RefreshProfile(m_ResLogin.user_id);
  engine::log::Info("m_NameLevelIcon{}---{}----{}", reply.name, reply.level, reply.avatar);
}

}  // namespace hemline::game
