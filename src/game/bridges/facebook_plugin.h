#pragma once
// The social kit's start: started once per run by the ad wrapper, then asked for the deferred app
// link. Nothing in the game reads what it keeps yet.

#include <string>

#include "platform/owner.h"

namespace hemline::game {

// The base of the outside services' plug-ins.
class SdkPlugin {
 public:
  virtual ~SdkPlugin() = default;
  virtual void OnInit() = 0;
};

class FacebookPlugin final : public SdkPlugin {
 public:
  // The one plug-in, made on first use.
  static FacebookPlugin& Instance();
  // Forgets the plug-in; a launch begins afresh.
  static void Begin();

  // Starts the social kit, then asks it for the deferred app link.
  void OnInit() override;

  std::string TargetUrl;       // the deferred app link's target; empty until one arrives
  bool IsInitialized = false;  // the kit has reported its start

 private:
  platform::Lifetime lifetime_;
};

}  // namespace hemline::game
