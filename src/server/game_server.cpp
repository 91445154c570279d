/*
 * Puts the API, the picture folder and the two pages behind one HTTP server. Start prepares the
 * folders and the store, registers the routes, binds the port and then hands the accept loop to a
 * thread. Requests reach HandleApi or ServePicture, and their JSON replies leave through Send.
 * Errors thrown in a handler and refusals made by httplib are turned into the same JSON envelope.
 * Stop ends the loop and joins the thread, and the destructor calls it, so the handlers never
 * outlive the Impl they point to.
 */
#include "server/game_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "server/api.h"
#include "server/pages.h"
#include "server/pictures.h"
#include "server/request_error.h"
#include "server/samples.h"
#include "server/store.h"

namespace hemline::server {
namespace {

// A larger body is refused by httplib with a 413 before HandleApi sees it; the error handler in
// Route supplies the reason.
constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr char kDatabaseName[] = "server.db";
// Names the folder on disk and the URL part in PictureBaseUrl. The GET route spells the same word
// in its pattern, so all three must change together.
constexpr char kPicturesFolder[] = "pictures";
constexpr char kJson[] = "application/json";
constexpr char kHtml[] = "text/html; charset=utf-8";
constexpr int kServerError = 500;
constexpr auto kStartPoll = std::chrono::milliseconds(1);

// Plain SO_REUSEADDR: a restarted server gets its port back at once, but a port that another
// program is listening on stays refused, so the game never talks to a stranger by mistake.
void ExclusivePortOptions(int socket) {
  int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

// Loads the whole file into memory. Binary mode keeps the picture bytes as they are.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

// Members are destroyed in reverse order, so the HTTP server goes before the store its handlers
// use.
struct GameServer::Impl {
  explicit Impl(ServerOptions options) : options(std::move(options)) {}

  void Route() {
    http.set_socket_options(ExclusivePortOptions);
    http.set_tcp_nodelay(true);  // replies go out in pieces; do not hold them for an ACK
    http.set_payload_max_length(kMaxBodyBytes);
    // An idle kept-alive connection holds its worker, and so Stop, for seconds; a new connection
    // per request costs a fraction of a millisecond.
    http.set_keep_alive_max_count(1);
    // The group leaves out the leading slash, so a POST to "/user/login" reaches HandleApi as
    // "user/login", the form it expects.
    http.Post(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      Send(response, HandleApi(*store, request.matches[1], request.body));
    });
    http.Get(R"(/pictures/(.+))",
             [this](const httplib::Request& request, httplib::Response& response) {
               ServePicture(request.matches[1], response);
             });
    http.Get("/policy.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(PolicyPage()), kHtml);
    });
    http.Get("/terms.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(TermsPage()), kHtml);
    });
    // The details go to the log only; the caller gets a general reason with status 500.
    http.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
          try {
            std::rethrow_exception(error);
          } catch (const std::exception& what) {
            spdlog::error("{} failed: {}", request.path, what.what());
          }
          Send(response, RefusalReply(kServerError, "the server could not do that"));
        });
    // Refusals that httplib makes by itself (an oversized body, an unknown path) get a reason too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
      // httplib also calls this for error replies that the handlers made. Those already have a
      // body, and without this check their reason would be replaced by "no such path".
      if (!response.body.empty()) return;
      const char* reason =
          response.status == kPayloadTooLarge ? "the body is too large" : "no such path";
      Send(response, RefusalReply(response.status, reason));
    });
    http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
      spdlog::debug("{} {} -> {}", request.method, request.path, response.status);
    });
  }

  static void Send(httplib::Response& response, const ApiReply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, kJson);
  }

  void ServePicture(const std::string& name, httplib::Response& response) const {
    // A refused name and a missing file give the same 404, so the reply does not tell them apart.
    auto file = ResolvePicture(pictures, name);
    if (!file) {
      Send(response, RefusalReply(kNotFound, "no such picture"));
      return;
    }
    response.set_content(ReadFile(*file), PictureContentType(*file));
  }

  // Returns the port actually bound. With port 8000 taken, it moves on to any free port if the
  // options allow that and throws if they do not. Port 0 skips both checks and goes straight to
  // any free port.
  int Bind() {
    if (options.port != 0 && http.bind_to_port(options.host, options.port)) return options.port;
    if (options.port != 0 && !options.fall_back_to_any_port)
      throw std::runtime_error(fmt::format("port {} on {} is taken", options.port, options.host));
    int port = http.bind_to_any_port(options.host);
    if (port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}", options.host));
    return port;
  }

  ServerOptions options;
  std::filesystem::path pictures;
  std::unique_ptr<Store> store;
  httplib::Server http;
  std::thread serving;
  // Written by the serving thread and read by Start, hence atomic.
  std::atomic<bool> loop_ended = false;
  int port = 0;
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
  auto& impl = *impl_;
  // A second Start while the thread exists does nothing; without this, assigning to a joinable
  // std::thread would terminate the program.
  if (impl.serving.joinable()) return;
  // The folders come first because the database file sits inside the data folder.
  std::filesystem::create_directories(impl.options.data_dir);
  impl.pictures = impl.options.data_dir / kPicturesFolder;
  std::filesystem::create_directories(impl.pictures);
  impl.store = std::make_unique<Store>(impl.options.data_dir / kDatabaseName);
  if (impl.options.samples && SeedSamples(*impl.store, *impl.options.samples))
    spdlog::info("seeded sample stylists from {}", impl.options.samples->string());
  impl.Route();
  // Binding happens on the caller's thread, so a taken port throws out of Start. An exception
  // escaping the serving thread would end the process instead.
  impl.port = impl.Bind();
  impl.loop_ended = false;
  // The lambda refers to the Impl, which stays alive until Stop has joined the thread.
  impl.serving = std::thread([&impl] {
    impl.http.listen_after_bind();
    // Lets the wait below end even if the loop returns before it was ever seen running; otherwise
    // Start would wait for good.
    impl.loop_ended = true;
  });
  // stop() only works once the loop runs, so Start returns when it does.
  while (!impl.http.is_running() && !impl.loop_ended) std::this_thread::sleep_for(kStartPoll);
  spdlog::info("game server answering at {}", BaseUrl());
  if (!IsLoopback(impl.options.host))
    spdlog::warn("players log in by id alone: only let people you trust reach {}", BaseUrl());
}

void GameServer::Stop() {
  auto& impl = *impl_;
  // After a join the thread is no longer joinable, which makes a second call, or a Stop without a
  // Start, return here.
  if (!impl.serving.joinable()) return;
  impl.http.stop();
  impl.serving.join();
  spdlog::info("game server stopped");
}

// False as well when the loop has ended by itself but the thread has not been joined yet.
bool GameServer::Running() const { return impl_->serving.joinable() && impl_->http.is_running(); }

int GameServer::Port() const { return impl_->port; }

std::string GameServer::BaseUrl() const {
  const auto& host = impl_->options.host;
  // An IPv6 address needs brackets in a URL.
  auto shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return fmt::format("http://{}:{}/", shown, impl_->port);
}

std::string GameServer::PictureBaseUrl() const { return BaseUrl() + kPicturesFolder + "/"; }

}  // namespace hemline::server
