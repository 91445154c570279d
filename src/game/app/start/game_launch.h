#pragma once
// One launch of the game on a running engine: begins every static afresh, registers the two
// scenes and loads the first. The first scene holds the server client (kept across scenes) and
// the boot component; the main scene "Game" holds the hub with the screen templates. Ending the
// launch forgets the statics, so the same process can launch again.

#include <memory>
#include <string>

#include "game/app/net/http_server_manager.h"
#include "platform/services.h"

namespace hemline::render {
class AssetIndex;
}
namespace hemline::engine {
class TemplateLibrary;
}

namespace hemline::game {

class LanguageTexts;

struct LaunchSettings {
  ServerSettings server;
  // The prefix of remote pictures, ending in "/".
  std::string picture_base_url;
  // Where the screens' templates are read from; must outlive the launch. Without one only the
  // screens built in code are registered.
  engine::TemplateLibrary* templates = nullptr;
};

class GameLaunch {
 public:
  static constexpr const char* kFirstScene = "Start";

  // `services` and `assets` must outlive the launch; an engine must be running.
  GameLaunch(platform::Services& services, const render::AssetIndex& assets,
             LaunchSettings settings);
  ~GameLaunch();
  GameLaunch(const GameLaunch&) = delete;
  GameLaunch& operator=(const GameLaunch&) = delete;

  // Loads the first scene; the game goes on from there frame by frame.
  void Start();

 private:
  // The texts that templates show by id, for the whole launch.
  std::unique_ptr<LanguageTexts> texts_;
};

}  // namespace hemline::game
