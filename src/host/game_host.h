#pragma once
// The game as a desktop program runs it: the desktop platform on its folders, the game server
// (started inside the process on loopback unless a shared one is named), the window with its GL
// context, the engine and one launch of the game. `hemline` and `playtest` both drive one; each
// frame is Frame() then, when pixels are wanted, Draw().

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "host/input_routing.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window.h"

namespace hemline::engine {
class Engine;
class ManualTimeSource;
}  // namespace hemline::engine
namespace hemline::render {
class AssetIndex;
class DrawList;
class Renderer;
class SpriteLibrary;
class TextureStore;
}  // namespace hemline::render
namespace hemline::audio {
class AudioSystem;
}  // namespace hemline::audio
namespace hemline::text {
class TextEngine;
}
namespace hemline::engine {
class TemplateLibrary;
}
namespace hemline::server {
class GameServer;
}
namespace hemline::game {
class GameLaunch;
class SoundOut;
}  // namespace hemline::game

namespace hemline::host {

// The port the game's own server asks for first; any free one is taken when it is busy.
inline constexpr int kPreferredServerPort = 8000;

struct HostOptions {
  std::optional<std::filesystem::path> data_dir;  // everything under one folder
  std::optional<std::string> server_url;          // join this server instead of starting one
  std::optional<std::string> language;            // a device language tag
  std::filesystem::path assets;                   // the built assets
  bool offscreen = false;                         // no display: the off-screen context
  std::optional<glm::ivec2> window_size;          // window points; the window's own otherwise
  // Virtual time: the engine's clock moves only by Frame(seconds), and the wall clock starts here.
  std::optional<std::chrono::system_clock::time_point> virtual_clock;
  std::uint64_t seed = 1;
  platform::desktop::AdsMode ads = platform::desktop::AdsMode::kManual;
  // How web requests end and how the storage request is answered, from the first frame on.
  std::optional<platform::desktop::NetMode> net;
  std::optional<platform::desktop::PermissionSwitch> permission;
};

class GameHost {
 public:
  // Opens everything and starts the launch; on failure, nothing and one line in `error`.
  static std::unique_ptr<GameHost> Open(const HostOptions& options, std::string& error);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // One frame: the platform's answers, the engine's tick, then the frame's saves in one
  // transaction. On virtual time the clock first moves on by `seconds`.
  void Frame(double seconds = 0);
  // Hands one of the window's events to the game, as the window loop does.
  void Deliver(const platform::desktop::InputEvent& event);
  // Lays out the interface and records where everything is for taps, and takes in the pictures
  // read since the last frame, without drawing: for frames that need no pixels.
  void Walk();
  // Draws the frame into the window (letterboxed) and shows it.
  void Present();
  // Draws the frame off screen at the logical size.
  render::Image DrawToImage();
  int LastDrawCalls() const;
  // The frame's draw list, laid out and built but not drawn, for figures of what drawing costs.
  const render::DrawList& BuildFrameList();

  render::Renderer& renderer() { return *renderer_; }
  render::TextureStore& textures() { return *textures_; }
  render::SpriteLibrary& sprites() { return *sprites_; }
  platform::desktop::DesktopPlatform& platform() { return *platform_; }
  platform::desktop::Window& window() { return *window_; }
  engine::Engine& engine() { return *engine_; }
  // The virtual clock, or nullptr on real time.
  engine::ManualTimeSource* virtual_clock() { return virtual_clock_; }
  // Where the game's requests go.
  const std::string& server_url() const { return server_url_; }

 private:
  void JoinSoundAndPictures();
  GameHost();
  void BuildDrawList();

  std::unique_ptr<platform::desktop::DesktopPlatform> platform_;
  std::unique_ptr<server::GameServer> server_;
  std::unique_ptr<platform::desktop::Window> window_;
  std::unique_ptr<render::AssetIndex> assets_;
  std::unique_ptr<platform::Services> services_;
  std::unique_ptr<render::TextureStore> textures_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<render::SpriteLibrary> sprites_;
  std::unique_ptr<text::TextEngine> text_;
  std::unique_ptr<engine::TemplateLibrary> templates_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<game::GameLaunch> launch_;
  std::unique_ptr<render::DrawList> draw_list_;
  std::unique_ptr<audio::AudioSystem> audio_;
  std::unique_ptr<game::SoundOut> sound_out_;
  engine::ManualTimeSource* virtual_clock_ = nullptr;
  std::shared_ptr<double> virtual_seconds_;
  std::string server_url_;
  TextInputFollower text_input_;
};

}  // namespace hemline::host
