#pragma once
// The store's way back when the post flow opened it: the first back closes the store and leaves a
// second back on the top bar, which returns to where the post began.

namespace hemline::game {

// True while a post is being made: the composer shows, or the dress-up screen dresses for a post.
bool StoreOpenedFromPostFlow();
// Puts the second back on the top bar.
void InstallPostFlowBack();
// The second back: hides the composer, or returns to the feed or the profile the post began on.
void PostFlowSecondBack();

}  // namespace hemline::game
