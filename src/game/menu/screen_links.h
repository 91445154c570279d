#pragma once
// Where the menu reaches into the screens of other areas: the store, the dress-up screen, the map,
// the social host and the reward pop-up. Kept in one place so that each call is joined once.

#include "game/data/enums.h"

namespace hemline::engine {
class GameObject;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

class ViewBase;

namespace screen_links {

// Opens the store on a shelf (cash or diamonds).
void OpenStore(ItemID shelf);
// Scrolls the store that is showing to a shelf.
void StoreScroll(ViewBase& store, ItemID shelf);
// Opens the dress-up screen for the contest context in Global::CTD.
void OpenContestDressUp();
// Hides the city card of the map at once.
void HideCityCard(ViewBase& map);
// Pushes the reward pop-up for an item and count, with nothing to do on OK.
void PushRewardItem(ItemID id, int count);

// The social host's object, when the scene has one.
engine::GameObject* SocialHost();
// The live feed the host holds, or none.
ViewBase* LiveFeed();
// Shows or hides the host's second social hint.
void SetSocialHint2(bool shown);
// Clones the feed from the host's template; none without a host.
ViewBase* CloneFeed();
// Clones the new-post screen, returning to `up`, and opens it; false without a host.
bool OpenNewPost(ViewBase* up);

}  // namespace screen_links
}  // namespace hemline::game
