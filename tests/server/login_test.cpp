// Logging in: new players, returning players, players from another server, and tokens.

#include <fstream>
#include <iterator>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Works only on ordered_json, which keeps members as they were parsed. Plain json sorts them by
// name, so callers parse the raw reply again instead of using Reply::body.
std::vector<std::string> MemberNames(const nlohmann::ordered_json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  return names;
}

TEST_F(ServerTest, NewPlayerGetsRandomIdPleasantNameAndNoAvatar) {
  // The id "0" asks for a new account; the assertion further down makes sure it is not handed back
  // as the player's own id.
  auto reply = Post("user/login", {{"user_id", "0"}});
  ASSERT_EQ(reply.status, 200);
  auto envelope = nlohmann::ordered_json::parse(reply.raw);
  EXPECT_EQ(MemberNames(envelope), (std::vector<std::string>{"code", "msg", "data"}));
  EXPECT_EQ(
      MemberNames(envelope["data"]),
      (std::vector<std::string>{"session_token", "name", "user_id", "avatar", "level", "tweets"}));
  const auto& data = reply.data();
  EXPECT_EQ(data["user_id"].get<std::string>().size(), 8u);
  EXPECT_NE(data["user_id"], "0");
  EXPECT_NE(data["name"].get<std::string>().find(' '), std::string::npos);
  EXPECT_EQ(data["avatar"], "0");
  EXPECT_EQ(data["level"], 1);

  auto other = Login();
  EXPECT_NE(other.id, data["user_id"]) << "two new players share an id";
}

TEST_F(ServerTest, KnownIdLogsBackIntoTheSameAccount) {
  auto first = Login();
  auto change = Post(
      "user/info_change",
      {{"session_token", first.token}, {"name", "Ada"}, {"level", 5}, {"avatar", "head_1005"}});
  ASSERT_EQ(change.status, 200);
  auto again = Post("user/login", {{"user_id", first.id}}).data();
  EXPECT_EQ(again["user_id"], first.id);
  EXPECT_EQ(again["name"], "Ada");
  EXPECT_EQ(again["level"], 5);
  EXPECT_EQ(again["avatar"], "head_1005");
}

TEST_F(ServerTest, UnknownWellFormedIdGetsAnAccountUnderThatId) {
  // Nobody has logged in with this id before, since each test starts on a fresh data folder.
  auto player = Login("123456");
  EXPECT_EQ(player.id, "123456");
  EXPECT_FALSE(player.name.empty());
  EXPECT_EQ(Profile(player, "123456")["user_id"], "123456");
}

TEST_F(ServerTest, MalformedIdsAreRefused) {
  // In turn: empty, too short, letters mixed in, a leading zero, seventeen digits, and path
  // characters. The six digits of the test above are accepted, so it is the form that is refused
  // here, not the lack of an account.
  for (const char* id : {"", "12", "abc123", "0123456", "12345678901234567", "1/../2"}) {
    auto reply = Post("user/login", {{"user_id", id}});
    EXPECT_EQ(reply.status, 400) << id;
  }
}

TEST_F(ServerTest, SecondLoginKeepsTheFirstTokenValid) {
  auto first = Login();
  auto second = Login(first.id);
  EXPECT_NE(first.token, second.token);
  for (const auto& token : {first.token, second.token}) {
    auto reply = Post("tweets/latest", {{"session_token", token}});
    EXPECT_EQ(reply.status, 200);
  }
  // Each account keeps its newest tokens; only long-superseded ones lapse.
  std::vector<std::string> tokens;
  // With the two logins above this makes 22 tokens for one account. tokens[20 - 16] is tokens[4],
  // the sixteenth newest, and must still work; first.token is the twenty-second newest and must
  // have lapsed. The test therefore holds for a limit from 16 to 21 tokens, and a change to either
  // number has to keep that in mind.
  for (int i = 0; i < 20; ++i) tokens.push_back(Login(first.id).token);
  auto works = [&](const std::string& token) {
    return Post("tweets/latest", {{"session_token", token}}).status == 200;
  };
  EXPECT_TRUE(works(tokens.back()));
  EXPECT_TRUE(works(tokens[tokens.size() - 16]));
  EXPECT_FALSE(works(first.token));
}

TEST_F(ServerTest, TokensAreStoredOnlyAsHashes) {
  auto player = Login();
  // The search below reads raw bytes from disk, so the server must have let go of its files first.
  // Finding the player's id shows that the right bytes were read; without that check an empty
  // folder would pass as well.
  StopServer();  // flush the database file
  std::string stored;
  for (const auto& entry : std::filesystem::directory_iterator(data_dir_)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    stored.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(stored.find(player.id), std::string::npos) << "the account was not stored at all";
  EXPECT_EQ(stored.find(player.token), std::string::npos);
}

// Every path but login refuses a missing, empty, mistyped or unknown token.
TEST_F(ServerTest, EveryPathButLoginChecksTheToken) {
  const char* paths[] = {
      "user/info",        "user/info_change", "user/follow",        "user/following",
      "user/followers",   "user/recommend",   "user/find",          "tweets/following",
      "tweets/recommend", "tweets/latest",    "tweets/publish",     "tweets/like",
      "tweets/delete",    "tweets/report",    "tweets/comment/get", "tweets/comment/publish"};
  auto player = Login();
  // nullptr stands for a missing token, as the loop then leaves the member out. The last entry is
  // a well-formed string that no login gave out. Sixteen paths with five tokens make 80 requests.
  const json tokens[] = {nullptr, "", 42, "not-a-token", std::string(64, 'a')};
  for (const char* path : paths) {
    for (const auto& token : tokens) {
      // The body is incomplete for several paths, and no post has been published, so tweet "1"
      // names nothing. A path that looked at the rest of the request before the token would answer
      // with something other than 401.
      json body = {{"user_id", player.id}, {"tweet_id", "1"}};
      if (!token.is_null()) body["session_token"] = token;
      auto reply = Post(path, body);
      EXPECT_EQ(reply.status, 401) << path << " with " << token.dump();
      EXPECT_FALSE(reply.body.at("msg").get<std::string>().empty());
    }
  }
}

}  // namespace
}  // namespace hemline::server::testing
