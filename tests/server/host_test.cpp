// The picture host, the two web pages and the choice of port.

#include <chrono>
#include <fstream>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// The fixture's server is already running on data_dir_, so these files appear under a live host.
// secret.png lies just outside the picture folder, and the two links inside it lead out, so an
// escape by path or by link has a real file to reach; without one, a 404 would prove nothing.
TEST_F(ServerTest, PicturesAreServedFromThePictureFolderOnly) {
  const auto pictures = data_dir_ / "pictures";
  std::filesystem::create_directories(pictures / "items");
  std::ofstream(pictures / "items" / "hat.png", std::ios::binary) << "PNGDATA";
  std::ofstream(data_dir_ / "secret.png") << "SECRET";
  std::filesystem::create_symlink(data_dir_ / "secret.png", pictures / "link.png");
  std::filesystem::create_directory_symlink(data_dir_, pictures / "up");

  auto hat = Get("/pictures/items/hat.png");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->status, 200);
  EXPECT_EQ(hat->body, "PNGDATA");
  EXPECT_EQ(hat->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(server_->PictureBaseUrl(), server_->BaseUrl() + "pictures/");

  // Dot segments come plain, percent-encoded and with an encoded slash or backslash; the rest are
  // links, a doubled slash, a folder and a missing name. All must get the same 404.
  for (const char* escape :
       {"/pictures/../secret.png", "/pictures/%2e%2e/secret.png",
        "/pictures/items/../../secret.png", "/pictures/%2E%2E%2Fsecret.png", "/pictures/link.png",
        "/pictures/up/secret.png", "/pictures/up/server.db", "/pictures//etc/passwd",
        "/pictures/items", "/pictures/none.png", "/pictures/items%5C..%5C..%5Csecret.png"}) {
    auto reply = Get(escape);
    ASSERT_TRUE(reply) << escape;
    EXPECT_EQ(reply->status, 404) << escape;
    EXPECT_EQ(reply->body.find("SECRET"), std::string::npos) << escape;
  }
}

TEST_F(ServerTest, PolicyAndTermsPagesSayWhatThisBuildDoes) {
  for (const char* page : {"/policy.html", "/terms.html"}) {
    auto reply = Get(page);
    ASSERT_TRUE(reply) << page;
    EXPECT_EQ(reply->status, 200) << page;
    EXPECT_NE(reply->get_header_value("Content-Type").find("text/html"), std::string::npos);
  }
  // The loop's ASSERT_TRUE has ended the test if a page gave no reply, so dereferencing a fresh
  // result is reasonable here.
  EXPECT_NE(Get("/policy.html")->body.find("on that computer"), std::string::npos);
  EXPECT_NE(Get("/terms.html")->body.find("player id alone"), std::string::npos);
}

TEST_F(ServerTest, ATakenPortFallsBackToAFreeOneOrIsRefused) {
  ServerOptions options;
  options.data_dir = data_dir_ / "second";
  options.port = server_->Port();
  // The fixture's server holds this port, so the second must settle on another, with a data folder
  // of its own.
  GameServer second(options);
  second.Start();
  EXPECT_NE(second.Port(), server_->Port());
  EXPECT_TRUE(second.Running());
  second.Stop();

  options.fall_back_to_any_port = false;
  GameServer strict(options);
  EXPECT_THROW(strict.Start(), std::runtime_error);
}

TEST_F(ServerTest, StopDoesNotWaitForAnIdleClientsConnection) {
  // The client outlives StopServer, so its kept-alive connection is still open and idle when the
  // server is torn down.
  httplib::Client client("127.0.0.1", server_->Port());
  client.set_keep_alive(true);
  ASSERT_TRUE(client.Post("/user/login", R"({"user_id":"0"})", "application/json"));
  auto start = std::chrono::steady_clock::now();
  StopServer();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace hemline::server::testing
