// The client against a real game server on loopback: log in, change the profile, post and read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/net/log_capture.h"
#include "platform/desktop/curl_web_client.h"
#include "server/game_server.h"

namespace hemline::game::testing {
namespace {

// An upper bound, not a delay: a wait ends as soon as its condition holds, so only a failing test
// spends the whole ten seconds.
constexpr auto kPatience = std::chrono::seconds(10);

class LoopbackServerTest : public engine::testing::EngineTest {
 protected:
  // The process id and the test name together keep the server data of parallel runs and of
  // different tests apart. Port 0 leaves the choice of a free port to the system, so BaseUrl() is
  // read only after Start().
  LoopbackServerTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("hemline-net-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        server_(server::ServerOptions{.data_dir = folder_, .port = 0}) {
    server_.Start();
    Global::Begin();
    EventHub::Begin();
    Storage::Begin(prefs_);
    PlayerServerData::Begin();
    HttpServerManager::Begin(web_, ServerSettings{server_.BaseUrl()});
    engine::GameObject::Create("ServerClient").AddComponent<HttpServerManager>();
  }
  // The login record is static and outlives the fixture, hence the second Begin(). The body runs
  // before any member is destroyed, so the client is ended while web_ still exists, and the server
  // is stopped before the folder it was given is removed.
  ~LoopbackServerTest() override {
    PlayerServerData::Begin();
    HttpServerManager::End();
    server_.Stop();
    std::filesystem::remove_all(folder_);
  }

  // Polls the network until `done` holds or patience runs out.
  template <class Done>
  bool PollUntil(Done done) {
    // The steady clock is used because a change of the system time must not shorten or stretch the
    // wait. `done` is asked many times, and once more at the end so that a reply from the last
    // poll still counts; it must therefore have no side effects.
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      web_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  // Turns the callback into a return value. With no reply in time it records a failure and returns
  // an empty ResLogin, so a test that needs the session checks the token itself before going on.
  ResLogin LogIn(const std::string& id) {
    std::optional<ResLogin> login;
    CallServer(server_routes::kLogin, {id}, [&](const ResLogin& reply) { login = reply; });
    EXPECT_TRUE(PollUntil([&] { return login.has_value(); }));
    return login.value_or(ResLogin{});
  }

  // Declared before server_, because members are initialised in this order and the server's
  // options copy the path.
  std::filesystem::path folder_;
  server::GameServer server_;
  MemoryPreferences prefs_;
  platform::desktop::CurlWebClient web_;
};

TEST_F(LoopbackServerTest, LogsInChangesTheProfileAndReadsThePostBack) {
  LogCapture log;
  // Has to come before the profile change and the post, which both take their session token from
  // this static record. `me` refers to the record itself, so it also shows later changes.
  PlayerServerData::m_ResLogin = LogIn("0");
  const ResLogin& me = PlayerServerData::m_ResLogin;
  ASSERT_FALSE(me.session_token.empty());
  ASSERT_FALSE(me.user_id.empty());

  PlayerServerData::ChangeNameLevelIcon("Tester", 7, "head_1011");
  ASSERT_TRUE(PollUntil([&] { return PlayerServerData::m_NameLevelIcon.level == 7; }));
  EXPECT_EQ(Storage::GetPlayerInfoData().playIconID, 1011);

  // The constructor fills in the session token, so only the tweet is set here.
  SendParam post;
  post.tweet.text = "first look";
  post.tweet.img.imageBg = "bg_city";
  post.tweet.img.ornlist.push_back(OrnList{"star", "1,2,0", "0,0,0", "1,1,1", 1, true});
  bool published = false;
  CallServer(server_routes::kPublish, post, [&](const NoReply&) { published = true; });
  ASSERT_TRUE(PollUntil([&] { return published; }));

  std::optional<GetNewUserData> feed;
  CallServer(server_routes::kFeedLatest, {me.session_token},
             [&](const GetNewUserData& reply) { feed = reply; });
  ASSERT_TRUE(PollUntil([&] { return feed.has_value(); }));
  // Looked up by author, so the check does not depend on where the post stands in the feed.
  auto mine = std::find_if(feed->tweets.begin(), feed->tweets.end(),
                           [&](const PlayerSendData& p) { return p.user_id == me.user_id; });
  ASSERT_NE(mine, feed->tweets.end());
  EXPECT_EQ(mine->text, "first look");
  // The post carried only a text and a look. The name comes from the profile change above, so this
  // also proves that the change reached the server.
  EXPECT_EQ(mine->name, "Tester");
  EXPECT_EQ(mine->img.imageBg, "bg_city");
  ASSERT_EQ(mine->img.ornlist.size(), 1u);
  EXPECT_EQ(mine->img.ornlist[0].m_IconName, "star");

  EXPECT_EQ(log.All().find(me.session_token), std::string::npos);
}

TEST_F(LoopbackServerTest, ARequestWithABadTokenReachesTheFailureCallback) {
  LogIn("0");
  std::optional<ServerFailure> failure;
  // FAIL() returns from the lambda alone: a wrong success is recorded, and the test then still
  // waits for the failure callback.
  CallServer(
      server_routes::kFeedLatest, {"not-a-token"}, [](const GetNewUserData&) { FAIL(); },
      [&](const ServerFailure& failed) { failure = failed; });
  ASSERT_TRUE(PollUntil([&] { return failure.has_value(); }));
  EXPECT_GE(failure->status, 400);
}

TEST_F(LoopbackServerTest, ARequestThatHangsTimesOutIntoTheFailureCallback) {
  // A second Begin() replaces the fixture's settings with a 50 ms limit, well inside the ten
  // seconds of PollUntil.
  HttpServerManager::Begin(web_, ServerSettings{server_.BaseUrl(), std::chrono::milliseconds(50)});
  web_.SetMode(platform::desktop::NetMode::kHang);
  std::optional<ServerFailure> failure;
  CallServer(
      server_routes::kLogin, {"0"}, [](const ResLogin&) { FAIL(); },
      [&](const ServerFailure& failed) { failure = failed; });
  ASSERT_TRUE(PollUntil([&] { return failure.has_value(); }));
  // No HTTP answer arrived, so the status is 0, unlike the refused token above, which gives 400 or
  // more.
  EXPECT_EQ(failure->status, 0);
  EXPECT_EQ(failure->reason, "timed out");
}

TEST_F(LoopbackServerTest, ANewPlayerIsTheSamePlayerOnTheNextLogin) {
  ResLogin first = LogIn("0");
  // The first login sends "0" and gets a user id back; sending that id again must find the same
  // player but open a new session.
  ResLogin again = LogIn(first.user_id);
  EXPECT_EQ(again.user_id, first.user_id);
  EXPECT_NE(again.session_token, first.session_token);
}

}  // namespace
}  // namespace hemline::game::testing
