#pragma once
// The analytics events. A member's name is at once the event's name, the Key of its token in the
// services' settings and the text the facade's AdjustEvent accepts, so names are exact.

#include <boost/describe/enum.hpp>

namespace hemline::game {

enum class AdjustEventType {
  ad = 0,           // an advert was shown
  ad_analysis = 1,  // how an advert request ended
  Dailyreward = 2,
  Dailytask = 3,
  enter_feed = 4,
  enter_publish = 5,
  guide = 6,
  noads = 7,  // an advert was not shown or not finished
  open = 8,   // the game started
  packb = 9,
  PremiumVIP = 11,
  PremiumVIPDaily = 12,
  publish_post = 13,
  rateCount = 14,
  stage_end = 15,
  stage_start = 16,
  Switchtopic = 17,
  takePhoto = 18,
  turntable = 19,
  unlockItem = 20,
  UnlockVIP = 21,
  VIPDaily = 22,
  VIPtheme = 23,
  Votecount = 24,
};
BOOST_DESCRIBE_ENUM(AdjustEventType, ad, ad_analysis, Dailyreward, Dailytask, enter_feed,
                    enter_publish, guide, noads, open, packb, PremiumVIP, PremiumVIPDaily,
                    publish_post, rateCount, stage_end, stage_start, Switchtopic, takePhoto,
                    turntable, unlockItem, UnlockVIP, VIPDaily, VIPtheme, Votecount)

}  // namespace hemline::game
