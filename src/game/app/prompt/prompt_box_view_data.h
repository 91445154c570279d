#pragma once
// What a message box is opened with: its message, one or two labelled buttons with their colour
// and icon, and whom to tell which button was pressed.

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

#include "engine/scene/transform.h"
#include "game/app/view/view_data.h"

namespace hemline::game {

// A message-box button's face.
enum class popBtnColorType : int { red = 0, blue = 1 };
BOOST_DESCRIBE_ENUM(popBtnColorType, red, blue)

struct PromptBoxViewData : ViewData {
  std::string Content;
  // Gets the pressed button's label; the close button calls nothing.
  std::function<void(const std::string&)> Callback;
  std::string btn1Text;
  std::string btn2Text;
  popBtnColorType btn1Color = popBtnColorType::red;
  popBtnColorType btn2Color = popBtnColorType::red;
  bool btn1ShowIcon = false;
  bool btn2ShowIcon = false;
  bool isShowClose = false;
  bool isOneBtn = false;
  // Called on every open with the box's background and its two buttons, for the tutorial's hand.
  std::function<void(engine::Transform&, engine::Transform&, engine::Transform&)> AddGuideCallback;
};

}  // namespace hemline::game
