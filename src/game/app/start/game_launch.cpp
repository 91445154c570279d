#include "game/app/start/game_launch.h"

#include "engine/scene/scenes.h"
#include "game/app/event_hub.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/launch_context.h"
#include "game/app/net/player_server_data.h"
#include "game/app/start/game_start.h"
#include "game/app/start/screen_templates.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {

namespace {

void BuildFirstScene(engine::Scene&) {
  auto& client = engine::GameObject::Create("HttpServerManager");
  client.AddComponent<HttpServerManager>();
  engine::Scenes::KeepAcrossScenes(client);
  auto& boot = engine::GameObject::CreateRect("GameStart");
  boot.SetActive(false);
  FitToScreen(boot);
  GameStart& start = boot.AddComponent<GameStart>();
  engine::Handle<GameStart> self(start);
  start.m_LoginFailed = BuildLoginFailedPanel(boot, [self] {
    if (self) self->RetryLogin();
  });
  boot.SetActive(true);
}

void BuildMainScene(engine::Scene&) {
  // The hub is made inactive so that its templates and links are in place before it wakes.
  auto& root = engine::GameObject::CreateRect("GameHub");
  root.SetActive(false);
  GameHub& hub = root.AddComponent<GameHub>();
  BuildHubContent(hub);
  root.SetActive(true);
}

}  // namespace

GameLaunch::GameLaunch(platform::Services& services, const render::AssetIndex& assets,
                       LaunchSettings settings) {
  Global::Begin();
  EventHub::Begin();
  ViewManager::Begin();
  PlayerServerData::Begin();
  GameDataTool::Begin();
  Storage::Begin(services.preferences);
  Utils::SetDevice(&services.device);
  HttpServerManager::Begin(services.web, settings.server);
  LaunchContext::Begin(services, assets);
  if (!settings.picture_base_url.empty()) Global::ResBaseUrl = settings.picture_base_url;
  engine::Scenes::Register(kFirstScene, BuildFirstScene);
  engine::Scenes::Register(GameStart::kMainScene, BuildMainScene);
}

GameLaunch::~GameLaunch() {
  ViewManager::Begin();
  Utils::SetDevice(nullptr);
  LaunchContext::End();
}

void GameLaunch::Start() { engine::Scenes::Load(kFirstScene); }

}  // namespace hemline::game
