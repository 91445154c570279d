/*
 * The social kit answers nothing at once: each request waits for a later Poll, and its callback
 * runs only if the owner is still alive.
 */
#include "platform/desktop/desktop_social.h"

#include <gtest/gtest.h>

#include <optional>

namespace hemline::platform::desktop {
namespace {

TEST(DesktopSocial, StartsOnTheNextPollAndFindsNoLink) {
  DesktopSocial kit;
  bool started = false;
  std::optional<AppLinkData> link;
  kit.Initialize(Owner::Forever(), [&] {
    started = true;
    // This request is made while Poll is running callbacks, so it must wait for the next Poll and
    // not join the current round.
    kit.FetchDeferredAppLink(Owner::Forever(), [&](const AppLinkData& data) { link = data; });
  });
  EXPECT_FALSE(started);
  kit.Poll();
  EXPECT_TRUE(started);
  EXPECT_TRUE(kit.IsInitialized());
  EXPECT_FALSE(link) << "the link was fetched in the same frame as it was asked for";
  kit.Poll();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target_url, "");
}

TEST(DesktopSocial, StartsEvenWhenTheCallerHasGone) {
  DesktopSocial kit;
  auto caller = std::make_shared<int>(0);
  bool heard = false;
  kit.Initialize(Owner(caller), [&] { heard = true; });
  caller.reset();
  kit.Poll();
  // A gone owner silences only the callback; the start itself still counts.
  EXPECT_TRUE(kit.IsInitialized());
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace hemline::platform::desktop
