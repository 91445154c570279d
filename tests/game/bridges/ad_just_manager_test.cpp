// The attribution bridge: its start, its event names and tokens, and its own advert events.

#include "game/bridges/ad_just_manager.h"

#include <gtest/gtest.h>

#include "game/bridges/bridge_fixture.h"
#include "game/net/log_capture.h"

namespace hemline::game::testing {
namespace {

using Attribution = BridgeTest;

TEST_F(Attribution, StartsTheKitWithTheAppTokenAndSendsOpenOnce) {
  // The capture opens before the first Instance call, so the search for the app token at the end
  // covers the bridge's whole start.
  LogCapture log;
  // Gold is stored before the bridge exists because creating it sends the open event at once; set
  // any later, g_total_coin would read 0 instead of 12.
  Storage::SetGold(12);
  AdJustManager& bridge = *AdJustManager::Instance();
  ASSERT_TRUE(attribution.started);
  EXPECT_EQ(attribution.started->app_token, "app-token-123");
  EXPECT_EQ(attribution.started->environment, platform::AttributionEnvironment::kProduction);
  EXPECT_TRUE(attribution.started->launch_deferred_deep_links);
  EXPECT_TRUE(attribution.started->event_buffering);
  ASSERT_EQ(Tokens(), std::vector<std::string>{"tok_open"});
  EXPECT_EQ(attribution.events[0].parameters,
            (EventPairs{{"g_total_coin", "12"},
                        {"g_total_diamond", "0"},
                        {"value", "0"},
                        {"install_version", std::string(kApplicationVersion)}}));
  Run(0.1);
  EXPECT_EQ(AdJustManager::Instance(), &bridge);
  EXPECT_EQ(Tokens().size(), 1u);
  EXPECT_EQ(log.All().find("app-token-123"), std::string::npos);
}

TEST_F(Attribution, NamesAreExactAndEventsWithoutATokenAreDropped) {
  AdJustManager& bridge = *AdJustManager::Instance();
  // Removes the open event sent on creation, so that the empty check below speaks only for the
  // calls made here.
  attribution.events.clear();
  LogCapture log;
  // The settings do hold a token for "open"; the capital letter alone makes this name unknown.
  bridge.AdjustEvent("Open", {});
  EXPECT_TRUE(log.Contains("枚举AdjustEventType不存在Open"));
  bridge.AdjustEvent("Votecount", {});  // a member without a token in the settings
  EXPECT_TRUE(attribution.events.empty());
  // Parameters are a list of pairs, not a map, so a repeated key keeps both values and their
  // order.
  bridge.AdjustEvent("guide", {{"id", "1"}, {"id", "2"}});
  ASSERT_EQ(Tokens(), std::vector<std::string>{"tok_guide"});
  EXPECT_EQ(attribution.events[0].parameters, (EventPairs{{"id", "1"}, {"id", "2"}}));
}

TEST_F(Attribution, AdvertEventsCarryTheBalancesAtTheMomentOfSending) {
  AdJustManager& bridge = *AdJustManager::Instance();
  AdJustManagerExtent::SendAD(bridge, "place", 1);
  // A copy, since the sends that follow add to the same vector and could move its elements.
  const EventPairs before = attribution.events.back().parameters;
  Storage::SetCash(30);
  Storage::SetAmazon(1.5f);
  AdJustManagerExtent::SendNoAD(bridge, "place", 0);
  AdJustManagerExtent::SendAd_analysis(bridge, "place", "RV", 0);
  // The four common pairs come first and the event's own id and type after them. This event went
  // out before the balances changed, so it still shows zeros.
  EXPECT_EQ(before, (EventPairs{{"g_total_coin", "0"},
                                {"g_total_diamond", "0"},
                                {"value", "0"},
                                {"install_version", std::string(kApplicationVersion)},
                                {"id", "place"},
                                {"type", "1"}}));
  // Cash is reported as g_total_diamond and the Amazon balance as value, with 1.5 written without
  // trailing zeros.
  EXPECT_EQ(Param("tok_noads", "g_total_diamond"), "30");
  EXPECT_EQ(Param("tok_noads", "value"), "1.5");
  EXPECT_EQ(Param("tok_noads", "type"), "0");
  EXPECT_EQ(Param("tok_ad_analysis", "name"), "RV");
}

}  // namespace
}  // namespace hemline::game::testing
