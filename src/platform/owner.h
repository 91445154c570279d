#pragma once
// Who a callback belongs to. A service that holds a callback for later checks its owner just before
// calling it and drops it, uncalled, once the owner is gone; so a reply, an answer or a listener
// can never run into something dead.

#include <memory>

namespace hemline::platform {

class Owner {
 public:
  // Lives for the whole run: for the services' own long-lived listeners and for tests.
  static Owner Forever() { return Owner(); }

  // Bound to whatever a shared or weak pointer keeps alive.
  template <typename T>
  Owner(const std::weak_ptr<T>& alive)
      : alive_(alive), bound_(true) {}  // NOLINT: implicit on purpose
  template <typename T>
  Owner(const std::shared_ptr<T>& alive) : alive_(alive), bound_(true) {}  // NOLINT

  bool Alive() const { return !bound_ || !alive_.expired(); }

 private:
  Owner() = default;
  std::weak_ptr<const void> alive_;
  bool bound_ = false;
};

// A plain object's own lifetime: keep one as a member, and hand out Token() as the owner of every
// callback the object registers. Destroying it (with its object) cancels them all.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Owner Token() const { return Owner(alive_); }

 private:
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace hemline::platform
