/*
 * Prepares the process-wide statics for one launch, hands them the platform's services and
 * registers the builders that run when a scene loads. The constructor puts everything in place and
 * Start only loads the first scene, so the builders find the statics, the registered components
 * and the template library ready. The destructor takes back what points at objects of this launch.
 */
#include "game/app/start/game_launch.h"

#include "engine/render/asset_index.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_services.h"
#include "game/app/audio/audio_view.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/event_hub.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/launch_context.h"
#include "game/app/net/player_server_data.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/start/game_start.h"
#include "game/app/start/language_texts.h"
#include "game/app/start/screen_folders.h"
#include "game/app/start/screen_templates.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/house_ad_view.h"
#include "game/bridges/sdk_kits.h"
#include "game/bridges/service_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "platform/file_io.h"

namespace hemline::game {

namespace {

// The launch's template library, for the scenes' builders.
engine::TemplateLibrary* launch_templates = nullptr;

// The server client is created before the boot object, because the login starts as soon as that
// object becomes active.
void BuildFirstScene(engine::Scene&) {
  auto& client = engine::GameObject::Create("HttpServerManager");
  client.AddComponent<HttpServerManager>();
  engine::Scenes::KeepAcrossScenes(client);
  auto& boot = engine::GameObject::CreateRect("GameStart");
  // Inactive until the end of this function: GameStart::OnCreate hands m_LoginFailed to the login
  // flow, so the panel must be linked before the component wakes.
  boot.SetActive(false);
  FitToScreen(boot);
  // The boot scene's panel speaks the player's language too; the hub later sets the same value.
  Global::langID = LanguageOfTag(LaunchContext::DeviceLanguageTag(), LocalLanguages());
  GameStart& start = boot.AddComponent<GameStart>();
  // The retry button keeps a handle and tests it on each tap, so a tap that comes after the
  // component is gone does nothing.
  engine::Handle<GameStart> self(start);
  start.m_LoginFailed = BuildLoginFailedPanel(boot, launch_templates, [self] {
    if (self) self->RetryLogin();
  });
  boot.SetActive(true);
}

void BuildMainScene(engine::Scene&) {
  // The hub is made inactive so that its templates and links are in place before it wakes.
  auto& root = engine::GameObject::CreateRect("GameHub");
  root.SetActive(false);
  GameHub& hub = root.AddComponent<GameHub>();
  BuildHubContent(hub, launch_templates);
  root.SetActive(true);
}

// Gives nothing when no launch has set an asset index or the index has no table at `address`;
// otherwise the whole file.
std::optional<std::string> ReadDataAsset(std::string_view address) {
  const render::AssetIndex* index = LaunchContext::Assets();
  const render::FileEntry* entry = index ? index->FindTable(address) : nullptr;
  if (!entry) return std::nullopt;
  return platform::ReadFileWhole(index->PathOf(entry->file));
}

}  // namespace

GameLaunch::GameLaunch(platform::Services& services, const render::AssetIndex& assets,
                       LaunchSettings settings) {
  Global::Begin();
  ScreenClickEffect::IsStart = false;
  EventHub::Begin();
  ViewManager::Begin();
  PlayerServerData::Begin();
  GameDataTool::Begin();
  // Pictures held in memory belong to the last launch's sprites.
  TextureTool::Begin();
  Storage::Begin(services.preferences);
  Utils::SetDevice(&services.device);
  HttpServerManager::Begin(services.web, settings.server);
  LaunchContext::Begin(services, assets);
  // An empty setting leaves the prefix that Global already holds.
  if (!settings.picture_base_url.empty()) Global::ResBaseUrl = settings.picture_base_url;
  SdkKits::Begin(services.ads, services.attribution, services.social, ReadDataAsset);
  RegisterServiceComponents();
  // Templates name components by type, so each folder registers its own before a scene builder
  // loads any template.
  for (const ScreenFolder& folder : ScreenFolders()) folder.register_components();
  launch_templates = settings.templates;
  texts_ = std::make_unique<LanguageTexts>();
  // The engine gets a plain pointer while texts_ keeps ownership, so the destructor has to clear
  // it before the member is freed.
  engine::UiServices::Get().texts = texts_.get();
  engine::Scenes::Register(kFirstScene, BuildFirstScene);
  engine::Scenes::Register(GameStart::kMainScene, BuildMainScene);
}

GameLaunch::~GameLaunch() {
  ViewManager::Begin();
  // Cleared only while it is still this launch's resolver; one that somebody else has installed
  // since stays in place.
  if (engine::UiServices::Get().texts == texts_.get()) engine::UiServices::Get().texts = nullptr;
  SdkKits::End();
  // The web client belongs to the platform of this launch; a request after it goes nowhere.
  HttpServerManager::End();
  launch_templates = nullptr;
  Utils::SetDevice(nullptr);
  LaunchContext::End();
}

void GameLaunch::Start() { engine::Scenes::Load(kFirstScene); }

}  // namespace hemline::game
