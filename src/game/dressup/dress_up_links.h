#pragma once
// The dress-up screen's calls into the screens of other areas, gathered in one place: the theme
// pop-up, the tutorial overlay, the contest, the map and home, the top bar, the store, the online
// rewards, the photo studio, the profile, the post composer and the daily tasks.

#include <functional>
#include <memory>
#include <string>

#include "game/bridges/sdk_facade.h"
#include "game/data/enums.h"
#include "game/data/role_body_data.h"

namespace hemline::engine {
class Image;
}

namespace hemline::game {

class ViewBase;
struct ViewData;

namespace dressup {

// The top bar's look for the screen (Mode_2 in clothes mode, Mode_3 in make-up mode).
enum class TopMode { Mode_2, Mode_3 };

void OpenThemeInfo(std::function<void()> onClose);
void OpenGuide(const char* guide, std::function<void()> onFinish = {});
// The contest with the model's own look and the background's sprite.
void OpenFight(const engine::Image* background, std::shared_ptr<RoleBodyData> look);
void OpenMap();
void OpenHome();
void SetTopBar(TopMode mode, std::function<void()> back);
void OpenMenu();
void CloseMenu();
void FreshMenuFor(ViewBase* view);
void OpenStore(ItemID productid);
void OpenOnlineReward();
void OpenPhoto(std::shared_ptr<RoleBodyData> look, int id);
void OpenProfile();
void AddTaskProgress(EveryTaskID task, int count);
// An interstitial at that placement, whose outcome nobody waits for.
void RequestInterstitial(AdDes placement);

// The post flow's social host.
void OpenComposer(std::shared_ptr<ViewData> data);
void HideComposer();
bool ComposerShowing();
void OpenSavedLooks();
// Leaves the post flow for the screen that began it (the feed or the own profile).
void LeavePostFlow();
ViewBase* SavedLooksView();

}  // namespace dressup
}  // namespace hemline::game
