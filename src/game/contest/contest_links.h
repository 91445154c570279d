#pragma once
// What the contest screens ask of the rest of the game: crediting a reward through the top bar,
// the tutorial overlay and its targets, daily-task progress, and the screens a contest opens
// (dress-up, VIP store, rating prompt, home). One place, so every screen calls them alike.

#include <functional>
#include <string>

#include "engine/scene/transform.h"
#include "game/data/enums.h"

namespace hemline::game::contest {

// Flies `count` of `item` to the top bar, which credits it when the flight ends; then `done`.
// `credited` runs in the frame the reward is saved: what marks the reward as taken goes there, so
// it is saved with the reward and a restart never pays twice.
void FlyReward(ItemID item, int count, std::function<void()> done,
               std::function<void()> credited = {});

// The tutorial: a step's on-screen target, the report that a step was done, and the overlay.
void AddGuideTarget(const std::string& guide, int step, engine::Transform* target);
void ReportGuideStep(const std::string& guide, int step);
void OpenGuide(const std::string& guide);
void CloseGuide();

void AddTaskProgress(EveryTaskID task, int count);
void CleanTask(EveryTaskID task);

// Dress-up in contest mode, for the context in Global::CTD.
void OpenContestDressUp();
// Asks ahead for the pictures that dress-up screen opens with, for the level and theme chosen.
void PrefetchContestDressUp(int level, int theme);
void OpenVipStore();
void OpenRatingPrompt();
void OpenHome();
// The bottom bar's feed tab, the social tutorial's first target; none before the menu is made.
engine::Transform* FeedTab();
// The dress-up screen, closed when the contest goes home.
void CloseDressUp();

}  // namespace hemline::game::contest
