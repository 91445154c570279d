#pragma once
// The desktop's social kit: it starts, and finds no deferred app link, since nothing installs the
// game through one here.

#include <functional>
#include <vector>

#include "platform/social_kit.h"

namespace hemline::platform::desktop {

class DesktopSocial final : public SocialKit {
 public:
  void Initialize(Owner owner, std::function<void()> done) override;
  bool IsInitialized() const override;
  void FetchDeferredAppLink(Owner owner, std::function<void(const AppLinkData&)> result) override;
  void Poll() override;

 private:
  struct Answer {
    Owner owner;
    std::function<void()> deliver;
  };
  std::vector<Answer> answers_;
  bool initialized_ = false;
};

}  // namespace hemline::platform::desktop
