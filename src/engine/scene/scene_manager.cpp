/*
 * Keeps one active scene and one kept scene, and replaces the active one with a scene built by
 * name. A Load made while the engine ticks, and any LoadAsync, is queued; LoadPending later
 * carries it out through LoadNow, so the scene is not torn down in the middle of a frame. Keep
 * moves a whole tree into the kept scene, which only UnloadAll tears down.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace hemline::engine {
namespace {
constexpr const char* kKeptSceneName = "KeptAcrossScenes";
constexpr const char* kFirstSceneName = "Untitled";
}  // namespace

SceneManager::SceneManager()
    : kept_(std::make_unique<Scene>(kKeptSceneName)),
      active_(std::make_unique<Scene>(kFirstSceneName)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::Load(std::string name) {
  if (Engine::Current().ticking()) {
    pending_ = std::move(name);
  } else {
    LoadNow(name);
  }
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string name, std::uint64_t frame) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  async_.push_back({load, frame});
  return load;
}

void SceneManager::LoadPending(std::uint64_t frame) {
  if (pending_) {
    std::string name = std::move(*pending_);
    // Emptied before the load, so a new request made by an ending hook or the builder is not
    // wiped.
    pending_.reset();
    LoadNow(name);
  }
  std::vector<AsyncLoad> waiting;
  // Swapped out first, so hooks and builders may call LoadAsync while the loop runs.
  waiting.swap(async_);
  for (AsyncLoad& each : waiting) {
    // Asked in frame 10: the call for 10 sets 0.5 and queues it again, the call for 11 loads.
    if (frame <= each.asked_frame) {
      each.load->progress = 0.5f;
      async_.push_back(std::move(each));
      continue;
    }
    LoadNow(each.load->name);
    each.load->progress = 1;
    each.load->done = true;
  }
}

void SceneManager::LoadNow(const std::string& name) {
  // Looked up before the teardown, so an unknown name leaves the active scene standing.
  auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    log::Error("no scene named '{}'", name);
    return;
  }
  TearDownScene(*active_);
  active_ = std::make_unique<Scene>(name);
  builder->second(*active_);
}

void SceneManager::TearDownScene(Scene& scene) {
  // Indexes: ending hooks may make new roots, which end too.
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->TearDownTree();
  // By now the hooks have run on every root. The list is emptied before the objects are freed, so
  // destructors find no roots in the scene.
  std::vector<std::unique_ptr<GameObject>> roots = std::move(scene.roots_);
  scene.roots_.clear();
  roots.clear();
}

void SceneManager::Keep(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == kept_.get()) return;
  std::unique_ptr<GameObject> moved = root->Detach();
  root->Attach(std::move(moved), nullptr, kept_.get());
}

void SceneManager::UnloadAll() {
  TearDownScene(*active_);
  TearDownScene(*kept_);
}

}  // namespace hemline::engine
