/*
 * Turns an asset name into a table in three steps: find its entry in the index, read the file
 * whole, parse the text. Each step that fails is logged and gives an empty result. Later serves
 * the header's LoadAsync, delaying the load with a zero-delay timer that is set again until the
 * frame count has moved on.
 */
#include "game/app/assets/resource_mgr.h"

#include "engine/core/log.h"
#include "engine/render/asset_index.h"
#include "engine/time/time.h"
#include "engine/time/timer_scheduler.h"
#include "game/app/launch_context.h"
#include "game/data/table_loader.h"
#include "platform/file_io.h"

namespace hemline::game::Core {

ResourceMgr& ResourceMgr::Instance() {
  static ResourceMgr loader;
  return loader;
}

const render::AssetIndex* ResourceMgr::Index() const {
  return index_ ? index_ : LaunchContext::Assets();
}

std::unique_ptr<TableAsset> ResourceMgr::LoadTable(std::string_view name) const {
  // Having no index at all ends the same way as an unknown name.
  const render::AssetIndex* index = Index();
  const render::FileEntry* entry = index ? index->FindTable(name) : nullptr;
  if (!entry) {
    engine::log::Error("no asset at the address {}", name);
    return nullptr;
  }
  std::optional<std::string> text = platform::ReadFileWhole(index->PathOf(entry->file));
  if (!text) {
    engine::log::Error("the asset {} cannot be read from {}", name, entry->file);
    return nullptr;
  }
  TableLoad load = game::LoadTable(name, *text);
  if (!load.table) engine::log::Error("the asset {} does not load: {}", name, load.error);
  // The move is needed because the table is a member of `load`: a plain return would try to copy
  // the unique_ptr.
  return std::move(load.table);
}

namespace {

// Timers added while timers run wait for the next frame; one added earlier in the asking frame
// would fall due in it, so it goes round once more.
void RunAfterFrame(std::uint64_t asked, std::shared_ptr<std::function<void()>> action) {
  engine::Timers::After(
      {}, 0,
      [asked, action] {
        // Asked in frame 10, a call that still sees 10 sets the timer again; one that sees 11 runs
        // the action.
        if (engine::Time::FrameCount() == asked) {
          RunAfterFrame(asked, action);
          return;
        }
        (*action)();
      },
      engine::TimerClock::kUnscaled);
}

}  // namespace

void ResourceMgr::Later(std::function<void()> action) {
  RunAfterFrame(engine::Time::FrameCount(),
                std::make_shared<std::function<void()>>(std::move(action)));
}

}  // namespace hemline::game::Core
