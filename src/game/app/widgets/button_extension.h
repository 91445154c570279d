#pragma once
// How every screen binds a button: the handler runs on each click, after the common click sound
// when autosound is on. Handlers bound this way stay for the button's life.

#include <functional>

namespace hemline::engine {
class Button;
}

namespace hemline::game {

class ButtonExtension {
 public:
  static void AddListener(engine::Button& button, std::function<void()> call,
                          bool autosound = true);
};

}  // namespace hemline::game
