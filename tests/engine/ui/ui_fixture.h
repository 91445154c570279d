#pragma once
// An engine with one screen canvas, and boxes placed on it by their lower-left corner.

#include "engine/engine_fixture.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/place_box.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"

namespace hemline::engine::testing {

class UiTest : public EngineTest {
 protected:
  UiTest() : canvas_(GameObject::CreateRect("Canvas")) {
    UiServices::Get() = {};
    canvas_.AddComponent<Canvas>();
    canvas_.AddComponent<CanvasScaler>();
  }

  // A child placed by its lower-left corner and size, measured from the parent's lower-left.
  static GameObject& Box(std::string name, GameObject& parent, Rect placed) {
    return PlaceBox(std::move(name), parent, placed);
  }
  static Image& Panel(std::string name, GameObject& parent, Rect placed) {
    return Box(std::move(name), parent, placed).AddComponent<Image>();
  }

  // A tap: press, one frame, release, one frame, with the walk before each frame as the loop has.
  void Tap(glm::vec2 at) {
    UiWalker::Update();
    engine_->input().PointerDown(0, at);
    Frame();
    UiWalker::Update();
    engine_->input().PointerUp(0, at);
    Frame();
  }

  GameObject& canvas_;
};

}  // namespace hemline::engine::testing
