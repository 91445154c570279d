#include "game/social/social_links.h"

#include "game/app/global.h"
#include "game/bridges/sdk_view.h"

namespace hemline::game {

void AddLikeTaskProgress() {}

void SendEnterFeedEvent() {
  if (SDKView* sdk = Global::SDK.Get()) sdk->EnterFeed();
}

}  // namespace hemline::game
