#pragma once
// The loaded scenes of one engine, and the builders that fill a scene by name. Screens use the
// static facade in scenes.h; this is the engine's side.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace hemline::engine {

// Fills a freshly loaded scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// A scene load in progress, for a loading screen to watch.
struct SceneLoad {
  std::string name;
  float progress = 0;  // 0 to 1
  bool done = false;   // the scene is loaded (or the load failed and was logged)
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  // Loads at once outside a frame, else at the end of the frame.
  void Load(std::string name);
  // Loads over the next frames: the scene replaces the active one at the end of the frame after
  // this one, and the returned record shows how far it has come.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string name, std::uint64_t frame);
  // Carries out loads that are due at the end of this frame.
  void LoadPending(std::uint64_t frame);

  Scene& active() { return *active_; }
  Scene& kept() { return *kept_; }
  // Kept first, then the active scene.
  std::vector<Scene*> loaded() { return {kept_.get(), active_.get()}; }
  void Keep(GameObject& object);
  // Destroys every root of every scene, with hooks.
  void UnloadAll();

 private:
  void LoadNow(const std::string& name);
  void TearDownScene(Scene& scene);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pending_;
  struct AsyncLoad {
    std::shared_ptr<SceneLoad> load;
    std::uint64_t asked_frame = 0;
  };
  std::vector<AsyncLoad> async_;
};

}  // namespace hemline::engine
