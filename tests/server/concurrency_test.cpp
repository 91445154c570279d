// Many players at once: the game and a shared server answer requests on several threads.

#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Sends logins, likes and comments from many threads at once and expects the same result as if
// they had come one after another. All threads are joined before anything is read back, so every
// request has been answered by then.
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

TEST_F(ServerTest, SimultaneousLoginsOfANewIdMakeOneAccount) {
  constexpr int kLogins = 8;
  std::vector<std::thread> logins;
  // Sized beforehand, so each thread fills its own element and no lock is needed.
  std::vector<Player> players(kLogins);
  for (int i = 0; i < kLogins; ++i) logins.emplace_back([&, i] { players[i] = Login("31415926"); });
  for (auto& login : logins) login.join();
  for (const auto& player : players) {
    EXPECT_EQ(player.id, "31415926");
    // Equal ids alone would not show a second account; a differing name would.
    EXPECT_EQ(player.name, players[0].name) << "the id was given two accounts";
  }
}

}  // namespace
}  // namespace hemline::server::testing
