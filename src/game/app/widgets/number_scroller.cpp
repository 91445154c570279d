/*
 * Runs an integer tween from startNumber to endNumber and writes its value to the Text beside it;
 * with no Text there, the tween and the callback still run.
 */
#include "game/app/widgets/number_scroller.h"

#include <memory>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace hemline::game {

void NumberScroller::Show(int number) {
  if (auto* text = GetComponent<engine::Text>()) text->SetText(std::to_string(number));
}

void NumberScroller::StartAnim(std::function<void()> callback) {
  // Held on the heap because the getter, setter and completion lambdas share this value after
  // StartAnim has returned.
  auto current = std::make_shared<int>(startNumber);
  Show(*current);
  engine::Tweens::To<int>(
      id(), [current] { return *current; },
      [this, current](const int& value) {
        *current = value;
        Show(value);
      },
      endNumber, duration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this, current, callback = std::move(callback)] {
        Show(*current);
        if (callback) callback();
      });
}

}  // namespace hemline::game
