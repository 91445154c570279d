#pragma once
// The social kit: started once, then asked for the deferred app link, the link through which the
// game may have been installed.

#include <functional>
#include <string>

#include "platform/owner.h"

namespace hemline::platform {

struct AppLinkData {
  std::string target_url;  // empty when there is no link
};

class SocialKit {
 public:
  virtual ~SocialKit() = default;
  // `done` runs from a later Poll once the kit has started.
  virtual void Initialize(Owner owner, std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  // `result` runs from a later Poll.
  virtual void FetchDeferredAppLink(Owner owner,
                                    std::function<void(const AppLinkData&)> result) = 0;
  // Delivers the answers that have come in; the frame loop calls it once a frame.
  virtual void Poll() = 0;
};

}  // namespace hemline::platform
