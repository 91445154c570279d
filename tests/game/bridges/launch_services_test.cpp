// Without kits or a web client chosen by hand, the services use what the launch was handed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/asset_index.h"
#include "engine/scene/game_object.h"
#include "game/app/launch_context.h"
#include "game/app/net/http_server_manager.h"
#include "game/bridges/bridge_fixture.h"
#include "platform/fakes/fake_device.h"
#include "platform/fakes/fake_pictures.h"
#include "platform/fakes/scripted_web_client.h"
#include "platform/file_io.h"

namespace hemline::game::testing {
namespace {

// Writes a small asset folder whose index maps the JsonDataConfig table to settings/sdk.json and
// hands it to LaunchContext together with the fakes. It then ends SdkKits and HttpServerManager,
// so that nothing set by hand can answer before the launch does.
class LaunchServices : public BridgeTest {
 protected:
  // The process id in the folder name keeps test processes running side by side out of each
  // other's files.
  LaunchServices()
      : folder_(std::filesystem::temp_directory_path() /
                ("hemline-launch-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_ / "index");
    std::filesystem::create_directories(folder_ / "settings");
    platform::WriteFileWhole(folder_ / "index" / "settings.json",
                             R"({"tables":{"JsonDataConfig":{"file":"settings/sdk.json"}}})");
    platform::WriteFileWhole(folder_ / "settings" / "sdk.json", TestSettingsAsset());
    // Loaded only once the index file has been written.
    index_ = render::AssetIndex::Load(folder_);
    LaunchContext::Begin(services_, index_);
    SdkKits::End();
    HttpServerManager::End();
    ConfigManager::Begin();
  }
  // The launch ends before the services and the index it was handed are destroyed with the
  // fixture.
  ~LaunchServices() override {
    LaunchContext::End();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  render::AssetIndex index_;
  platform::fakes::ScriptedWebClient web_;
  platform::fakes::FakeDevice device_;
  platform::fakes::FakePictures pictures_;
  // Built from the three fakes above, so it has to stay declared after them.
  platform::Services services_{{}, prefs, web_, device_, pictures_, ads, attribution, social, {}};
};

TEST_F(LaunchServices, KitsSettingsAndTheWebClientComeFromTheLaunch) {
  EXPECT_EQ(SdkKits::Ads(), &ads);
  EXPECT_EQ(SdkKits::Attribution(), &attribution);
  EXPECT_EQ(ConfigManager::getInstance().Adjust().AppID, "app-token-123");

  auto& client = engine::GameObject::Create("ServerClient").AddComponent<HttpServerManager>();
  client.ConnectServer("{}", "user/login", "POST", [](const std::string&) {});
  ASSERT_EQ(web_.sent().size(), 1u);
  // The address is the default base followed directly by the relative path.
  EXPECT_EQ(web_.sent()[0].url, std::string(ServerSettings::kDefaultBaseUrl) + "user/login");
}

}  // namespace
}  // namespace hemline::game::testing
