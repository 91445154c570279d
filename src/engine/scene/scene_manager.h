#pragma once
// The loaded scenes of one engine, and the builders that fill a scene by name. Screens use the
// static facade in scenes.h; this is the engine's side.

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

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  // Loads at once outside a frame, else at the end of the frame.
  void Load(std::string name);
  // Carries out a load asked for during the frame.
  void LoadPending();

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
};

}  // namespace hemline::engine
