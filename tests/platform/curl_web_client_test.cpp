/*
 * Runs the curl web client against a small HTTP server on the loopback address and checks what its
 * callbacks receive and when. Send only starts a request, and answers are handed out by a later
 * Poll on the calling thread. Most tests use lockstep, where one Poll finishes the requests
 * already started, so a single call is enough and the order is fixed. The server counts the
 * requests that reach it, which lets the fault switch test prove that simulated failures stay off
 * the network.
 */
#include "platform/desktop/curl_web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "platform/testing/loopback_server.h"

namespace hemline::platform::desktop {
namespace {

using namespace std::chrono_literals;

// A loopback port that nothing listens on, so connecting to it is refused at once.
int FreePort() {
  // The address is zeroed, so binding asks for port 0 and the system picks a free one. getsockname
  // then reports which port that was, and since listen is never called, a connection to it is
  // refused.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  // The port is stored in network byte order and has to be converted before it can go into a URL.
  return ntohs(address.sin_port);
}

// The length is given because the data contains zero bytes. Without it the string would end at the
// first of them, after four bytes instead of eight.
const std::string kBinary("\x89PNG\0\0\x01\xff", 8);

class CurlWebClientTest : public ::testing::Test {
 protected:
  CurlWebClientTest() {
    auto& routes = server_.routes();
    // The answer joins the content type, one header and the body, so a single comparison shows
    // that all three arrived unchanged.
    routes.Post("/echo", [this](const httplib::Request& in, httplib::Response& out) {
      server_.Count();
      out.set_content(in.get_header_value("Content-Type") + "|" + in.get_header_value("X-Token") +
                          "|" + in.body,
                      "text/plain");
    });
    routes.Get("/bytes", [this](const httplib::Request&, httplib::Response& out) {
      server_.Count();
      out.set_content(kBinary, "image/png");
    });
    routes.Get("/missing", [this](const httplib::Request&, httplib::Response& out) {
      server_.Count();
      out.status = 404;
      out.set_content("no such thing", "text/plain");
    });
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& out) {
      server_.Count();
      // The delay is three times the 100 ms time-out used below, and far longer than the 20 ms
      // that a Poll may take.
      server_.Sleep(300ms);
      out.set_content("late", "text/plain");
    });
    server_.Start();
  }

  // Polls until the callbacks have run or a few seconds have passed.
  void PollUntil(CurlWebClient& client, const std::function<bool()>& done) {
    // The limit only keeps a broken client from hanging the run. Reaching it is not reported here,
    // so callers check their own condition afterwards.
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < until) {
      client.Poll();
      std::this_thread::sleep_for(1ms);
    }
  }

  testing::LoopbackServer server_;
};

TEST_F(CurlWebClientTest, PostsRawJsonWithHeadersAndAnswersOnlyFromALaterPoll) {
  CurlWebClient client({.lockstep = true});
  WebRequest request = WebRequest::PostJson(server_.Url("/echo"), R"({"user_id":"0"})");
  request.headers.emplace_back("X-Token", "t1");
  std::optional<WebResponse> answer;
  client.Send(request, Owner::Forever(), [&](const WebResponse& r) { answer = r; });
  EXPECT_FALSE(answer) << "answered inside Send";
  client.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"(application/json|t1|{"user_id":"0"})");
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(CurlWebClientTest, GetsBytesExactlyAndReportsEveryStatus) {
  CurlWebClient client({.lockstep = true});
  struct Case {
    const char* path;
    int status;
    std::string body;
  };
  // A 404 is an answer like any other: it keeps its status and body and is not turned into status
  // 0, which stands for no answer at all.
  const Case cases[] = {{"/bytes", 200, kBinary}, {"/missing", 404, "no such thing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<WebResponse> answer;
    client.Send(WebRequest::Get(server_.Url(c.path)), Owner::Forever(),
                [&](const WebResponse& r) { answer = r; });
    client.Poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body, c.body);
  }
}

TEST_F(CurlWebClientTest, NoAnswerGivesStatusZeroWithAReason) {
  CurlWebClient client({.lockstep = true});
  // The three requests fail in different ways: a refused connection, a server slower than the
  // time-out, and a URL scheme that is not for the web. Each must give status 0, a reason and an
  // empty body.
  const std::string refused = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  WebRequest slow = WebRequest::Get(server_.Url("/slow"));
  slow.timeout = 100ms;
  std::vector<WebResponse> answers;
  auto keep = [&](const WebResponse& r) { answers.push_back(r); };
  client.Send(WebRequest::Get(refused), Owner::Forever(), keep);
  client.Send(slow, Owner::Forever(), keep);
  client.Send(WebRequest::Get("file:///etc/passwd"), Owner::Forever(), keep);
  client.Poll();
  ASSERT_EQ(answers.size(), 3u);
  for (const WebResponse& answer : answers) {
    EXPECT_EQ(answer.status, 0) << answer.error;
    EXPECT_FALSE(answer.error.empty());
    EXPECT_TRUE(answer.body.empty());
  }
  // Lockstep answers in starting order, so index 0 is the refused connection and index 1 the slow
  // server. Only the second may be marked as timed out.
  EXPECT_FALSE(answers[0].timed_out) << answers[0].error;
  EXPECT_TRUE(answers[1].timed_out);
}

TEST_F(CurlWebClientTest, PollNeverWaitsForASlowServer) {
  // Lockstep is left off here, because it makes Poll wait for its requests, and this test is about
  // a Poll that returns at once.
  CurlWebClient client;
  bool answered = false;
  client.Send(WebRequest::Get(server_.Url("/slow")), Owner::Forever(),
              [&](const WebResponse& r) { answered = r.body == "late"; });
  auto longest = 0us;
  // The condition polls the client itself so that it can time each of those calls and keep the
  // longest.
  PollUntil(client, [&] {
    const auto start = std::chrono::steady_clock::now();
    client.Poll();
    longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - start));
    return answered;
  });
  EXPECT_TRUE(answered);
  EXPECT_LT(longest, 20ms);
}

TEST_F(CurlWebClientTest, LockstepAnswersEveryRequestOnTheNextPollInStartingOrder) {
  CurlWebClient client({.lockstep = true});
  std::vector<std::string> order;
  client.Send(WebRequest::Get(server_.Url("/slow")), Owner::Forever(),
              [&](const WebResponse&) { order.push_back("slow"); });
  // The server finishes this request well before the slow one, so getting "slow" first shows that
  // answers follow the order of Send and not of arrival.
  client.Send(WebRequest::Get(server_.Url("/bytes")), Owner::Forever(),
              [&](const WebResponse&) { order.push_back("fast"); });
  client.Poll();
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
}

TEST_F(CurlWebClientTest, CallbacksNeverRunForAGoneOwnerOrACancelledRequest) {
  CurlWebClient client({.lockstep = true});
  int calls = 0;
  auto count = [&](const WebResponse&) { ++calls; };
  auto gone = std::make_shared<int>(0);
  client.Send(WebRequest::Get(server_.Url("/bytes")), Owner(gone), count);
  gone.reset();
  const RequestId cancelled =
      client.Send(WebRequest::Get(server_.Url("/bytes")), Owner::Forever(), count);
  client.Cancel(cancelled);
  // The first answer ends the owner of the second, which finishes in the same Poll.
  auto second_owner = std::make_shared<int>(0);
  // Both requests are finished by the same Poll, and the first callback removes the owner of the
  // second. The client must therefore check each owner right before its callback, since a check
  // made once at the start of Poll would still find this one alive.
  client.Send(WebRequest::Get(server_.Url("/bytes")), Owner::Forever(),
              [&](const WebResponse&) { second_owner.reset(); });
  client.Send(WebRequest::Get(server_.Url("/bytes")), Owner(second_owner), count);
  client.Poll();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(CurlWebClientTest, ARequestStartedInACallbackWaitsForTheNextPoll) {
  CurlWebClient client({.lockstep = true});
  int second = 0;
  // Lockstep finishes the requests that were in flight when Poll began. One added by a callback is
  // left for the next Poll, so second stays 0 after the first call and becomes 1 after the other.
  client.Send(WebRequest::Get(server_.Url("/bytes")), Owner::Forever(), [&](const WebResponse&) {
    client.Send(WebRequest::Get(server_.Url("/bytes")), Owner::Forever(),
                [&](const WebResponse&) { ++second; });
  });
  client.Poll();
  EXPECT_EQ(second, 0);
  client.Poll();
  EXPECT_EQ(second, 1);
}

TEST_F(CurlWebClientTest, FaultSwitchEndsRequestsWithoutTouchingTheServer) {
  double now = 100.0;
  // The client reads the time from this variable, so a ten-second time-out can be tested without
  // waiting for it.
  CurlWebClient client({.clock = [&] { return now; }, .lockstep = true});
  WebRequest request = WebRequest::PostJson(server_.Url("/echo"), "{}");
  request.timeout = 10s;

  std::optional<WebResponse> answer;
  auto keep = [&](const WebResponse& r) { answer = r; };

  client.SetMode(NetMode::kDown);
  client.Send(request, Owner::Forever(), keep);
  client.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_FALSE(answer->timed_out);

  answer.reset();
  client.SetMode(NetMode::kGarbage);
  client.Send(request, Owner::Forever(), keep);
  client.Poll();
  ASSERT_TRUE(answer);
  // Garbage arrives with status 200, so callers that look at the status alone would take it for a
  // good answer.
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body.find('}'), std::string::npos) << "garbage must not parse as JSON";

  answer.reset();
  client.SetMode(NetMode::kHang);
  client.Send(request, Owner::Forever(), keep);
  // The clock moves from 100 to 109.9, just short of the limit at 110, so the request must still
  // be open. The further 0.1 below reaches the limit and ends it as a time-out.
  now += 9.9;
  client.Poll();
  EXPECT_FALSE(answer) << "a hanging request answered before its time-out";
  now += 0.1;
  client.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_TRUE(answer->timed_out);
  // Down, garbage and hang have each handled a request by now, and none of them reached the
  // server.
  EXPECT_EQ(server_.requests(), 0);

  answer.reset();
  // The same client goes back to real requests once the mode is reset, and the count of 1 belongs
  // to this request alone.
  client.SetMode(NetMode::kOk);
  client.Send(request, Owner::Forever(), keep);
  client.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(server_.requests(), 1);
}

TEST(NetMode, NamesAreThePlaytestWords) {
  EXPECT_EQ(NetModeNamed("ok"), NetMode::kOk);
  EXPECT_EQ(NetModeNamed("down"), NetMode::kDown);
  EXPECT_EQ(NetModeNamed("hang"), NetMode::kHang);
  EXPECT_EQ(NetModeNamed("garbage"), NetMode::kGarbage);
  // The names are matched with their exact case, and an unknown word gives nullopt instead of a
  // default mode.
  EXPECT_EQ(NetModeNamed("Down"), std::nullopt);
}

}  // namespace
}  // namespace hemline::platform::desktop
