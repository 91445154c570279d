/*
 * Keeps one plug-in, made on demand, that starts the social kit and, once the kit reports back,
 * requests the deferred app link.
 */
#include "game/bridges/facebook_plugin.h"

#include <memory>

#include "engine/core/log.h"
#include "game/bridges/sdk_kits.h"

namespace hemline::game {
namespace {
std::unique_ptr<FacebookPlugin> plugin;
}

FacebookPlugin& FacebookPlugin::Instance() {
  if (!plugin) plugin = std::make_unique<FacebookPlugin>();
  return *plugin;
}

// A reference from an earlier Instance call dangles after this, so callers must fetch it anew.
void FacebookPlugin::Begin() { plugin.reset(); }

void FacebookPlugin::OnInit() {
  engine::log::Info("QFBPlugin:OnInit");
  platform::SocialKit* kit = SdkKits::Social();
  if (!kit) {
    engine::log::Error("QFBPlugin: no social kit");
    return;
  }
  kit->Initialize(lifetime_.Token(), [this, kit] {
    IsInitialized = true;
    engine::log::Info("QFBPlugin: the social kit has started");
    kit->FetchDeferredAppLink(lifetime_.Token(), [this](const platform::AppLinkData& link) {
      engine::log::Info("QFBPlugin: deferred app link \"{}\"", link.target_url);
      // An empty link leaves TargetUrl as it was.
      if (!link.target_url.empty()) TargetUrl = link.target_url;
    });
  });
}

}  // namespace hemline::game
