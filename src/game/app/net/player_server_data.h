#pragma once
// The login state of the run: the login record with the token every later request carries, the
// last profile-change reply and the posts the feed has loaded. A launch begins it afresh.

#include <functional>
#include <string>
#include <vector>

#include "game/app/net/server_records.h"

namespace hemline::game {

class PlayerServerData {
 public:
  // Replaced by every login reply and updated by every profile-change reply.
  static inline ResLogin m_ResLogin;
  // The last profile-change reply.
  static inline ResChangePlayerBase m_NameLevelIcon;
  // The posts the feed has loaded.
  static inline std::vector<PlayerSendData> m_PlayerSendDataList;

  // Set by the profile screen while it exists: reloads the profile of this user id after the
  // player's own name, level or avatar changed.
  static inline std::function<void(const std::string& user_id)> RefreshProfile;

  // Forgets everything above.
  static void Begin();

  // Reports the player's name, level and avatar sprite name ("head_" and a number) to the server;
  // the answer is mirrored into the login record and the saved player record.
  static void ChangeNameLevelIcon(std::string playerName, int playerLevel,
                                  std::string playerIconName);

  // What a profile-change reply does, once it has come.
  static void ApplyNameLevelIcon(const ResChangePlayerBase& reply);
};

}  // namespace hemline::game
