#include "random_play.h"

#include <iterator>
#include <regex>
#include <set>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/input_field.h"
#include "game/menu/guide_view.h"
#include "object_path.h"
#include "screen_probe.h"

namespace hemline::playtest {

namespace {

// How long random play waits for something to tap before it calls the screen a dead end.
constexpr double kMostWaitForTargets = 30;
// How long `home` lets a screen settle after each tap: pop-ups open and shut in under a second.
constexpr double kHomeSettle = 1.0;
// Controls that lead away from the screen in front, which `home` tries before any other: those
// that lead back first, since going on and back by turns (a post's next and back) goes nowhere.
const std::regex kWayBack("close|back|return|exit|home|map|cancel|skip|later", std::regex::icase);
const std::regex kWayOut(
    "close|back|return|exit|home|map|ok|yes|confirm|cancel|skip|later|next|start|play|continue|"
    "claim|collect|get|done|finish|save",
    std::regex::icase);
// How often `home` takes a way back when one shows, and how often a way back or on; else any
// control, so that a way out that leads nowhere (a pop-up that opens again) does not hold it.
constexpr double kWayBackChance = 0.5;
constexpr double kWayOutChance = 0.75;
// How many taps `home` may spend following the tutorial, over and above its own: the tutorial
// leads through a whole contest, and one that never lets go is a dead end too.
constexpr int kMostGuidedTaps = 200;
// How long a swipe that the tutorial asks for takes.
constexpr double kGuidedSwipeSeconds = 0.5;
// Up to how many steps `monkey` answers with each step it took.
constexpr int kMonkeyToldSteps = 20;
// How long a random drag takes.
constexpr const char* kMonkeyDragSeconds = "0.3";
// Out of how many chances each kind of monkey step is taken: taps, drags, typing (when a text
// field has the focus), the back key, and waits for the rest.
constexpr int kMonkeyRolls = 20;
constexpr int kTapRolls = 14;
constexpr int kDragRolls = 2;
constexpr int kTypeRolls = 2;
// What the monkey types.
constexpr const char* kWords[] = {
    "Hi",     "Love it!", "时尚", "Très chic",
    "Привет", "かわいい", "👗✨",   "a very long line of text to see how it fits"};
// The layout's frame, which random drags stay inside.
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

std::string TapLine(glm::vec2 point) {
  return "tap " + std::to_string(point.x) + " " + std::to_string(point.y);
}

glm::vec2 PointOf(const Json& target) {
  return {target["x"].get<float>(), target["y"].get<float>()};
}

}  // namespace

void RandomPlay::Take(std::vector<std::string>& done, const std::string& line) {
  done.push_back(line);
  driver_.Do(line);
}

const Json& RandomPlay::Pick(const Json& choices) {
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(chance_)];
}

Json RandomPlay::WaitForTargets(const std::vector<std::string>& done) {
  Json targets = TapTargets();
  for (double waited = 0; targets.empty(); waited += kFrame) {
    if (waited >= kMostWaitForTargets) {
      throw Failure{"nothing to tap for 30 s on " + OpenViews().dump() + TutorialStep() +
                    "; replay with:\n" + ReplayScript(done)};
    }
    driver_.Frame();
    targets = TapTargets();
  }
  return targets;
}

std::string RandomPlay::MonkeyStep(const Json& targets) {
  const int roll = std::uniform_int_distribution<int>(0, kMonkeyRolls - 1)(chance_);
  if (roll < kTapRolls) return TapLine(PointOf(Pick(targets)));
  if (roll < kTapRolls + kDragRolls) {
    std::uniform_real_distribution<float> x(0, kScreenWidth), y(0, kScreenHeight);
    const float x1 = x(chance_), y1 = y(chance_), x2 = x(chance_), y2 = y(chance_);
    return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
           " " + std::to_string(y2) + " " + kMonkeyDragSeconds;
  }
  if (roll < kTapRolls + kDragRolls + kTypeRolls && engine::InputField::Focused())
    return std::string("type ") +
           kWords[std::uniform_int_distribution<std::size_t>(0, std::size(kWords) - 1)(chance_)];
  if (roll == kTapRolls + kDragRolls + kTypeRolls) return "key back";
  return "wait " + std::to_string(std::uniform_real_distribution<double>(0.1, 1.5)(chance_));
}

Json RandomPlay::Monkey(int steps) {
  std::set<std::string> seen;
  std::vector<std::string> done;
  for (int step = 0; step < steps; ++step) {
    const Json targets = WaitForTargets(done);
    for (const auto& view : OpenViews()) seen.insert(view.get<std::string>());
    Take(done, MonkeyStep(targets));
  }
  Json views = Json::array();
  for (const auto& view : seen) views.push_back(view);
  // A short stretch also says what it did, to find the step that led somewhere.
  if (steps <= kMonkeyToldSteps) return {{"views", views}, {"did", done}};
  return {{"views", views}};
}

std::optional<RandomPlay::Guided> RandomPlay::GuidedTarget() {
  std::optional<GuidedControls> guided = WhatTheTutorialPointsAt();
  if (!guided) return std::nullopt;
  // Any one of them: a step that points at a whole bar is done by the right one of its
  // controls, which the first alone may never be.
  const auto& controls = guided->controls;
  return Guided{
      controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(chance_)],
      guided->gesture};
}

std::string RandomPlay::FollowGuide(const Guided& guided) const {
  using game::GuideType;
  const glm::vec2 at = guided.target.point;
  const std::string name = guided.target.control ? NameOf(*guided.target.control.Get()) : "";
  if (guided.gesture == GuideType::Click) return TapLine(at) + "  # guide: " + name;
  glm::vec2 reach{0, 0};
  if (auto* rect = guided.target.control->rectTransform())
    reach = rect->WorldRect().size() * game::GuideView::kSwipeReach;
  glm::vec2 way{0, 0};
  switch (guided.gesture) {
    case GuideType::TopToBottom:
      way = {0, -reach.y};
      break;
    case GuideType::BottomToTop:
      way = {0, reach.y};
      break;
    case GuideType::LeftToRight:
      way = {reach.x, 0};
      break;
    case GuideType::RightToLeft:
      way = {-reach.x, 0};
      break;
    case GuideType::Click:
      break;
  }
  const glm::vec2 from = at - way, to = at + way;
  return "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
         std::to_string(to.x) + " " + std::to_string(to.y) + " " +
         std::to_string(kGuidedSwipeSeconds) + "  # guide: " + name;
}

Json RandomPlay::HomeTarget(const Json& targets) {
  Json ways_back = Json::array(), ways_out = Json::array();
  for (const auto& target : targets) {
    const std::string name = target["name"].get<std::string>();
    if (std::regex_search(name, kWayBack)) ways_back.push_back(target);
    if (std::regex_search(name, kWayOut)) ways_out.push_back(target);
  }
  const double roll = std::uniform_real_distribution<double>(0, 1)(chance_);
  return Pick(!ways_back.empty() && roll < kWayBackChance ? ways_back
              : !ways_out.empty() && roll < kWayOutChance ? ways_out
                                                          : targets);
}

Json RandomPlay::Home(int taps) {
  const std::string settle = "wait " + std::to_string(kHomeSettle);
  std::vector<std::string> done;
  int tapped = 0, guided_taps = 0;
  while (!MapTakesTaps()) {
    const Json targets = WaitForTargets(done);
    // Waiting for something to tap may have let the map come forward.
    if (MapTakesTaps()) break;
    if (auto guided = GuidedTarget(); guided && guided_taps < kMostGuidedTaps) {
      Take(done, FollowGuide(*guided));
      ++guided_taps;
      driver_.Do(settle);
      continue;
    }
    if (tapped == taps) break;
    ++tapped;
    const Json target = HomeTarget(targets);
    Take(done, TapLine(PointOf(target)) + "  # " + target["name"].get<std::string>());
    driver_.Do(settle);
  }
  if (MapTakesTaps()) return {{"taps", tapped}, {"guided", guided_taps}};
  Json names = Json::array();
  for (const auto& target : TapTargets()) names.push_back(target["name"]);
  throw Failure{"home: the map cannot be reached in " + std::to_string(taps) + " taps (and " +
                std::to_string(guided_taps) + " the tutorial asked for) from " +
                OpenViews().dump() + TutorialStep() + " with " + names.dump() +
                " to tap; the taps were:\n" + ReplayScript(done)};
}

}  // namespace hemline::playtest
