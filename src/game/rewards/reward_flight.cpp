/*
 * Pays out rewards by handing them to the menu's flight to the top bar, or by crediting them on
 * the spot when no menu exists. The wheel's prize takes the same route with a pop-up in front.
 */
#include "game/rewards/reward_flight.h"

#include <memory>

#include "game/app/view/view_manager.h"
#include "game/data/storage.h"
#include "game/dressup/reward_views.h"
#include "game/menu/menu_top_view.h"
#include "game/menu/menu_view.h"

namespace hemline::game {

void FlyReward(ItemID item, int count, engine::GameObject* start, std::function<void()> done,
               std::function<void()> onCredited) {
  MenuView* menu = MenuView::Instance();
  if (!menu) {
    // No menu to fly to (it is made once the start button is pressed): credit at once.
    if (item == ItemID::Cash || item == ItemID::Diamond) Storage::Add_Item<int>(item, count);
    // Runs right after the credit in the same call, so the reward and its taken mark are saved
    // together; `done` follows once both are settled.
    if (onCredited) onCredited();
    if (done) done();
    return;
  }
  // The menu takes the two callbacks in the opposite order to this function: credited first, then
  // done.
  menu->ShowFlyReward(static_cast<int>(item), count, start ? &start->transform() : nullptr,
                      std::move(onCredited), std::move(done));
}

void ShowWheelPrize(ItemID item, int count, std::function<void()> onCredited) {
  if (ViewManager* vm = ViewManager::Instance()) {
    auto data = std::make_shared<RewardItemViewData>();
    data->ID = item;
    data->Count = count;
    data->OkCallBack = [] {};
    vm->PushView<RewardItemView>(data);
  }
  // The flight starts without waiting for the pop-up to be answered, and the prize is paid even
  // when there is no view manager.
  FlyReward(item, count, nullptr, nullptr, std::move(onCredited));
}

void HoldTopBar(bool held) {
  MenuView* menu = MenuView::Instance();
  if (menu && menu->topView) menu->topView->m_IsBtnEnable = !held;
}

}  // namespace hemline::game
