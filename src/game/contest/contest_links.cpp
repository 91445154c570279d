/*
 * Carries the contest's requests to the rest of the game: rewards, guide steps, task progress, and
 * opening or closing other screens. Calls that need the view manager or the menu look it up each
 * time and do nothing when it is absent, so no pointer to either is kept here. FlyReward differs:
 * without a menu it still runs its callbacks.
 */
#include "game/contest/contest_links.h"

#include <memory>

#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/custom_theme_data.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/every_task_logic.h"
#include "game/menu/guide_view.h"
#include "game/menu/home_view.h"
#include "game/menu/menu_view.h"

namespace hemline::game::contest {
namespace {

void OpenByName(const std::string& name, ViewDataPtr data = nullptr) {
  ViewManager* vm = ViewManager::Instance();
  // A name that is not registered is passed over silently, so the request has no effect where that
  // screen does not exist.
  if (vm && vm->IsRegister(name)) vm->OpenView(name, std::move(data));
}

}  // namespace

void FlyReward(ItemID item, int count, std::function<void()> done, std::function<void()> credited) {
  if (MenuView* menu = MenuView::Instance()) {
    // The menu takes `credited` before `done`, the reverse of this function's own parameters, so
    // take care not to swap them.
    menu->ShowFlyReward(static_cast<int>(item), count, nullptr, std::move(credited),
                        std::move(done));
    return;
  }
  // No top bar to fly to: the reward is credited at once, so nothing earned is lost.
  if (item == ItemID::Cash || item == ItemID::Diamond) Storage::Add_Item<int>(item, count);
  // Both callbacks run before this function returns, with `credited` first. For 50 Cash, storage
  // grows by 50, then `credited` runs, then `done`, which can already read the new balance.
  if (credited) credited();
  if (done) done();
}

void AddGuideTarget(const std::string& guide, int step, engine::Transform* target) {
  if (target) Global::AddGuideInfo(guide, step, *target);
}

void ReportGuideStep(const std::string& guide, int step) {
  // The event is raised only when it has a listener; otherwise the step goes unreported.
  if (!EventHub::FreshGuide.empty()) EventHub::FreshGuide(guide, step);
}

void OpenGuide(const std::string& guide) {
  auto data = std::make_shared<GuideViewData>();
  data->GuideName = guide;
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<GuideView>(data);
}

void CloseGuide() {
  if (ViewManager* vm = ViewManager::Instance(); vm && vm->IsViewOpened<GuideView>())
    vm->CloseView<GuideView>();
}

void AddTaskProgress(EveryTaskID task, int count) { EveryTaskLogic::AddTaskProgress(task, count); }
void CleanTask(EveryTaskID task) { EveryTaskLogic::CleanTask(task); }

void OpenContestDressUp() {
  if (ViewManager* vm = ViewManager::Instance())
    vm->OpenView<DressUpView>(DressUpData::ForContest());
}

void PrefetchContestDressUp(int level, int theme) {
  // This local may be the context's only owner, and the next call gets a bare pointer to it, so
  // PrefetchOpening must not keep that pointer after returning.
  const std::shared_ptr<const CustomThemeData> context = CustomThemeData::Build(level, theme);
  dressup::PrefetchOpening(context.get());
}

void OpenVipStore() { OpenByName("VipStoreView"); }
void OpenRatingPrompt() { OpenByName("ReputationView"); }

void OpenHome() {
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<HomeView>();
}

engine::Transform* FeedTab() {
  MenuView* menu = MenuView::Instance();
  // Each link is tested because the menu, its switch or the tab may be absent. The null result can
  // go straight to AddGuideTarget, which ignores a null target.
  if (!menu || !menu->bottomSwitch || !menu->bottomSwitch->tgNew) return nullptr;
  return &menu->bottomSwitch->tgNew->transform();
}

void CloseDressUp() {
  if (ViewManager* vm = ViewManager::Instance(); vm && vm->IsViewOpened<DressUpView>())
    vm->CloseView<DressUpView>();
}

}  // namespace hemline::game::contest
