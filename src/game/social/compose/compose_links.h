#pragma once
// Where the post flow reaches the screens around it: the social host, the main menu and its top
// bar, the dress-up screen, the store, the map and the daily tasks. Kept in one place so that the
// composer and the new-post screen read as what they do.

#include <functional>

#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class SetImageView;
class ModelListView;
class RoleBody;
class DressUpView;

namespace compose_links {

// The fixed screens under the social host; nullptr without a host.
SetImageView* Composer();
ModelListView* SavedLooks();
// The host's object, under which new-post screens are cloned.
engine::GameObject* Host();
// Clones the new-post template under the host and opens it with `data`.
void OpenNewPostScreen(ViewDataPtr data);
// The screen that began the post (the feed or the own profile), and the live feed.
ViewBase* PostStart();
ViewBase* LiveFeed();
void ShowLiveFeed();
// A profile is reloaded with the player's own id when the flow returns to it.
bool IsProfile(const ViewBase* view);
void ReloadOwnProfile(ViewBase& profile);

// The main menu.
void OpenMenuFor(ViewBase* view);
void CloseMenu();
void ShowMenuObject(bool on);
// The top bar in the post flow's look, with `back` as its back button.
void SetTopBack(std::function<void()> back);

// The dress-up screen in post mode, returning to `upView`; and closing it.
void OpenDressUpForPost(ViewBase* upView);
// The dress-up screen and its model, which the saved looks capture and dress; nullptr when the
// screen was never made.
DressUpView* DressUpScreen();
RoleBody* DressUpModel();
// Closes the dress-up screen; whether it was open.
bool CloseDressUp();
// The home screen, under whatever the flow returns to.
void OpenMapBeneath();

// The store, on the product `productid`.
void OpenStore(int productid);
// Joins the saved looks to the dress-up model, the composer and the store, where nobody has.
void JoinSavedLooks(ModelListView& looks);
// Daily-task progress for a published look.
void AddPublishProgress();

}  // namespace compose_links
}  // namespace hemline::game
