// What strangers may send: every refusal is a 4xx with a reason, stores nothing, and the server
// goes on answering.

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Sends a table of faulty requests, checks the status and reason of each reply, then reads the
// data back to see that nothing changed. A real login and one real post come first, so that a
// request which slipped through would leave a trace: a second post, a like, a comment or a new
// name. The statuses follow one pattern: 400 for content of the wrong form, 404 for an id or path
// that names nothing, 413 for a body that is too big. The second test covers the accepted side of
// the text limit.
TEST_F(ServerTest, BadRequestsAreRefusedAndStoreNothing) {
  auto player = Login();
  auto post = PublishText(player, "the only post");
  const std::string token = player.token;
  // One character over the limit of 300.
  const std::string long_text(301, 'x');
  // The same limit with characters of three bytes each: 301 characters, 903 bytes.
  const std::string long_chinese = [] {
    std::string text;
    for (int i = 0; i < 301; ++i) text += "裙";
    return text;
  }();
  // Each name is valid by itself, so only their number can be the reason to refuse.
  json too_many_layers = json::array();
  for (int i = 0; i < 300; ++i) too_many_layers.push_back("layer");

  // The body is text and not a JSON value, so that a case can hold bytes which a JSON library
  // would not write.
  struct Case {
    const char* what;
    const char* path;
    std::string body;
    int status;
  };
  // Adds a valid token, so a refusal is due to the post and not to the login.
  auto publish = [&](const json& tweet) {
    return json{{"session_token", token}, {"tweet", tweet}}.dump();
  };
  // The huge numbers are correct JSON syntax but fit no double, so the parser fails on them in
  // another way than on broken text. Post ids are strings: "1 OR 1=1" has the right type but names
  // no post, hence 404, while the number 1 has the wrong type, hence 400. The oversized body is
  // 307,200 spaces, which is no JSON either, yet its size decides the status.
  const Case cases[] = {
      {"not JSON", "tweets/publish", "{\"session_token\": ", 400},
      {"not an object", "tweets/publish", "[1,2]", 400},
      {"a number too large to read", "user/info", "627e444444444", 400},
      {"a member number too large", "tweets/publish",
       "{\"session_token\":\"" + token + "\",\"tweet\":{\"text\":1e999999}}", 400},
      {"invalid UTF-8", "tweets/publish",
       "{\"session_token\":\"" + token + "\",\"tweet\":{\"text\":\"\xff\xfe\"}}", 400},
      {"tweet not an object", "tweets/publish", publish("hello"), 400},
      {"text a number", "tweets/publish", publish({{"text", 5}}), 400},
      {"text too long", "tweets/publish", publish({{"text", long_text}}), 400},
      {"text too long in characters", "tweets/publish", publish({{"text", long_chinese}}), 400},
      {"empty post", "tweets/publish", publish({{"text", ""}, {"img", json::object()}}), 400},
      {"img a list", "tweets/publish", publish({{"text", "a"}, {"img", json::array()}}), 400},
      {"layer names not strings", "tweets/publish",
       publish({{"text", "a"}, {"img", {{"imagelist", {1, 2}}}}}), 400},
      {"too many layers", "tweets/publish",
       publish({{"text", "a"}, {"img", {{"imagelist", too_many_layers}}}}), 400},
      {"scale not a string", "tweets/publish",
       publish({{"text", "a"}, {"img", {{"ornlist", {{{"m_scale", {1, 1, 1}}}}}}}}), 400},
      {"screen size a string", "tweets/publish",
       publish({{"text", "a"}, {"img", {{"imageScreenY", "big"}}}}), 400},
      {"comment without text", "tweets/comment/publish",
       json{{"session_token", token}, {"tweet_id", post}, {"comment", {{"text", ""}}}}.dump(), 400},
      {"comment too long", "tweets/comment/publish",
       json{{"session_token", token}, {"tweet_id", post}, {"comment", {{"text", long_text}}}}
           .dump(),
       400},
      {"comment on an unknown post", "tweets/comment/publish",
       json{{"session_token", token},
            {"tweet_id", "9999"},
            {"comment", {{"text", "hi"}, {"reply_name", ""}}}}
           .dump(),
       404},
      {"post id not a number", "tweets/like",
       json{{"session_token", token}, {"tweet_id", "1 OR 1=1"}}.dump(), 404},
      {"post id a number", "tweets/like", json{{"session_token", token}, {"tweet_id", 1}}.dump(),
       400},
      {"like an unknown post", "tweets/like",
       json{{"session_token", token}, {"tweet_id", "9999"}}.dump(), 404},
      {"name empty", "user/info_change",
       json{{"session_token", token}, {"name", ""}, {"level", 1}, {"avatar", "0"}}.dump(), 400},
      {"name with a line break", "user/info_change",
       json{{"session_token", token}, {"name", "a\nb"}, {"level", 1}, {"avatar", "0"}}.dump(), 400},
      {"level a string", "user/info_change",
       json{{"session_token", token}, {"name", "Ann"}, {"level", "12"}, {"avatar", "0"}}.dump(),
       400},
      {"avatar a path", "user/info_change",
       json{{"session_token", token}, {"name", "Ann"}, {"level", 1}, {"avatar", "../x"}}.dump(),
       400},
      {"report reason too long", "tweets/report",
       json{{"session_token", token}, {"tweet_id", post}, {"reason", long_text}, {"desc", ""}}
           .dump(),
       400},
      {"profile of nobody", "user/info",
       json{{"user_id", "'; DROP TABLE users; --"}, {"session_token", token}}.dump(), 404},
      {"unknown path", "tweets/everything", json{{"session_token", token}}.dump(), 404},
      {"oversized body", "tweets/publish", std::string(300 * 1024, ' '), 413},
  };
  for (const auto& c : cases) {
    auto reply = PostRaw(c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.what;
    // Stops here because the next line looks up a member, which throws on a body that is not an
    // object.
    ASSERT_TRUE(reply.body.is_object()) << c.what << ": no reason given";
    EXPECT_FALSE(reply.body["msg"].get<std::string>().empty()) << c.what;
  }

  auto posts = Latest(player);
  // Still the one post from the start, so none of the refused ones was stored.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["like_num"], 0);
  EXPECT_TRUE(posts[0]["comments"].empty());
  auto profile = Profile(player, player.id);
  // The refused changes of name or level must not have been applied in part.
  EXPECT_EQ(profile["name"], player.name);
}

TEST_F(ServerTest, TextsAtTheLimitAreKeptWhole) {
  auto player = Login();
  std::string text;
  // 300 characters but 600 bytes, so the text passes only if the limit counts characters.
  for (int i = 0; i < 300; ++i) text += "é";
  PublishText(player, text);
  // Compared whole, as a text cut short at the limit would otherwise go unnoticed.
  EXPECT_EQ(Latest(player)[0]["text"], text);
}

}  // namespace
}  // namespace hemline::server::testing
