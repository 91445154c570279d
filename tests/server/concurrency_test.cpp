// Many players at once: the game and a shared server answer requests on several threads.

#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

TEST_F(ServerTest, SimultaneousLoginsLikesAndCommentsAreAllCounted) {
  auto author = Login();
  auto post = PublishText(author, "busy post");
  constexpr int kPlayers = 12;
  std::vector<std::thread> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.emplace_back([&] {
      auto player = Login();
      for (int like = 0; like < 2; ++like)
        Post("tweets/like", {{"session_token", player.token}, {"tweet_id", post}});
      Post("tweets/comment/publish", {{"session_token", player.token},
                                      {"tweet_id", post},
                                      {"comment", {{"text", "wow"}, {"reply_name", ""}}}});
    });
  }
  for (auto& player : players) player.join();
  auto posts = Latest(author);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["like_num"], kPlayers);
  EXPECT_EQ(posts[0]["comments"].size(), static_cast<std::size_t>(kPlayers));
}

}  // namespace
}  // namespace hemline::server::testing
