/*
 * Answers questions about the screen from the live scene and the UI walker's list of tap targets,
 * keeping nothing between calls. The map and tutorial checks match listed controls to a wanted
 * object by identity or ancestry. Both tutorial queries start at OpenGuide, so without an open
 * guide they give an empty answer.
 */
#include "screen_probe.h"

#include <algorithm>
#include <any>

#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "game/app/global.h"
#include "game/app/view/view_base.h"
#include "game/app/view/view_manager.h"
#include "game/data/config_tables.h"
#include "game/menu/guide_view.h"
#include "object_path.h"

namespace hemline::playtest {

namespace {

using engine::GameObject;

// Looks up the guide's name, then its step number. Null when the guide has no data or either key
// is absent, so callers must test the result.
const game::GuideInfoData* CurrentGuideStep(const game::GuideView& guide) {
  if (!guide.data()) return nullptr;
  const auto steps = game::Global::GuideList.find(guide.data()->GuideName);
  if (steps == game::Global::GuideList.end()) return nullptr;
  const auto step = steps->second.find(guide.CurrentStep());
  return step == steps->second.end() ? nullptr : step->second;
}

const game::GuideView* OpenGuide() {
  game::ViewManager* views = game::ViewManager::Instance();
  if (!views || !views->IsViewOpened<game::GuideView>()) return nullptr;
  return views->GetView<game::GuideView>();
}

}  // namespace

nlohmann::ordered_json OpenViews() {
  std::vector<game::ViewBase*> views;
  engine::Scenes::ForEachObject(false, [&](GameObject& object) {
    for (auto* view : object.GetComponents<game::ViewBase>())
      if (view->enabled()) views.push_back(view);
  });
  // Stable, so views sharing a sortingOrder keep the order the scene walk found them in: 5, 0, 5
  // becomes 0, 5, 5 with the first 5 still ahead.
  std::stable_sort(views.begin(), views.end(),
                   [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (auto* view : views) names.push_back(view->ViewName());
  return names;
}

nlohmann::ordered_json TapTargets() {
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  for (const auto& target : engine::UiWalker::ListTapTargets()) {
    if (GameObject* control = target.control.Get())
      targets.push_back({{"name", NameOf(*control)}, {"x", target.point.x}, {"y", target.point.y}});
  }
  return targets;
}

bool MapTakesTaps() {
  Resolved map = ResolveObject("MapView");
  if (!map.object || !map.object->activeInHierarchy()) return false;
  // An active map can still be covered, so one reachable control at or below it is required.
  for (const auto& target : engine::UiWalker::ListTapTargets()) {
    GameObject* control = target.control.Get();
    if (control && (control == map.object || control->IsChildOf(*map.object))) return true;
  }
  return false;
}

std::optional<GuidedControls> WhatTheTutorialPointsAt() {
  const game::GuideView* guide = OpenGuide();
  if (!guide) return std::nullopt;
  GameObject* pointed = nullptr;
  game::GuideType gesture = game::GuideType::Click;
  // An active OK button wins over the step's target, and the gesture stays Click whatever the
  // step's GuideTp says.
  if (guide->btnOk && guide->btnOk->gameObject().activeInHierarchy()) {
    pointed = &guide->btnOk->gameObject();
  } else if (const game::GuideInfoData* step = CurrentGuideStep(*guide)) {
    // The pointer form of any_cast gives null instead of throwing when Target is empty or holds
    // another type; pointed then stays null and the result is none.
    const auto* target = std::any_cast<engine::Handle<engine::Transform>>(&step->Target);
    if (target && target->Get()) pointed = &(*target)->gameObject();
    gesture = step->GuideTp;
  }
  if (!pointed) return std::nullopt;
  GuidedControls guided{{}, gesture};
  for (const auto& target : engine::UiWalker::ListTapTargets()) {
    GameObject* control = target.control.Get();
    // Ancestry is tested both ways: a bar takes in the controls under it, and an icon inside a
    // button takes in that button.
    if (control &&
        (control == pointed || control->IsChildOf(*pointed) || pointed->IsChildOf(*control)))
      guided.controls.push_back(target);
  }
  if (guided.controls.empty()) return std::nullopt;
  return guided;
}

std::string TutorialStep() {
  const game::GuideView* guide = OpenGuide();
  if (!guide || !guide->data()) return "";
  return " (tutorial " + guide->data()->GuideName + " at step " +
         std::to_string(guide->CurrentStep()) + ")";
}

}  // namespace hemline::playtest
