#pragma once
// The social screens' calls into other areas of the game, in one place.

namespace hemline::game {

// A like counts towards the daily task of liking posts.
void AddLikeTaskProgress();
// Analytics: the player entered the feed.
void SendEnterFeedEvent();

}  // namespace hemline::game
