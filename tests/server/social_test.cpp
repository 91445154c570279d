// Posts, likes, follows, comments and the feeds, as two or three players see them.

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Takes ordered_json because Reply::body has its members sorted by name, which would hide the
// order they were sent in.
std::vector<std::string> MemberNames(const nlohmann::ordered_json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  return names;
}

// Fills each member that the look carries, including a nested model with lists of its own, so that
// a dropped or renamed member shows up as a difference. The fractions 0.75 and -42.5 are exact in
// binary, so comparing them after a round trip involves no rounding.
json LookWithModel() {
  // Brace depth decides the JSON type here: a list of name and value pairs becomes an object, and
  // one more pair of braces around it makes an array holding that object. Dropping a pair around
  // the single entry of ornmodellist or ornlist would turn the array into a plain object.
  return {{"imagelist", {"hair_1", "dress_2"}},
          {"objnamelist", {"Hair", "Dress"}},
          {"objboollist", {true, false}},
          {"ornmodellist",
           {{{"m_pos", "1,2,0"},
             {"m_rot", "0,0,15"},
             {"m_scale", "-1,1,1"},
             {"index", 1},
             {"isIndex", true},
             {"imagelist", {"hair_3"}},
             {"objnamelist", {"Hair"}},
             {"objboollist", {true}}}}},
          {"imageBg", "bg_park"},
          {"imageScreenW", 1080.0},
          {"imageScreenY", 0.75},
          {"imagePosY", -42.5},
          {"ornlist",
           {{{"m_IconName", "star"},
             {"m_pos", "0,0,0"},
             {"m_rot", "0,0,0"},
             {"m_scale", "1,1,1"},
             {"index", 0},
             {"isIndex", false}}}}};
}

TEST_F(ServerTest, PublishedLookComesBackWholeInTheGamesFieldOrder) {
  auto author = Login();
  // A second player reads the post, so what comes back is what others see and not just an echo to
  // its author.
  auto reader = Login();
  auto look = LookWithModel();
  ASSERT_EQ(Post("tweets/publish", {{"session_token", author.token},
                                    {"tweet", {{"text", "Park day"}, {"img", look}}}})
                .status,
            200);
  auto reply = Post("tweets/latest", {{"session_token", reader.token}});
  // Parsed from the raw text, since reply.data() no longer knows the order in which the members
  // were sent.
  auto post = nlohmann::ordered_json::parse(reply.raw)["data"]["tweets"][0];
  EXPECT_EQ(MemberNames(post),
            (std::vector<std::string>{"tweet_id", "user_id", "name", "avatar", "level", "text",
                                      "is_followed", "img", "like_num", "is_like",
                                      "timestamp_since", "comments"}));
  EXPECT_EQ(MemberNames(post["img"]),
            (std::vector<std::string>{"imagelist", "objnamelist", "objboollist", "ornmodellist",
                                      "imageBg", "imageScreenW", "imageScreenY", "imagePosY",
                                      "ornlist"}));
  // Going through plain json drops the member order, which was checked just above, and leaves a
  // comparison of values at every depth.
  EXPECT_EQ(json::parse(post["img"].dump()), look);
  EXPECT_EQ(post["user_id"], author.id);
  EXPECT_EQ(post["name"], author.name);
  EXPECT_EQ(post["text"], "Park day");
  // Zero because the post is read back right after it was published.
  EXPECT_EQ(post["timestamp_since"], 0);
}

TEST_F(ServerTest, OnlyTheAuthorDeletesAPost) {
  auto author = Login();
  auto other = Login();
  auto post = PublishText(author, "mine");
  // A stranger gets 403 while the post exists, and the post must survive the attempt. Once the
  // author has deleted it, the same request from the author gets 404, and so does asking for its
  // comments.
  auto refused = Post("tweets/delete", {{"session_token", other.token}, {"tweet_id", post}});
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(Latest(other).size(), 1u);

  EXPECT_EQ(Post("tweets/delete", {{"session_token", author.token}, {"tweet_id", post}}).status,
            200);
  EXPECT_TRUE(Latest(other).empty());
  EXPECT_EQ(Post("tweets/delete", {{"session_token", author.token}, {"tweet_id", post}}).status,
            404);
  EXPECT_EQ(
      Post("tweets/comment/get", {{"session_token", author.token}, {"tweet_id", post}}).status,
      404);
}

TEST_F(ServerTest, ALikeCountsOncePerPlayer) {
  auto author = Login();
  auto fan = Login();
  auto post = PublishText(author, "like me");
  // A repeated like still answers 200 but changes nothing, unlike a repeated follow, which undoes
  // the first.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Post("tweets/like", {{"session_token", fan.token}, {"tweet_id", post}}).status, 200);
  EXPECT_EQ(Latest(fan)[0]["like_num"], 1);
  EXPECT_EQ(Latest(fan)[0]["is_like"], true);
  // is_like depends on who asks: the same post is liked for the fan and not for its author.
  EXPECT_EQ(Latest(author)[0]["is_like"], false);

  Post("tweets/like", {{"session_token", author.token}, {"tweet_id", post}});
  EXPECT_EQ(Latest(fan)[0]["like_num"], 2);
  // Counts likes received, not given: the author gave only one, yet the profile shows 2, the fan's
  // and the author's own.
  EXPECT_EQ(Profile(fan, author.id)["likes_num"], 2);
}

TEST_F(ServerTest, FollowTogglesAndCountsFollowWhatHappened) {
  auto star = Login();
  auto fan = Login();
  PublishText(star, "hello followers");
  // Sends the very same request each time, so the effect of a call depends only on whether the fan
  // follows the star at that moment.
  auto follow = [&] {
    return Post("user/follow", {{"session_token", fan.token}, {"user_id", star.id}});
  };

  auto followed = follow();
  ASSERT_EQ(followed.status, 200);
  EXPECT_EQ(followed.data(), (json{{"follow_success", true}}));
  auto profile = Profile(fan, star.id);
  EXPECT_EQ(profile["followers_num"], 1);
  EXPECT_EQ(profile["is_followed"], true);
  // One follow has to show on both sides, as a follower of the star and as a followed player of
  // the fan.
  EXPECT_EQ(Profile(fan, fan.id)["following_num"], 1);

  // Both lists answer in the "followers" member.
  auto followers = Post("user/followers", {{"session_token", star.token}, {"user_id", star.id}});
  ASSERT_EQ(followers.data()["followers"].size(), 1u);
  EXPECT_EQ(MemberNames(nlohmann::ordered_json::parse(followers.raw)["data"]["followers"][0]),
            (std::vector<std::string>{"user_id", "name", "avatar", "level", "is_followed"}));
  EXPECT_EQ(followers.data()["followers"][0]["user_id"], fan.id);
  // is_followed is judged from the player whose token is sent, not from the one whose list is
  // asked for. Here the star looks at the fan; in the list below the fan looks at the star, and
  // the value is true.
  EXPECT_EQ(followers.data()["followers"][0]["is_followed"], false);  // star does not follow back
  auto following = Post("user/following", {{"session_token", fan.token}, {"user_id", fan.id}});
  ASSERT_EQ(following.data()["followers"].size(), 1u);
  EXPECT_EQ(following.data()["followers"][0]["user_id"], star.id);
  EXPECT_EQ(following.data()["followers"][0]["is_followed"], true);

  // Holds the post published before the follow began, so the feed goes by whom the fan follows
  // now.
  auto feed = Post("tweets/following", {{"session_token", fan.token}}).data()["tweets"];
  ASSERT_EQ(feed.size(), 1u);
  EXPECT_EQ(feed[0]["is_followed"], true);

  // The second call ends the follow, and follow_success false reports that state. Both counts
  // return to 0 and the star's post leaves the feed.
  EXPECT_EQ(follow().data(), (json{{"follow_success", false}}));
  EXPECT_EQ(Profile(fan, star.id)["followers_num"], 0);
  EXPECT_EQ(Profile(fan, fan.id)["following_num"], 0);
  EXPECT_TRUE(Post("tweets/following", {{"session_token", fan.token}}).data()["tweets"].empty());

  // Following oneself is a bad request, 400, while a well-formed id without an account is 404.
  EXPECT_EQ(Post("user/follow", {{"session_token", fan.token}, {"user_id", fan.id}}).status, 400);
  EXPECT_EQ(Post("user/follow", {{"session_token", fan.token}, {"user_id", "55555555"}}).status,
            404);
}

TEST_F(ServerTest, CommentsAndRepliesAreListedOldestFirstWithTheirAuthor) {
  auto author = Login();
  auto guest = Login();
  auto post = PublishText(author, "thoughts?");
  // reply_name is the name of the player being answered, and is empty for a comment that answers
  // nobody. post is captured by reference, so each comment goes to the same post.
  auto comment = [&](const Player& who, const std::string& text, const std::string& reply_name) {
    return Post("tweets/comment/publish",
                {{"session_token", who.token},
                 {"tweet_id", post},
                 {"comment", {{"text", text}, {"reply_name", reply_name}}}});
  };
  ASSERT_EQ(comment(guest, "lovely", "").status, 200);
  ASSERT_EQ(comment(author, "thanks", guest.name).status, 200);

  // This path answers with a single post under "tweet", where the feeds answer with a list under
  // "tweets".
  auto reply = Post("tweets/comment/get", {{"session_token", guest.token}, {"tweet_id", post}});
  auto tweet = nlohmann::ordered_json::parse(reply.raw)["data"]["tweet"];
  EXPECT_EQ(tweet["user_id"], author.id);
  // Asserted before indexing, as the lines below read both comments.
  ASSERT_EQ(tweet["comments"].size(), 2u);
  EXPECT_EQ(MemberNames(tweet["comments"][0]),
            (std::vector<std::string>{"comment_id", "user_id", "name", "text", "avatar",
                                      "reply_name", "timestamp_since"}));
  EXPECT_EQ(tweet["comments"][0]["text"], "lovely");
  EXPECT_EQ(tweet["comments"][0]["reply_name"], "");
  EXPECT_EQ(tweet["comments"][1]["user_id"], author.id);
  EXPECT_EQ(tweet["comments"][1]["reply_name"], guest.name);

  // The feed carries the comments too, in the same oldest-first order as the single post.
  auto in_feed = Latest(guest)[0]["comments"];
  ASSERT_EQ(in_feed.size(), 2u);
  EXPECT_EQ(in_feed[1]["text"], "thanks");
}

TEST_F(ServerTest, FeedsAreBoundedAndOrdered) {
  auto author = Login();
  auto fan = Login();
  constexpr int kPosts = 25;
  // Posts run from "post 0" to "post 24". The feed stops at 20, newest first, so its last entry is
  // 24 - 19 = 5, and "post 0" to "post 4" are left out.
  for (int i = 0; i < kPosts; ++i) PublishText(author, "post " + std::to_string(i));
  auto latest = Latest(fan);
  ASSERT_EQ(latest.size(), 20u);
  EXPECT_EQ(latest[0]["text"], "post 24");
  EXPECT_EQ(latest[19]["text"], "post 5");

  // Entry 10 is "post 14", from the middle of the feed, so neither newest-first nor oldest-first
  // order could put it at the head by accident.
  auto liked = latest[10]["tweet_id"];
  Post("tweets/like", {{"session_token", fan.token}, {"tweet_id", liked}});
  auto recommended = Post("tweets/recommend", {{"session_token", fan.token}}).data()["tweets"];
  ASSERT_FALSE(recommended.empty());
  EXPECT_EQ(recommended[0]["tweet_id"], liked) << "the most liked post leads the recommendations";

  // A profile lists the newest posts oldest first, so the game's reversed rows put the newest on
  // top.
  auto posts = Profile(fan, author.id)["tweets"];
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(posts.back()["text"], "post 24");
}

TEST_F(ServerTest, ProfileCarriesNameAvatarCountsAndLevelOnPosts) {
  auto player = Login();
  // The change is made before the post is published, so both the profile and the post are expected
  // to show the new values.
  Post("user/info_change",
       {{"session_token", player.token}, {"name", "Mae"}, {"level", 9}, {"avatar", "head_1010"}});
  PublishText(player, "level nine");
  auto profile = nlohmann::ordered_json::parse(
      Post("user/info", {{"user_id", player.id}, {"session_token", player.token}}).raw)["data"];
  // The profile has no level of its own in this list; the level is found on its posts, which is
  // why the check below reads it from there.
  EXPECT_EQ(MemberNames(profile),
            (std::vector<std::string>{"name", "avatar", "user_id", "followers_num", "following_num",
                                      "likes_num", "is_followed", "tweets"}));
  EXPECT_EQ(profile["name"], "Mae");
  EXPECT_EQ(profile["avatar"], "head_1010");
  EXPECT_EQ(profile["tweets"][0]["level"], 9);
  EXPECT_EQ(Post("user/info", {{"user_id", "44444444"}, {"session_token", player.token}}).status,
            404);
}

TEST_F(ServerTest, SearchFindsByIdOrNameAndTakesWildcardsLiterally) {
  auto seeker = Login();
  auto mae = Login();
  Post("user/info_change",
       {{"session_token", mae.token}, {"name", "Mae 100%"}, {"level", 1}, {"avatar", "0"}});
  // Sends the same text as id and as name, so one search covers both; a search that finds nothing
  // still answers 200 with an empty list.
  auto find = [&](const std::string& text) {
    auto reply =
        Post("user/find", {{"session_token", seeker.token}, {"user_id", text}, {"name", text}});
    EXPECT_EQ(reply.status, 200);
    return reply.data()["user_infos"];
  };
  EXPECT_EQ(find(mae.id).at(0)["user_id"], mae.id);
  auto raw =
      Post("user/find", {{"session_token", seeker.token}, {"user_id", mae.id}, {"name", mae.id}})
          .raw;
  EXPECT_EQ(MemberNames(nlohmann::ordered_json::parse(raw)["data"]["user_infos"][0]),
            (std::vector<std::string>{"name", "user_id", "avatar", "level", "is_followed"}));
  // Lower case finds "Mae 100%", so letter case does not matter in a name search.
  EXPECT_EQ(find("mae").at(0)["name"], "Mae 100%");
  // The text is matched literally: "0%" occurs at the end of "Mae 100%". With their SQL LIKE
  // meaning, "%" would also match the seeker, and "_" would match any name that has a character in
  // it.
  EXPECT_EQ(find("0%").size(), 1u);
  EXPECT_TRUE(find("%").size() == 1u) << "% matched more than the one name that holds it";
  EXPECT_TRUE(find("_").empty());
  // Empty text is contained in every name, so without a rule of its own it would list everybody.
  EXPECT_TRUE(find("").empty());
}

TEST_F(ServerTest, RecommendedPeopleLeaveOutTheViewerAndWhomTheyFollow) {
  auto viewer = Login();
  auto followed = Login();
  auto stranger = Login();
  Post("user/follow", {{"session_token", viewer.token}, {"user_id", followed.id}});
  auto people =
      Post("user/recommend", {{"session_token", viewer.token}, {"user_id", viewer.id}}).data();
  // Three accounts exist; without the viewer and the one they follow, exactly one is left. The
  // count relies on the fresh data folder that each test gets.
  ASSERT_EQ(people["recommend"].size(), 1u);
  EXPECT_EQ(people["recommend"][0]["user_id"], stranger.id);
  EXPECT_EQ(people["recommend"][0]["is_followed"], false);
}

TEST_F(ServerTest, AReportIsAcceptedForAKnownPostOnly) {
  auto author = Login();
  auto critic = Login();
  auto post = PublishText(author, "questionable");
  json report = {
      {"session_token", critic.token}, {"tweet_id", post}, {"reason", "spam"}, {"desc", "buy now"}};
  EXPECT_EQ(Post("tweets/report", report).status, 200);
  // Only the post id changes between the two reports, so the 404 can come from nothing else.
  report["tweet_id"] = "999";
  EXPECT_EQ(Post("tweets/report", report).status, 404);
}

}  // namespace
}  // namespace hemline::server::testing
