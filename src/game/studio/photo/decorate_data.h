#pragma once
// The placement of one sticker (or of one placed model of the post composer): which item, how big,
// whether mirrored, where and how far turned.

#include <functional>
#include <glm/vec3.hpp>

#include "game/app/view/view_data.h"

namespace hemline::game {

class DecorateItem;

struct DecorateData : ViewData {
  int dressID = 0;               // the dress whose first piece is the sticker's picture
  float itemScale = 1;           // uniform scale of the whole sticker
  glm::vec3 iconScale{1, 1, 1};  // scale of the child "icon"; x is -1 when mirrored
  glm::vec3 pos{0, 0, 0};        // local position stored after a move
  float rotate = 0;              // degrees about the screen axis
  std::function<void(DecorateItem&)> closeCallBack;  // when its close control closes it
  bool isTouch = false;                              // may be moved and edited
  bool isModel = false;  // a placed model of the composer, with no picture of its own
};

}  // namespace hemline::game
