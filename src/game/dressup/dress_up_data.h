#pragma once
// What the dress-up screen is opened with, and how its unlock bar ended.

#include <boost/describe/enum.hpp>
#include <memory>

#include "game/app/view/view_data.h"

namespace hemline::game {

struct DressUpData : ViewData {
  // Why the screen is open. Only Edit changes how it is left.
  enum class DressUpMode : int {
    Normal = 1,
    Fight = 2,  // dressing for a contest
    Edit = 3,   // editing one of the player's saved looks
  };

  DressUpMode DressMode = DressUpMode::Normal;
  int ID = 0;  // the saved look edited in Edit mode
  int ThemeID = 0;
  DressViewOpenType m_DressViewOpenType = DressViewOpenType::No;

  // What a contest opens the screen with, from the map's start or from home: the level's
  // dressing in contest mode.
  static std::shared_ptr<DressUpData> ForContest() {
    auto data = std::make_shared<DressUpData>();
    data->DressOpenType = DressViewOpenType::Level;
    data->DressMode = DressUpMode::Fight;
    return data;
  }
};

using DressUpMode = DressUpData::DressUpMode;

// How the bottom unlock bar ended for the item it offered.
enum class GetWay : int {
  广告 = 0,  // "advert": a rewarded advert was watched
  购买 = 1,  // "bought": paid, or unlocked through the advert unlock box
  钻石 = 2,  // "diamonds": kept for callers, never reported by the bar
  关闭 = 3,  // "closed" without unlocking
};
BOOST_DESCRIBE_ENUM(GetWay, 广告, 购买, 钻石, 关闭)

}  // namespace hemline::game
