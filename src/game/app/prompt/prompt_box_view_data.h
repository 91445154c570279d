#pragma once
// What a message box is opened with: its message, one or two labelled buttons with their colour
// and icon, and whom to tell which button was pressed.

#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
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

// A question with two labelled buttons, in this order and these colours; the caller adds the
// callback.
inline std::shared_ptr<PromptBoxViewData> TwoButtonQuestion(std::string content, std::string first,
                                                            popBtnColorType first_colour,
                                                            std::string second,
                                                            popBtnColorType second_colour) {
  auto prompt = std::make_shared<PromptBoxViewData>();
  prompt->Content = std::move(content);
  prompt->btn1Text = std::move(first);
  prompt->btn1Color = first_colour;
  prompt->btn2Text = std::move(second);
  prompt->btn2Color = second_colour;
  return prompt;
}

}  // namespace hemline::game
