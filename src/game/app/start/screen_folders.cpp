/*
 * Holds the table of screen folders that start-up walks twice, first to register every folder's
 * components and later to load every folder's templates into the hub's list.
 */
#include "game/app/start/screen_folders.h"

#include "game/app/audio/audio_view.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/widgets/widget_components.h"
#include "game/bridges/house_ad_view.h"

namespace hemline::game {

namespace {

// Screens are opened by these names, as the loading screen does with "ClickEffView" and
// "EffectView", so a rename must reach those calls too.
constexpr ScreenTemplate kShellScreens[] = {
    {"SDKView", ViewDepth::FuncUI},       {"AudioView", ViewDepth::None},
    {"PromptBoxView", ViewDepth::TipsUI}, {"ClickEffView", ViewDepth::FuncUI},
    {"EffectView", ViewDepth::FuncUI},    {"HouseAdView", ViewDepth::FuncUI},
};

// A folder takes part only through its row here. The rows hold functions, so a folder's list is
// fetched when the hub is built. The array is static, which keeps the returned span valid.
constexpr ScreenFolder kFolders[] = {
    {"shell", RegisterShellComponents, ShellScreens},
    {"dress-up", RegisterDressUpComponents, DressUpScreens},
    {"menu", RegisterMenuComponents, MenuScreens},
    {"contest", RegisterContestComponents, ContestScreens},
    {"photo", RegisterPhotoComponents, PhotoScreens},
    {"rewards", RegisterRewardComponents, RewardScreens},
    {"social", RegisterSocialComponents, SocialScreens},
    {"compose", RegisterComposeComponents, ComposeScreens},
};

}  // namespace

void RegisterShellComponents() {
  RegisterWidgetComponents();
  RegisterAudioComponents();
  RegisterPromptComponents();
  RegisterAdvertScreens();
}

std::span<const ScreenTemplate> ShellScreens() { return kShellScreens; }

std::span<const ScreenFolder> ScreenFolders() { return kFolders; }

}  // namespace hemline::game
