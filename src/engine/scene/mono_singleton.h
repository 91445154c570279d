#pragma once
// The base of scene components that exist once and survive scene changes. The first use of
// Instance() finds the component in the loaded scenes, or makes an object named after the class
// (kept across scenes) to carry it. Once the instance is freed, the next use looks again.

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace hemline::engine {

template <class T>
class MonoSingleton : public Component {
 public:
  // The single T, or nullptr when an object of T's name exists without a T.
  static T* Instance();

 private:
  static inline Handle<T> instance_;
};

template <class T>
T* MonoSingleton<T>::Instance() {
  if (T* found = instance_.Get()) return found;
  std::vector<T*> found = Scenes::FindComponents<T>();
  if (!found.empty()) {
    if (found.size() > 1) log::Error("场景中存在的单例数量>1{}", TypeName<T>());
    instance_ = found.front();
    return found.front();
  }
  if (GameObject* named = Scenes::FindObject(TypeName<T>())) {
    log::Error("场景中单例物体所挂载的物体{}", named->name());
    return nullptr;
  }
  GameObject& carrier = GameObject::Create(TypeName<T>());
  Scenes::KeepAcrossScenes(carrier);
  T& made = carrier.AddComponent<T>();
  instance_ = made;
  return &made;
}

}  // namespace hemline::engine
