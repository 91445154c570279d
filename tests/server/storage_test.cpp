// What survives a restart, and the sample content.

#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "platform/testing/child_process.h"
#include "platform/testing/temp_folder.h"
#include "server/store.h"
#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Each kind of record is made through one server and read back through the next, using the tokens
// handed out before the restart.
TEST_F(ServerTest, ARestartKeepsAccountsTokensPostsAndTheirCounts) {
  auto author = Login();
  auto fan = Login();
  auto post = PublishText(author, "still here?");
  Post("tweets/like", {{"session_token", fan.token}, {"tweet_id", post}});
  Post("user/follow", {{"session_token", fan.token}, {"user_id", author.id}});
  Post("tweets/comment/publish", {{"session_token", fan.token},
                                  {"tweet_id", post},
                                  {"comment", {{"text", "yes"}, {"reply_name", ""}}}});

  // Stops the running server before starting another on the same folder, so what follows can come
  // only from disk.
  StartServer();

  auto posts = Latest(fan);  // the old token still works
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["text"], "still here?");
  EXPECT_EQ(posts[0]["like_num"], 1);
  EXPECT_EQ(posts[0]["is_like"], true);
  EXPECT_EQ(posts[0]["is_followed"], true);
  EXPECT_EQ(posts[0]["comments"].size(), 1u);
  EXPECT_EQ(Profile(fan, author.id)["followers_num"], 1);
  EXPECT_EQ(Post("user/login", {{"user_id", author.id}}).data()["name"], author.name);
}

// On a disk already full, the file beside the database that a shared open needs cannot be made:
// the store still opens and reads what it holds, and writes again once there is room.
TEST(StoreOnAFullDisk, OpensAndReadsAndWritesOnceThereIsRoom) {
  platform::testing::TempFolder folder;
  const auto database = folder.path() / "server.db";
  // The temporary Store is destroyed at the end of this statement, which closes the database. The
  // next assertion checks that no -shm file is left; with one in place, the later open would have
  // nothing to create.
  Store(database).CreateAccount("100001", "Ada");
  ASSERT_FALSE(std::filesystem::exists(database.string() + "-shm"));
  // The size limit and the signal setting apply to a whole process, so they are changed in a child
  // and cannot disturb other tests. The child reports its outcome through the returned number.
  const int result = platform::testing::RunInChild([&] {
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it makes
    // the write fail with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    // Only the soft limit is lowered. The hard limit stays, so the original value can be put back
    // without privileges.
    limit.rlim_cur = 16 * 1024;  // less than the index of the log takes
    setrlimit(RLIMIT_FSIZE, &limit);
    Store store(database);
    const auto ada = store.FindAccount("100001");
    if (!ada || ada->name != "Ada") return 1;
    setrlimit(RLIMIT_FSIZE, &original);
    // Uses the store that was opened under the limit, so the same object has to go from reading to
    // writing.
    store.CreateAccount("100002", "Mila");
    return 0;
  });
  ASSERT_EQ(result, 0);
  // Opened afresh in the parent, which shows that the child's write reached the file.
  const auto mila = Store(database).FindAccount("100002");
  ASSERT_TRUE(mila);
  EXPECT_EQ(mila->name, "Mila");
}

TEST_F(ServerTest, SamplesAreSeededOnceWithTheirLooksLikesAndComments) {
  const auto seed = SourcePath("tests/server/data/samples.json");
  StartServer(seed);
  StartServer(seed);  // a second start with samples adds nothing

  auto visitor = Login();
  auto posts = Latest(visitor);
  // Two starts with the same samples still give three posts, not six. The values below repeat
  // samples.json and must change along with it; index 0 is the newest post and index 2 the oldest.
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0]["text"], "Which colour next?");
  EXPECT_EQ(posts[0]["timestamp_since"], 30);
  EXPECT_EQ(posts[2]["name"], "Mila Rose");
  EXPECT_EQ(posts[2]["level"], 7);
  EXPECT_EQ(posts[2]["avatar"], "head_1003");
  EXPECT_EQ(posts[2]["like_num"], 2);
  EXPECT_EQ(posts[2]["img"]["imageBg"], "bg_beach");
  ASSERT_EQ(posts[2]["comments"].size(), 2u);
  EXPECT_EQ(posts[2]["comments"][1]["reply_name"], "Juno Vale");
  EXPECT_EQ(posts[1]["img"]["ornmodellist"][1]["m_scale"], "-1,1,1");

  auto mila = Profile(visitor, "91000001");
  EXPECT_EQ(mila["followers_num"], 2);
  EXPECT_EQ(mila["likes_num"], 2);
}

TEST_F(ServerTest, AMalformedSeedIsReportedAndSeedsNothing) {
  auto seed = data_dir_ / "bad-seed.json";
  // The player's entry is valid and the post's text is a number instead of a string. If accounts
  // were kept before the posts were checked, 91000001 would exist afterwards, and the 404 at the
  // end rules that out.
  std::ofstream(seed) << R"({"stylists": [{"user_id": "91000001", "name": "Mila", "avatar": "0",
      "level": 1}], "posts": [{"user_id": "91000001", "text": 7, "minutes_ago": 1}]})";
  EXPECT_THROW(StartServer(seed), std::runtime_error);
  EXPECT_THROW(StartServer(data_dir_ / "missing.json"), std::runtime_error);
  StartServer();
  auto visitor = Login();
  EXPECT_TRUE(Latest(visitor).empty());
  EXPECT_EQ(Post("user/info", {{"user_id", "91000001"}, {"session_token", visitor.token}}).status,
            404);
}

}  // namespace
}  // namespace hemline::server::testing
