#pragma once
// The game's event hub: events that carry currency, level, avatar, tutorial, daily-task and item
// changes from the code that makes them to the screens that show them. Each event starts empty; a
// listener either adds itself or sets the event to itself alone, and nothing removes one. Raising
// an event without a listener does nothing. A launch begins every event empty again.

#include <string>

#include "engine/core/event.h"

namespace hemline::game {

class ViewBase;

// The engine's event: a listener bound to an owner (`Add(owner.id(), ...)`) is skipped once its
// owner is gone, so a destroyed screen is never called back.
template <class... Args>
using Event = engine::Event<Args...>;

class EventHub {
 public:
  static inline Event<int> FreshGold;           // new gold count
  static inline Event<int> FreshCash;           // new cash
  static inline Event<int> FreshDiamond;        // new diamonds
  static inline Event<> FreshRoleLv;            // the player's level changed
  static inline Event<> FreshRoleHead;          // the player's avatar changed
  static inline Event<int> FreshStar;           // star count
  static inline Event<int> FreshGateTickets;    // gate-ticket count
  static inline Event<ViewBase*> OnViewActive;  // the new top of the back stack
  static inline Event<int> FreshItemData;       // dress id just unlocked
  static inline Event<int> AutoDress;           // dress id a shop list just unlocked, to put on
  static inline Event<> FreshRandInfo;          // free random outfits changed
  static inline Event<> FreshEveryTask;         // daily tasks changed
  static inline Event<> FreshMenuUI;            // the menu's VIP look changed
  static inline Event<std::string, int> FreshGuide;  // guide name, step done

  // Empties every event.
  static void Begin();
};

}  // namespace hemline::game
