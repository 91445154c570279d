#pragma once
// The game's event hub: events that carry currency, level, avatar, tutorial, daily-task and item
// changes from the code that makes them to the screens that show them. Each event starts empty; a
// listener either adds itself or sets the event to itself alone, and nothing removes one. Raising
// an event without a listener does nothing. A launch begins every event empty again.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hemline::game {

class ViewBase;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds `listener` after those already there.
  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Makes `listener` the only one.
  void Set(Listener listener) {
    listeners_.clear();
    listeners_.push_back(std::move(listener));
  }
  bool HasListener() const { return !listeners_.empty(); }
  // Calls every listener in the order they came. A listener added or set while the event is being
  // raised is called from the next raise on.
  void Raise(Args... args) const {
    auto listeners = listeners_;
    for (const auto& listener : listeners)
      if (listener) listener(args...);
  }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<Listener> listeners_;
};

class EventHub {
 public:
  static inline Event<int> FreshGold;                // new gold count
  static inline Event<int> FreshCash;                // new cash
  static inline Event<int> FreshDiamond;             // new diamonds
  static inline Event<> FreshRoleLv;                 // the player's level changed
  static inline Event<> FreshRoleHead;               // the player's avatar changed
  static inline Event<int> FreshStar;                // star count
  static inline Event<int> FreshGateTickets;         // gate-ticket count
  static inline Event<ViewBase*> OnViewActive;       // the new top of the back stack
  static inline Event<int> FreshItemData;            // dress id just unlocked
  static inline Event<int> AutoDress;                // never raised
  static inline Event<> FreshRandInfo;               // free random outfits changed
  static inline Event<> FreshEveryTask;              // daily tasks changed
  static inline Event<> FreshMenuUI;                 // the menu's VIP look changed
  static inline Event<std::string, int> FreshGuide;  // guide name, step done

  // Empties every event.
  static void Begin();
};

}  // namespace hemline::game
