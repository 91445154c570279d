/*
 * Checks how events treat several listeners: adding, replacing and clearing them on the shared
 * hub, and adding one from inside a running raise.
 */
#include "game/app/event_hub.h"

#include <gtest/gtest.h>

namespace hemline::game {
namespace {

TEST(EventHub, AddKeepsEveryListenerAndSetLeavesOne) {
  EventHub::Begin();
  EventHub::FreshCash.Raise(5);  // no listener: nothing happens
  std::vector<std::string> heard;
  EventHub::FreshCash.Add([&](int v) { heard.push_back("a" + std::to_string(v)); });
  EventHub::FreshCash.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
  EventHub::FreshCash.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));

  heard.clear();
  EventHub::FreshCash.Set([&](int v) { heard.push_back("c" + std::to_string(v)); });
  EventHub::FreshCash.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"c2"}));

  // The hub's events are static and outlast the test, while the listener captures a local vector
  // by reference.
  EventHub::Begin();
  EXPECT_TRUE(EventHub::FreshCash.empty());
}

TEST(EventHub, ListenerAddedWhileRaisingHearsTheNextRaise) {
  Event<std::string, int> guide;
  int calls = 0;
  guide.Add([&](const std::string&, int) {
    ++calls;
    guide.Add([&](const std::string&, int) { ++calls; });
  });
  guide.Raise("DressUpView", 1);
  EXPECT_EQ(calls, 1);
  // Two listeners run now: the first counts and adds a third, the second counts, giving 1 + 2 = 3.
  guide.Raise("DressUpView", 2);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace hemline::game
