// The social kit's start and the deferred app link.

#include "game/bridges/facebook_plugin.h"

#include <gtest/gtest.h>

#include "game/bridges/bridge_fixture.h"

namespace hemline::game::testing {
namespace {

using SocialStart = BridgeTest;

TEST_F(SocialStart, KeepsTheDeferredLinkOnlyWhenThereIsOne) {
  for (std::string link : {"hemline://look/7", ""}) {
    // Begins afresh on each pass; otherwise the plugin would still count as initialised from the
    // first link.
    SdkKits::Begin(ads, attribution, social, {});
    social.link = link;
    FacebookPlugin& plugin = FacebookPlugin::Instance();
    plugin.OnInit();
    // The kit answers only when polled, so OnInit cannot have finished yet.
    EXPECT_FALSE(plugin.IsInitialized);
    Run(0.1);
    EXPECT_TRUE(plugin.IsInitialized);
    EXPECT_EQ(plugin.TargetUrl, link);
  }
}

}  // namespace
}  // namespace hemline::game::testing
