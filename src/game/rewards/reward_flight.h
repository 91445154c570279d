#pragma once
// How the reward screens pay: every amount flies to the top bar, which credits cash and diamonds
// when the flight lands. Other items are not credited; their callback still runs.

#include <functional>

#include "engine/scene/game_object.h"
#include "game/data/enums.h"

namespace hemline::game {

// Flies `count` of `item` from the top bar (or from `start`, when given) and runs `done` after.
// `onCredited` runs in the frame that saves the reward: whatever marks the reward as taken is
// saved there, so a game killed while the reward flies neither loses it nor pays it twice.
void FlyReward(ItemID item, int count, engine::GameObject* start = nullptr,
               std::function<void()> done = nullptr, std::function<void()> onCredited = nullptr);

// The wheel's prize: the pop-up that announces it, and its flight to the top bar, which runs
// `onCredited` as it saves the prize.
void ShowWheelPrize(ItemID item, int count, std::function<void()> onCredited = nullptr);

// Makes the top bar's counters and avatar ignore taps (while the wheel turns), or answer again.
void HoldTopBar(bool held);

}  // namespace hemline::game
