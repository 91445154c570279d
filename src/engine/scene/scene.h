#pragma once
// A scene: a named set of root objects. One scene is active (new roots go there); objects kept
// across scenes live in a scene of their own that is never unloaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace hemline::engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }

 private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace hemline::engine
