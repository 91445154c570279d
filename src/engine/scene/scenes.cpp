/*
 * Forwards each call to the scene manager of the current engine, so callers need no engine object
 * at hand. LoadAsync adds the frame number the manager counts from, and FindObject searches the
 * loaded scenes, first by path from a root and then by bare name.
 */
#include "engine/scene/scenes.h"

#include "engine/core/engine.h"
#include "engine/time/time.h"

namespace hemline::engine {

SceneManager& Scenes::Manager() { return Engine::Current().scenes(); }

void Scenes::Register(std::string name, SceneBuilder builder) {
  Manager().Register(std::move(name), std::move(builder));
}
void Scenes::Load(std::string name) { Manager().Load(std::move(name)); }
std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
  // Asked between frames, the coming frame counts as the one it was asked in.
  std::uint64_t frame = Time::FrameCount() + (Engine::Current().ticking() ? 0 : 1);
  // With a count of 7 between frames this passes 8: LoadPending(8) waits and LoadPending(9) loads.
  return Manager().LoadAsync(std::move(name), frame);
}
Scene& Scenes::Active() { return Manager().active(); }
const std::string& Scenes::ActiveName() { return Manager().active().name(); }
void Scenes::KeepAcrossScenes(GameObject& object) { Manager().Keep(object); }

GameObject* Scenes::FindObject(std::string_view name) {
  std::size_t slash = name.find('/');
  // "Menu/Panel/Ok" gives the root name "Menu" and the rest "Panel/Ok"; without a slash the whole
  // name is the root name.
  std::string_view root_name = name.substr(0, slash);
  for (Scene* scene : Manager().loaded()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      GameObject& root = scene->GetRoot(i);
      if (!root.activeInHierarchy() || root.name() != root_name) continue;
      if (slash == std::string_view::npos) return &root;
      GameObject* found = root.Find(name.substr(slash + 1));
      // A miss or an inactive match moves on to the next root, since several roots may share a
      // name.
      if (found && found->activeInHierarchy()) return found;
    }
  }
  // Not a path from a root: any active object of that name.
  GameObject* found = nullptr;
  if (slash == std::string_view::npos) {
    // The walk cannot stop early, so the test on found keeps the first match.
    ForEachObject(false, [&](GameObject& object) {
      if (!found && object.name() == name) found = &object;
    });
  }
  return found;
}

}  // namespace hemline::engine
