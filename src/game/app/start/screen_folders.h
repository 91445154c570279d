#pragma once
// The game's screens come in folders. Each folder names its screen templates with their depths,
// and registers the components that its templates use; the hub loads every folder's list, so a
// folder adds a screen without touching any other.

#include <span>

#include "game/app/view/view_data.h"

namespace hemline::game {

// One screen template file ("<name>.xml") and the depth its screen is shown at.
struct ScreenTemplate {
  const char* name;
  ViewDepth depth;
};

struct ScreenFolder {
  const char* name;                                // for the log
  void (*register_components)();                   // lets templates name the folder's components
  std::span<const ScreenTemplate> (*templates)();  // the screens the view manager opens
};

// The app shell: sound, the message box, the advert screens, effects and widgets.
void RegisterShellComponents();
std::span<const ScreenTemplate> ShellScreens();
// The dress-up screen, its bars and tiles, the advert unlock box and the reward pop-ups.
void RegisterDressUpComponents();
std::span<const ScreenTemplate> DressUpScreens();
// The main menu with its top and bottom bars, the home stop, the tutorial and the daily tasks.
void RegisterMenuComponents();
std::span<const ScreenTemplate> MenuScreens();
// The city map, the level list, contests, results, judging and the theme pop-up.
void RegisterContestComponents();
std::span<const ScreenTemplate> ContestScreens();
// The photo studio, stickers and the album.
void RegisterPhotoComponents();
std::span<const ScreenTemplate> PhotoScreens();
// Online rewards, outfit sets, the lucky wheel, VIP, the store, settings and the rating prompt.
void RegisterRewardComponents();
std::span<const ScreenTemplate> RewardScreens();
// The social host, the feed, profiles, comments, post options and people lists.
void RegisterSocialComponents();
std::span<const ScreenTemplate> SocialScreens();
// The post composer, its items and purchases, publishing and the saved looks.
void RegisterComposeComponents();
std::span<const ScreenTemplate> ComposeScreens();

// Every folder, in the order their components are registered and their screens are listed.
std::span<const ScreenFolder> ScreenFolders();

}  // namespace hemline::game
