#pragma once
// A multicast event. Listeners are called in the order they were added; they may add or remove
// listeners (themselves included) while the event is being raised: a listener added during a raise
// is first called by the next raise, a listener removed during a raise is not called after that.
//
//   Event<int> FreshCash;
//   FreshCash.Add(owner.id(), [this](int cash) { Show(cash); });   // one more listener
//   FreshCash.Set(owner.id(), [this](int cash) { Show(cash); });   // this listener alone
//   FreshCash(250);
//
// A listener bound to an owner is skipped, and dropped, once the owner is freed.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace hemline::engine {

// Names one listener of one event; 0 names none.
using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // A listener for as long as the event lives.
  ListenerId Add(Listener listener) { return Add(ObjectId{}, std::move(listener)); }
  ListenerId Add(ObjectId owner, Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{next_id_++, owner, !owner, std::move(listener)});
    entries_.push_back(entry);
    return entry->id;
  }
  // Replaces every listener with this one.
  ListenerId Set(Listener listener) { return Set(ObjectId{}, std::move(listener)); }
  ListenerId Set(ObjectId owner, Listener listener) {
    Clear();
    return Add(owner, std::move(listener));
  }
  void Remove(ListenerId listener) {
    for (auto& entry : entries_) {
      if (entry->id == listener) entry->removed = true;
    }
    Compact();
  }
  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    Compact();
  }

  // Calls every listener; nothing when there is none.
  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Held by a copy: a listener may add others, which can move the list.
      std::shared_ptr<Entry> entry = entries_[i];
      if (entry->removed) continue;
      if (!entry->forever && !Object::Find(entry->owner)) {
        entry->removed = true;
        continue;
      }
      entry->listener(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  // Listeners still bound (owners freed since the last raise count until then).
  std::size_t count() const {
    std::size_t live = 0;
    for (const auto& entry : entries_) live += entry->removed ? 0 : 1;
    return live;
  }
  bool empty() const { return count() == 0; }

 private:
  struct Entry {
    ListenerId id;
    ObjectId owner;
    bool forever;
    Listener listener;
    bool removed = false;
  };

  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId next_id_ = 1;
  int raising_ = 0;
};

}  // namespace hemline::engine
