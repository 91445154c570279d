/*
 * Queues each answer and delivers it at the next Poll(), so no callback runs inside the call that
 * asked for it. IsInitialized() turns true in that Poll() as well.
 */
#include "platform/desktop/desktop_social.h"

#include <utility>

namespace hemline::platform::desktop {

void DesktopSocial::Initialize(Owner owner, std::function<void()> done) {
  // The kit starts whether or not its caller is still there to hear of it.
  answers_.push_back({Owner::Forever(), [this, owner = std::move(owner), done = std::move(done)] {
                        initialized_ = true;
                        if (owner.Alive() && done) done();
                      }});
}

bool DesktopSocial::IsInitialized() const { return initialized_; }

void DesktopSocial::FetchDeferredAppLink(Owner owner,
                                         std::function<void(const AppLinkData&)> result) {
  // Here the real owner guards the whole delivery, as nothing needs doing once the caller has
  // gone.
  answers_.push_back({std::move(owner), [result = std::move(result)] {
                        if (result) result(AppLinkData{});
                      }});
}

void DesktopSocial::Poll() {
  // The list is emptied before anything runs, so a callback may ask again and is answered at the
  // following Poll().
  std::vector<Answer> ready = std::exchange(answers_, {});
  for (Answer& answer : ready) {
    if (answer.owner.Alive()) answer.deliver();
  }
}

}  // namespace hemline::platform::desktop
