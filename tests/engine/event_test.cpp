/*
 * Checks what an event does when its listeners change the list during a raise, and when a
 * listener's owner is gone. Each listener appends to a list of lines, so the order and number of
 * calls can be compared directly after one or more raises.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine_fixture.h"

namespace hemline::engine::testing {
namespace {

using EventTest = EngineTest;
using Lines = std::vector<std::string>;

TEST_F(EventTest, ListenersMayChangeTheListWhileItIsRaised) {
  Event<int> changed;
  Lines calls;
  // Declared ahead of the first listener, which captures it by reference and reads it during the
  // raise, after the id has been filled in.
  ListenerId second = 0;
  changed.Add([&](int n) {
    calls.push_back("first " + std::to_string(n));
    changed.Remove(second);  // not called in this raise any more
    changed.Add([&](int m) { calls.push_back("late " + std::to_string(m)); });
  });
  second = changed.Add([&](int) { calls.push_back("second"); });
  ListenerId self = 0;
  self = changed.Add([&](int) {
    calls.push_back("once");
    changed.Remove(self);
  });
  changed(1);
  EXPECT_EQ(calls, (Lines{"first 1", "once"}));
  calls.clear();
  // The listener added in the first raise now runs. "first" adds another, which again waits for
  // the next raise.
  changed(2);
  EXPECT_EQ(calls, (Lines{"first 2", "late 2"}));
}

TEST_F(EventTest, SetLeavesOneListenerAndDeadOwnersAreSkipped) {
  Event<> fresh;
  GameObject& bar = GameObject::Create("bar");
  Lines calls;
  fresh.Add(bar.id(), [&] { calls.push_back("bar"); });
  fresh.Add([&] { calls.push_back("menu"); });
  fresh();
  Destroy(bar);
  // Destroy takes effect with the frame, so the owner is gone before the next raise.
  Frame();
  fresh();
  EXPECT_EQ(calls, (Lines{"bar", "menu", "menu"}));
  EXPECT_EQ(fresh.count(), 1u);
  fresh.Set([&] { calls.push_back("top"); });
  // Replaces "top" before it was ever raised, so "top" must not appear.
  fresh.Set([&] {
    calls.push_back("alone");
    fresh.Set([&] { calls.push_back("replaced"); });  // during a raise, for the next one
  });
  calls.clear();
  fresh();
  fresh();
  EXPECT_EQ(calls, (Lines{"alone", "replaced"}));
}

}  // namespace
}  // namespace hemline::engine::testing
