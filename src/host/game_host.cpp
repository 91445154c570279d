#include "host/game_host.h"

#include <exception>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/template/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/time/time_source.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/audio/audio_view.h"
#include "game/app/audio/sound_out.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/prompt/save_failure_notice.h"
#include "game/app/start/game_launch.h"
#include "server/game_server.h"

namespace hemline::host {

namespace {

constexpr const char* kServerFolder = "server";
constexpr const char* kPicturesPath = "pictures/";

std::string WithSlash(std::string url) {
  if (url.empty() || url.back() != '/') url += '/';
  return url;
}

std::optional<std::filesystem::path> Samples(const std::filesystem::path& assets) {
  auto file = assets / "server" / "samples.json";
  std::error_code error;
  if (std::filesystem::exists(file, error)) return file;
  return std::nullopt;
}

}  // namespace

GameHost::GameHost() = default;

GameHost::~GameHost() {
  launch_.reset();
  engine_.reset();
  // What the screens saved while the scenes were torn down (a reward still in the air) is kept.
  if (platform_) platform_->EndFrame();
  game::TextureTool::SetServices({});
  game::AudioView::Output = nullptr;
  sound_out_.reset();
  audio_.reset();
  templates_.reset();
  engine::UiServices::Get().sprites = nullptr;
  engine::UiServices::Get().textures = nullptr;
  engine::UiServices::Get().text = nullptr;
  text_.reset();
  sprites_.reset();
  draw_list_.reset();
  renderer_.reset();
  textures_.reset();
  window_.reset();
  if (server_) server_->Stop();
  server_.reset();
  platform_.reset();
}

std::unique_ptr<GameHost> GameHost::Open(const HostOptions& options, std::string& error) {
  std::unique_ptr<GameHost> host(new GameHost());
  try {
    host->virtual_seconds_ = std::make_shared<double>(0);
    platform::desktop::DesktopPlatformOptions platform_options;
    platform_options.data_dir = options.data_dir;
    platform_options.language = options.language;
    platform_options.ads = options.ads;
    if (options.virtual_clock) {
      platform_options.clock = [seconds = host->virtual_seconds_] { return *seconds; };
      platform_options.lockstep = true;
    }
    auto opening = platform::desktop::DesktopPlatform::Open(std::move(platform_options));
    if (!opening.platform) {
      error = opening.error;
      return nullptr;
    }
    host->platform_ = std::move(opening.platform);
    if (options.net) host->platform_->web().SetMode(*options.net);
    if (options.permission) host->platform_->device().SetPermissionSwitch(*options.permission);

    host->assets_ = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(options.assets));

    std::string picture_base;
    if (options.server_url) {
      host->server_url_ = WithSlash(*options.server_url);
      picture_base = host->server_url_ + kPicturesPath;
    } else {
      server::ServerOptions server_options;
      server_options.data_dir = host->platform_->folders().saves / kServerFolder;
      server_options.port = kPreferredServerPort;
      server_options.fall_back_to_any_port = true;
      server_options.samples = Samples(options.assets);
      host->server_ = std::make_unique<server::GameServer>(server_options);
      host->server_->Start();
      // The game talks to the port this server bound, never to whatever else holds 8000.
      host->server_url_ = host->server_->BaseUrl();
      picture_base = host->server_->PictureBaseUrl();
    }

    platform::desktop::WindowOptions window_options;
    window_options.offscreen = options.offscreen;
    window_options.vsync = !options.offscreen;
    if (options.window_size) window_options.size = *options.window_size;
    host->window_ = platform::desktop::Window::Open(window_options);
    host->textures_ = std::make_unique<render::TextureStore>();
    host->renderer_ = std::make_unique<render::Renderer>(*host->textures_);
    host->draw_list_ = std::make_unique<render::DrawList>();
    host->sprites_ = std::make_unique<render::SpriteLibrary>(*host->assets_, *host->textures_);
    host->text_ = std::make_unique<text::TextEngine>(text::FontLibrary::FromIndex(*host->assets_),
                                                     *host->textures_);
    engine::RegisterUiComponents();
    engine::UiServices::Get().sprites = host->sprites_.get();
    engine::UiServices::Get().textures = host->textures_.get();
    engine::UiServices::Get().text = host->text_.get();

    engine::EngineOptions engine_options;
    engine_options.seed = options.seed;
    if (options.virtual_clock) {
      auto clock = std::make_unique<engine::ManualTimeSource>(*options.virtual_clock);
      host->virtual_clock_ = clock.get();
      engine_options.time_source = std::move(clock);
    }
    host->engine_ = std::make_unique<engine::Engine>(std::move(engine_options));

    host->templates_ = std::make_unique<engine::TemplateLibrary>(
        engine::TemplateLibrary::FromIndex(*host->assets_));
    game::LaunchSettings settings;
    settings.templates = host->templates_.get();
    settings.server.base_url = host->server_url_;
    settings.picture_base_url = picture_base;
    host->services_ = std::make_unique<platform::Services>(host->platform_->services());
    host->JoinSoundAndPictures();
    host->launch_ = std::make_unique<game::GameLaunch>(*host->services_, *host->assets_, settings);
    host->launch_->Start();
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
  return host;
}

// Sound goes to the device (or nowhere when there is none); pictures are downloaded, cached and
// saved through the platform, and a screenshot is this frame drawn off screen.
void GameHost::JoinSoundAndPictures() {
  audio_ = std::make_unique<audio::AudioSystem>(*assets_);
  sound_out_ = game::MakeSoundOut(*audio_);
  game::AudioView::Output = sound_out_.get();
  game::TextureTool::Services pictures;
  pictures.pictures = &services_->pictures;
  pictures.web = &services_->web;
  pictures.data_folder = services_->folders.cache;
  pictures.sprites = sprites_.get();
  pictures.capture_screen = [this]() -> std::optional<render::Image> {
    // Drawn in the middle of a frame, so the frame is not finished here. Pictures still being
    // read are waited for: a picture keeps what the screen is about to show.
    sprites_->FinishReading();
    BuildDrawList();
    render::Image shot = renderer_->DrawToImage(*draw_list_);
    render::Unpremultiply(shot);
    return shot;
  };
  game::TextureTool::SetServices(std::move(pictures));
}

void GameHost::Frame(double seconds) {
  if (virtual_clock_) {
    virtual_clock_->Advance(seconds);
    *virtual_seconds_ += seconds;
  }
  platform_->BeginFrame();
  engine_->Tick();
  game::FollowSaving(platform_->EndFrame());
  text_input_.Follow(*window_);
}

void GameHost::Deliver(const platform::desktop::InputEvent& event) {
  DeliverInput(event, engine_->input());
}

void GameHost::BuildDrawList() {
  // The pictures a frame meets first are read side by side while it waits, and the list is made
  // again with them, so a screen opens with all its pictures and sooner than if each were decoded
  // here in turn.
  sprites_->SetCollectMissing(true);
  draw_list_->Clear();
  engine::UiWalker::Draw(*draw_list_);
  sprites_->SetCollectMissing(false);
  if (sprites_->ReadCollected()) {
    draw_list_->Clear();
    engine::UiWalker::Draw(*draw_list_);
  }
  sprites_->EndFrame();
}

void GameHost::Walk() {
  // The pictures the walk meets first are read side by side on the readers while it waits, as a
  // drawn frame's are, rather than decoded here one after another. A run that waits for every
  // picture where it is met keeps doing so.
  const bool collect = !sprites_->waits_for_reading();
  sprites_->SetCollectMissing(collect);
  engine::UiWalker::Update();
  sprites_->SetCollectMissing(false);
  // Laid out again with them, so taps find the screen as it will be drawn.
  if (collect && sprites_->ReadCollected()) engine::UiWalker::Update();
  // A frame that is not drawn still counts for the pictures: those read in the background are
  // taken in, and the unused ones age, as on a frame that is.
  sprites_->EndFrame();
  engine_->FinishFrame();
}

void GameHost::Present() {
  BuildDrawList();
  const glm::ivec2 size = window_->drawable_size();
  renderer_->Draw(*draw_list_, window_->viewport(), size.x, size.y);
  window_->Present();
  engine_->FinishFrame();
}

render::Image GameHost::DrawToImage() {
  sprites_->FinishReading();
  BuildDrawList();
  render::Image image = renderer_->DrawToImage(*draw_list_);
  engine_->FinishFrame();
  return image;
}

const render::DrawList& GameHost::BuildFrameList() {
  BuildDrawList();
  return *draw_list_;
}

int GameHost::LastDrawCalls() const { return renderer_->last_draw_calls(); }

}  // namespace hemline::host
