/*
 * Each like adds one step to its task; the feed event is dropped when no SDK view is set.
 */
#include "game/social/social_links.h"

#include "game/app/global.h"
#include "game/bridges/sdk_view.h"
#include "game/menu/every_task_logic.h"

namespace hemline::game {

void AddLikeTaskProgress() { EveryTaskLogic::AddTaskProgress(EveryTaskID::点赞5次, 1); }

void SendEnterFeedEvent() {
  if (SDKView* sdk = Global::SDK.Get()) sdk->EnterFeed();
}

}  // namespace hemline::game
