#pragma once
// Scenes as screens use them: loading by name, keeping objects across loads, and finding objects
// and components in every loaded scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_manager.h"

namespace hemline::engine {

class Scenes {
 public:
  static void Register(std::string name, SceneBuilder builder);
  // Destroys the active scene's objects (except those kept across scenes) and builds the named
  // scene, at the end of the frame.
  static void Load(std::string name);
  // The same over the next frames, with progress to show.
  static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
  static Scene& Active();
  static const std::string& ActiveName();
  // Keeps the object's whole tree (from its root) when scenes change.
  static void KeepAcrossScenes(GameObject& object);

  // Visits every object of the loaded scenes in tree order.
  template <class Visit>
  static void ForEachObject(bool include_inactive, Visit&& visit);
  // The first active object with this name (or path from a root), or nullptr.
  static GameObject* FindObject(std::string_view name);
  template <class T>
  static std::vector<T*> FindComponents(bool include_inactive = false);
  // Every enabled T on an active object, in tree order: the walk that drawing and hit testing
  // start from.
  template <class T>
  static std::vector<T*> EnabledComponents();

 private:
  static SceneManager& Manager();
};

template <class Visit>
void Scenes::ForEachObject(bool include_inactive, Visit&& visit) {
  for (Scene* scene : Manager().loaded()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      scene->GetRoot(i).ForEachInTree(include_inactive, visit);
    }
  }
}

template <class T>
std::vector<T*> Scenes::FindComponents(bool include_inactive) {
  std::vector<T*> found;
  ForEachObject(include_inactive, [&](GameObject& object) {
    for (T* match : object.GetComponents<T>()) found.push_back(match);
  });
  return found;
}

template <class T>
std::vector<T*> Scenes::EnabledComponents() {
  std::vector<T*> found;
  ForEachObject(false, [&](GameObject& object) {
    for (T* match : object.GetComponents<T>()) {
      if (auto* component = dynamic_cast<Component*>(match); component && component->enabled()) {
        found.push_back(match);
      }
    }
  });
  return found;
}

}  // namespace hemline::engine
