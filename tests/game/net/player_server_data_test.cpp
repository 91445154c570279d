// Profile changes: the reply mirrored into the login record and the saved player record.

#include "game/app/net/player_server_data.h"

#include <gtest/gtest.h>

#include "game/net/net_fixture.h"

namespace hemline::game::testing {
namespace {

// Starts each test logged in as user 42 with a saved record that differs from what the replies
// carry, so a field that was overwritten can be told from one that was kept.
class PlayerServerDataTest : public NetTest {
 protected:
  void SetUp() override {
    PlayerServerData::m_ResLogin.session_token = "tok";
    PlayerServerData::m_ResLogin.user_id = "42";
    Storage::SavePlayerInfoData(PlayerInfoData{"Old", 1003, 2});
  }
  // Wraps `change` in the envelope of a successful reply. The text is pasted in as it is, so it
  // must be valid JSON: {"level":3} becomes {"code":0,"msg":"ok","data":{"level":3}}.
  static std::string Reply(const std::string& change) {
    return R"({"code":0,"msg":"ok","data":)" + change + "}";
  }
};

// Nothing is delivered here: the request is already recorded when the call returns. The body is
// compared as text, so the member order counts too.
TEST_F(PlayerServerDataTest, SendsTheChangeWithTheLoginToken) {
  PlayerServerData::ChangeNameLevelIcon("Ann", 4, "head_1005");
  ASSERT_EQ(web.sent().size(), 1u);
  EXPECT_EQ(web.sent()[0].url, "http://game.test/user/info_change");
  EXPECT_EQ(web.sent()[0].body,
            R"({"session_token":"tok","name":"Ann","level":4,"avatar":"head_1005"})");
}

TEST_F(PlayerServerDataTest, MirrorsTheReplyAndKeepsAnAvatarThatNamesNoNumber) {
  struct Case {
    const char* change;
    int icon;
  };
  // The icon is the number in the avatar: "head_1005" gives 1005. A plain "0", a "head_" without
  // digits and a missing avatar name no icon, so the saved 1003 stays. The first row also sends
  // the level as a string.
  const Case cases[] = {
      {R"({"name":"Ann","level":"12","avatar":"head_1005"})", 1005},
      {R"({"name":"Ann","level":12,"avatar":"0"})", 1003},
      {R"({"name":"Ann","level":12,"avatar":"head_"})", 1003},
      {R"({"name":"Ann","level":12})", 1003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Saved again for each case, or the 1005 from the first one would be the icon the later cases
    // keep.
    Storage::SavePlayerInfoData(PlayerInfoData{"Old", 1003, 2});
    web.ScriptOk("user/info_change", Reply(c.change));
    std::vector<std::string> refreshed;
    PlayerServerData::RefreshProfile = [&](const std::string& id) { refreshed.push_back(id); };
    // The avatar sent differs from the one in the replies, which shows that the saved icon is
    // taken from the reply and not from the request.
    PlayerServerData::ChangeNameLevelIcon("Ann", 12, "ignored");
    Deliver();
    PlayerInfoData saved = Storage::GetPlayerInfoData();
    EXPECT_EQ(saved.playerName, "Ann");
    EXPECT_EQ(saved.playerLv, 12);
    EXPECT_EQ(saved.playIconID, c.icon);
    EXPECT_EQ(PlayerServerData::m_ResLogin.level, 12);
    EXPECT_EQ(PlayerServerData::m_NameLevelIcon.name, "Ann");
    EXPECT_EQ(refreshed, std::vector<std::string>{"42"});
  }
}

TEST_F(PlayerServerDataTest, TwoChangesInFlightLandInReplyOrder) {
  web.ScriptOk("user/info_change", Reply(R"({"name":"First","level":3,"avatar":"head_1001"})"));
  PlayerServerData::ChangeNameLevelIcon("First", 3, "head_1001");
  web.ScriptOk("user/info_change", Reply(R"({"name":"Second","level":5,"avatar":"head_1002"})"));
  PlayerServerData::ChangeNameLevelIcon("Second", 5, "head_1002");
  // Both requests are out before this one call answers them. The second reply is applied last, so
  // its name and icon 1002 remain.
  Deliver();
  EXPECT_EQ(PlayerServerData::m_ResLogin.name, "Second");
  EXPECT_EQ(Storage::GetPlayerInfoData().playIconID, 1002);
}

TEST_F(PlayerServerDataTest, AFailedChangeTouchesNothing) {
  web.SetMode(platform::fakes::ScriptedWebClient::Mode::kFail);
  PlayerServerData::ChangeNameLevelIcon("Ann", 9, "head_1009");
  Deliver();
  EXPECT_EQ(Storage::GetPlayerInfoData().playerName, "Old");
  // SetUp fills only the token and the user id, so 0 is the untouched default level.
  EXPECT_EQ(PlayerServerData::m_ResLogin.level, 0);
}

// The token is read while the SendParam is constructed, so a post has to be created after the
// login.
TEST_F(PlayerServerDataTest, APostTakesTheLoginTokenWhenMade) {
  EXPECT_EQ(SendParam().session_token, "tok");
}

}  // namespace
}  // namespace hemline::game::testing
