#include "game/contest/contest_links.h"

#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/dress_up_view.h"

namespace hemline::game::contest {
namespace {

void OpenByName(const std::string& name, ViewDataPtr data = nullptr) {
  ViewManager* vm = ViewManager::Instance();
  if (vm && vm->IsRegister(name)) vm->OpenView(name, std::move(data));
}

}  // namespace

void FlyReward(ItemID item, int count, std::function<void()> done) {
  if (item == ItemID::Cash) Storage::SetCash(Storage::Cash() + count);
  if (item == ItemID::Diamond) Storage::SetDiamond(Storage::Diamond() + count);
  if (done) done();
}

void AddGuideTarget(const std::string&, int, engine::Transform*) {}

void ReportGuideStep(const std::string& guide, int step) {
  if (!EventHub::FreshGuide.empty()) EventHub::FreshGuide(guide, step);
}

void OpenGuide(const std::string&) {}
void CloseGuide() {}
void AddTaskProgress(EveryTaskID, int) {}
void CleanTask(EveryTaskID) {}
void OpenContestDressUp() {
  auto data = std::make_shared<DressUpData>();
  data->DressOpenType = ViewData::DressViewOpenType::Level;
  data->DressMode = DressUpMode::Fight;
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<DressUpView>(data);
}
void OpenVipStore() { OpenByName("VipStoreView"); }
void OpenRatingPrompt() { OpenByName("ReputationView"); }
void OpenHome() { OpenByName("HomeView"); }

engine::Transform* FeedTab() { return nullptr; }

void CloseDressUp() {
  if (ViewManager* vm = ViewManager::Instance(); vm && vm->IsViewOpened<DressUpView>())
    vm->CloseView<DressUpView>();
}

}  // namespace hemline::game::contest
