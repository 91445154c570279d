// The server client over a scripted network: what it sends, what it hands back, what it logs.

#include "game/app/net/http_server_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/app/net/reply_text.h"
#include "game/app/net/server_call.h"
#include "game/net/log_capture.h"
#include "game/net/net_fixture.h"

namespace hemline::game::testing {
namespace {

// Runs requests through HttpServerManager against replies scripted beforehand, and records which
// callback ran and with what. A test scripts the reply, makes the call and then runs Deliver,
// which lets the callbacks fire. The first tests use ConnectServer and its raw payload text
// through Post; the later ones also use CallServer, which turns the payload into a typed reply. In
// an Outcome, the member left empty shows that its callback did not run.
struct Outcome {
  std::optional<std::string> payload;
  std::optional<ServerFailure> failure;
};

class HttpServerManagerTest : public NetTest {
 protected:
  Outcome Post(const std::string& path, std::string type = "POST") {
    Outcome outcome;
    client->ConnectServer(R"({"user_id":"0"})", path, std::move(type),
                          [&](const std::string& payload) { outcome.payload = payload; },
                          [&](const ServerFailure& failure) { outcome.failure = failure; });
    // The callbacks hold references to the local outcome, so the reply has to be delivered before
    // this function returns.
    Deliver();
    return outcome;
  }
};

TEST_F(HttpServerManagerTest, PostsJsonToTheBaseAddressWhateverTheType) {
  web.ScriptOk("user/login", R"({"code":0,"msg":"ok","data":{}})");
  // Asks for GET on purpose: the request that goes out must still be a POST.
  Post("user/login", "GET");
  ASSERT_EQ(web.sent().size(), 1u);
  const platform::WebRequest& sent = web.sent()[0];
  EXPECT_EQ(sent.method, platform::HttpMethod::kPost);
  EXPECT_EQ(sent.url, "http://game.test/user/login");
  EXPECT_EQ(sent.body, R"({"user_id":"0"})");
  EXPECT_EQ(sent.timeout, std::chrono::seconds(3));
  ASSERT_EQ(sent.headers.size(), 1u);
  EXPECT_EQ(sent.headers[0],
            (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
}

TEST_F(HttpServerManagerTest, HandsOverTheThirdMemberByPosition) {
  struct Case {
    const char* reply;
    std::optional<std::string> payload;  // none: the failure callback runs
  };
  // Position decides, not the name: in the second case "data" comes first, yet the payload is
  // "third", the value of the third member, kept as JSON text with its quotes. A null third member
  // is handed over as the text null and is no failure. Two members, an array or a reply that isn't
  // JSON give no payload.
  const Case cases[] = {
      {R"({"code":0,"msg":"ok","data":{"a":1}})", R"({"a":1})"},
      {R"({"data":[1,2],"code":0,"x":"third"})", R"("third")"},
      {R"({"a":1,"b":2,"c":null,"d":4})", "null"},
      {R"({"code":0,"msg":"ok"})", std::nullopt},
      {R"([1,2,3])", std::nullopt},
      {"<html>oops</html>", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    web.ScriptOk("user/info", c.reply);
    Outcome outcome = Post("user/info");
    EXPECT_EQ(outcome.payload, c.payload);
    // Together with the line above, this shows that exactly one of the two callbacks ran.
    EXPECT_EQ(outcome.failure.has_value(), !c.payload.has_value());
  }
}

TEST_F(HttpServerManagerTest, AFailedRequestCallsOnlyTheFailureCallback) {
  struct Case {
    platform::WebResponse response;
    int status;
  };
  // An error status fails the call even when the body is a well-formed reply, as with 500. The
  // last two cases have no HTTP answer, which is reported as status 0.
  const Case cases[] = {
      {{500, R"({"code":1,"msg":"bad","data":{}})"}, 500},
      {{404, "not found"}, 404},
      {{0, "", "refused"}, 0},
      {{0, "", "took too long", true}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    web.Script("tweets/like", c.response);
    Outcome outcome = Post("tweets/like");
    EXPECT_FALSE(outcome.payload);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->status, c.status);
  }
  web.SetMode(platform::fakes::ScriptedWebClient::Mode::kFail);
  // Leaves out the failure callback: a failed request must cope with having none to call.
  client->ConnectServer("{}", "tweets/like", "POST", [](const std::string&) { FAIL(); });
  Deliver();
}

// The member's name plain, and spelt with an escape, which the reader takes for the same name.
TEST_F(HttpServerManagerTest, TheTokenNeverReachesTheLog) {
  for (const char* body :
       {R"({"code":0,"msg":"ok","data":{"session_token":"s3cret-t0ken","name":"Ann"}})",
        R"({"code":0,"msg":"ok","data":{"session\u005ftoken":"s3cret-t0ken","name":"Ann"}})"}) {
    SCOPED_TRACE(body);
    LogCapture log;
    web.ScriptOk("user/login", body);
    ResLogin login;
    CallServer(server_routes::kLogin, {"0"}, [&](const ResLogin& reply) { login = reply; });
    Deliver();
    // The caller gets the real token, so the masking applies to the log alone.
    EXPECT_EQ(login.session_token, "s3cret-t0ken");
    EXPECT_TRUE(log.Contains("LoginCode == 200"));
    EXPECT_TRUE(log.Contains("LoginText == "));
    EXPECT_TRUE(log.Contains(std::string(kTokenMask)));
    // Searches for the start of the token, so a token logged only in part is caught too.
    EXPECT_EQ(log.All().find("s3cret"), std::string::npos) << log.All();
  }
}

TEST_F(HttpServerManagerTest, RepliesAfterTheClientIsGoneCallNothing) {
  web.ScriptOk("user/login", R"({"code":0,"msg":"ok","data":{}})");
  bool called = false;
  client->ConnectServer(
      "{}", "user/login", "POST", [&](const std::string&) { called = true; },
      [&](const ServerFailure&) { called = true; });
  // Destruction is deferred, so a frame has to pass before the reply is delivered. The client is
  // then gone, with its request still unanswered.
  engine::Destroy(client->gameObject());
  Frame();
  Deliver();
  EXPECT_FALSE(called);
  EXPECT_EQ(HttpServerManager::Instance(), nullptr);
}

// Both replies carry null. The login needs a ResLogin from the payload and fails, while the like
// expects NoReply, reads nothing from it and succeeds.
TEST_F(HttpServerManagerTest, ATypedCallFailsOnANullPayloadOnlyWhereItReadsOne) {
  web.ScriptOk("user/login", R"({"code":0,"msg":"ok","data":null})");
  web.ScriptOk("tweets/like", R"({"code":0,"msg":"ok","data":null})");
  bool login_failed = false;
  bool liked = false;
  CallServer(
      server_routes::kLogin, {"0"}, [](const ResLogin&) { FAIL(); },
      [&](const ServerFailure&) { login_failed = true; });
  CallServer(server_routes::kLike, {"t", "9"}, [&](const NoReply&) { liked = true; });
  Deliver();
  EXPECT_TRUE(login_failed);
  EXPECT_TRUE(liked);
}

TEST_F(HttpServerManagerTest, ATypedCallFailsOnAnUnreadableReply) {
  // The payload is valid JSON, but "yes" is a string that ResConcern can't take for
  // follow_success.
  web.ScriptOk("user/follow", R"({"code":0,"msg":"ok","data":{"follow_success":"yes"}})");
  bool done = false;
  std::optional<ServerFailure> failure;
  CallServer(
      server_routes::kFollow, ConcernParam{"t", "5"}, [&](const ResConcern&) { done = true; },
      [&](const ServerFailure& failed) { failure = failed; });
  Deliver();
  EXPECT_FALSE(done);
  ASSERT_TRUE(failure);
  // The request itself succeeded, so the failure carries status 200. A caller can't take 200 in a
  // failure to mean that the reply was usable.
  EXPECT_EQ(failure->status, 200);
}

}  // namespace
}  // namespace hemline::game::testing
