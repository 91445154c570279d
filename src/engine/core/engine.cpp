#include "engine/core/engine.h"

#include <cassert>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/anim/tween_manager.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/component_life.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_clock.h"
#include "engine/time/random.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time_source.h"
#include "engine/time/timer_scheduler.h"

namespace hemline::engine {
namespace {

Engine* current = nullptr;

// Pictures are large buffers that live for a while and go: decoded files, their mipmap levels, the
// drawing library's copies. Left to itself the C library raises its threshold for giving such
// memory straight back to the system each time one is freed, and soon keeps them all in a heap
// that never shrinks. A fixed threshold returns each one when it is freed.
void ReturnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
  constexpr int kLargeBufferBytes = 256 * 1024;
  static const bool once = mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes) == 1;
  (void)once;
#endif
}

// The components to call in one phase, gathered before any is called so that hooks may change the
// tree freely; nothing is freed before the end of the frame, so the pointers stay good.
template <class Call>
void ForEachLive(SceneManager& scenes, bool started_only, Call call) {
  static thread_local std::vector<Component*> snapshot;
  std::vector<Component*> gathered;
  gathered.swap(snapshot);
  gathered.clear();
  for (Scene* scene : scenes.loaded()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      scene->GetRoot(i).ForEachInTree(false, [&](GameObject& object) {
        // From 1: the transform, always first, has no frame hooks.
        for (std::size_t c = 1; c < object.componentCount(); ++c) {
          Component& component = object.GetComponentAt(c);
          if (ComponentLife::live(component) &&
              (!started_only || ComponentLife::started(component))) {
            gathered.push_back(&component);
          }
        }
      });
    }
  }
  for (Component* component : gathered) {
    if (ComponentLife::live(*component)) call(*component);
  }
  gathered.swap(snapshot);
}

}  // namespace

Engine::Engine(EngineOptions options)
    : time_source_(options.time_source ? std::move(options.time_source)
                                       : std::make_unique<SystemTimeSource>()),
      clock_(std::make_unique<FrameClock>()),
      random_(std::make_unique<RandomGenerator>(options.seed)),
      routines_(std::make_unique<RoutineScheduler>()),
      timers_(std::make_unique<TimerScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<InputDispatcher>()),
      previous_(current) {
  current = this;
  ReturnLargeBuffersWhenFreed();
  clock_->Reset(time_source_->RealSeconds());
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  scenes_->UnloadAll();
  FlushDestroyed();
  scenes_.reset();
  input_.reset();
  tweens_.reset();
  timers_.reset();
  routines_.reset();
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::FinishFrame() {
  bool was_ticking = ticking_;
  ticking_ = true;
  routines_->StepEndOfFrame();
  ticking_ = was_ticking;
}

void Engine::Tick() {
  FinishFrame();
  ticking_ = true;
  int fixed_steps = clock_->BeginFrame(time_source_->RealSeconds());
  input_->Process();
  StartPending();
  for (int step = 0; step < fixed_steps; ++step) {
    ForEachLive(*scenes_, true, [](Component& c) { ComponentLife::FixedStep(c); });
  }
  StartPending();
  ForEachLive(*scenes_, true, [](Component& c) { ComponentLife::Update(c); });
  routines_->Step();
  timers_->Step();
  tweens_->Step(clock_->delta(), clock_->unscaled_delta());
  ForEachLive(*scenes_, true, [](Component& c) { ComponentLife::LateUpdate(c); });
  FlushDestroyed();
  scenes_->LoadPending(clock_->frame());
  ticking_ = false;
}

void Engine::StartPending() {
  // Indexes: a start may make components that start in the same pass.
  for (std::size_t i = 0; i < start_queue_.size(); ++i) {
    auto* component = dynamic_cast<Component*>(Object::Find(start_queue_[i]));
    if (component && ComponentLife::live(*component) && !ComponentLife::started(*component)) {
      ComponentLife::Start(*component);
    }
  }
  start_queue_.clear();
}

void Engine::QueueDestroy(ObjectId id) { destroy_queue_.push_back(id); }

void Engine::FlushDestroyed() {
  while (!destroy_queue_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(destroy_queue_);
    for (ObjectId id : batch) {
      Object* target = Object::Find(id);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        object->TearDownTree();
        std::unique_ptr<GameObject> freed = object->Detach();
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        ComponentLife::TearDown(*component);
        component->gameObject().RemoveComponent(*component);
      }
    }
  }
}

}  // namespace hemline::engine
