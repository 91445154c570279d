// The cost of one feed request as the store grows: the indexes must keep a page of 20 posts as
// cheap with 100,000 posts stored as with 100.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "server/game_server.h"
#include "server/store.h"

namespace {

using hemline::server::Feed;
using hemline::server::Store;

// The same players at every size, so that only the number of posts differs.
constexpr int kAuthors = 100;
// Must not exceed kAuthors: Fill steps through the authors by kAuthors / kFollowed, and a larger
// value would make that step zero, so that each call named author 0.
constexpr int kFollowed = 50;  // authors the reading player follows
// Posts 0, 7, 14 and so on get one like and posts 0, 5, 10 and so on one comment, so 100 posts
// carry 15 likes and 20 comments.
constexpr int kLikedEvery = 7;
constexpr int kCommentedEvery = 5;
// Lies outside the ids AuthorId gives, 20000000 to 20000099, so the reader has no posts of its
// own.
constexpr char kReader[] = "10000000";

std::string AuthorId(int i) { return std::to_string(20000000 + i); }

// A look of a realistic size: one model of 40 layers and two stickers.
std::string SampleLook() {
  // The ordered type keeps the keys as written here, where plain json would sort them by name.
  nlohmann::ordered_json look = {{"imagelist", nlohmann::json::array()},
                                 {"objnamelist", nlohmann::json::array()},
                                 {"objboollist", nlohmann::json::array()},
                                 {"ornmodellist", nlohmann::json::array()},
                                 {"imageBg", "bg_park"},
                                 {"imageScreenW", 1080.0},
                                 {"imageScreenY", 1.0},
                                 {"imagePosY", 0.0},
                                 {"ornlist", nlohmann::json::array()}};
  for (int i = 0; i < 40; ++i) {
    look["imagelist"].push_back("layer_" + std::to_string(i));
    look["objnamelist"].push_back("Part" + std::to_string(i));
    look["objboollist"].push_back(i % 3 != 0);
  }
  for (int i = 0; i < 2; ++i)
    look["ornlist"].push_back({{"m_IconName", "sticker_star"},
                               {"m_pos", "10,20,0"},
                               {"m_rot", "0,0,0"},
                               {"m_scale", "1,1,1"},
                               {"index", i},
                               {"isIndex", false}});
  return look.dump();
}

// Picks the same authors, likers and commenters on each run of a given size: the generator is
// seeded with the post count and drawn from in a fixed order. An added or moved draw shifts the
// picks after it.
void Fill(Store& store, int posts) {
  std::mt19937 random(posts);
  // One transaction spares each of up to 100,000 posts a commit of its own.
  store.InTransaction([&] {
    store.CreateAccount(kReader, "Reader");
    for (int i = 0; i < kAuthors; ++i) store.CreateAccount(AuthorId(i), "Author");
    // The step is 100 / 50 = 2, so the reader follows authors 0, 2, 4 up to 98.
    for (int i = 0; i < kFollowed; ++i)
      store.ToggleFollow(kReader, AuthorId(i * (kAuthors / kFollowed)));
    const auto look = SampleLook();
    const auto now = hemline::server::NowSeconds();
    for (int i = 0; i < posts; ++i) {
      auto author = AuthorId(static_cast<int>(random() % kAuthors));
      // Times rise by one second a post and stay in the past: of 100 posts, the first is dated now
      // - 100 and the last now - 1, with no ties.
      auto id = store.Publish(author, "A look for the contest", look, now - posts + i);
      if (i % kLikedEvery == 0) store.Like(AuthorId(static_cast<int>(random() % kAuthors)), id);
      if (i % kCommentedEvery == 0)
        store.AddComment(id, {AuthorId(static_cast<int>(random() % kAuthors)), "Lovely", "", now});
    }
  });
}

// One filled server per size, kept for the whole run.
struct FilledServer {
  // The random suffix keeps runs at the same time out of each other's folders. The filling store
  // is closed before the server starts, and the login comes last because it needs both the running
  // server and the reader's account.
  explicit FilledServer(int posts)
      : dir(std::filesystem::temp_directory_path() /
            ("hemline-bench-" + std::to_string(posts) + "-" +
             std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(dir);
    {
      Store store(dir / "server.db");
      Fill(store, posts);
    }
    hemline::server::ServerOptions options;
    options.data_dir = dir;
    // Port 0 lets the system choose a free port, so Port() is read after Start.
    options.port = 0;
    server = std::make_unique<hemline::server::GameServer>(options);
    server->Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    // Requests reuse one connection, which keeps connecting out of the timings, and the no-delay
    // setting stops small packets from being held back.
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    auto login = client->Post("/user/login", nlohmann::json{{"user_id", kReader}}.dump(),
                              "application/json");
    token = nlohmann::json::parse(login->body)["data"]["session_token"];
  }
  // Client and server are released by hand because members would otherwise outlive this body, and
  // the folder must go after the server has let go of it.
  ~FilledServer() {
    client.reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::unique_ptr<hemline::server::GameServer> server;
  std::unique_ptr<httplib::Client> client;
  std::string token;
};

// Fills a server on the first call for a size and returns that one afterwards. The library may
// call a benchmark function several times to settle its iteration count, and both benchmarks share
// these servers.
FilledServer& ServerWith(int posts) {
  static std::map<int, std::unique_ptr<FilledServer>> servers;
  auto& server = servers[posts];
  if (!server) server = std::make_unique<FilledServer>(posts);
  return *server;
}

// Indexed by the benchmarks' first argument, which BM_FeedQuery also casts to Feed, so this order
// must match the enum's.
const char* const kFeedPaths[] = {"/tweets/following", "/tweets/recommend", "/tweets/latest"};

// A whole request over loopback: parse, token check, query, reply.
void BM_FeedRequest(benchmark::State& state) {
  auto& filled = ServerWith(static_cast<int>(state.range(1)));
  const char* path = kFeedPaths[state.range(0)];
  // Built once, before the loop, so that making the request body is not timed.
  const auto body = nlohmann::json{{"session_token", filled.token}}.dump();
  for (auto _ : state) {
    auto reply = filled.client->Post(path, body, "application/json");
    if (!reply || reply->status != 200) state.SkipWithError("feed request failed");
    benchmark::DoNotOptimize(reply->body.size());
  }
  state.SetLabel(path);
}
BENCHMARK(BM_FeedRequest)
    ->ArgsProduct({{0, 1, 2}, {100, 100000}})
    ->ArgNames({"feed", "posts"})
    ->Unit(benchmark::kMicrosecond);

// The store's part alone, without HTTP and JSON.
void BM_FeedQuery(benchmark::State& state) {
  auto& filled = ServerWith(static_cast<int>(state.range(1)));
  // Opened before the loop, on the file that FilledServer filled, so that only GetFeed is timed.
  Store store(filled.dir / "server.db");
  const auto feed = static_cast<Feed>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(store.GetFeed(kReader, feed).size());
  state.SetLabel(kFeedPaths[state.range(0)]);
}
BENCHMARK(BM_FeedQuery)
    ->ArgsProduct({{0, 1, 2}, {100, 100000}})
    ->ArgNames({"feed", "posts"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
