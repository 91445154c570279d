/*
 * Clears the hub's static events one by one, so an event added to the hub needs its own line here.
 */
#include "game/app/event_hub.h"

namespace hemline::game {

void EventHub::Begin() {
  FreshGold.Clear();
  FreshCash.Clear();
  FreshDiamond.Clear();
  FreshRoleLv.Clear();
  FreshRoleHead.Clear();
  FreshStar.Clear();
  FreshGateTickets.Clear();
  OnViewActive.Clear();
  FreshItemData.Clear();
  AutoDress.Clear();
  FreshRandInfo.Clear();
  FreshEveryTask.Clear();
  FreshMenuUI.Clear();
  FreshGuide.Clear();
}

}  // namespace hemline::game
