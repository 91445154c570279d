#pragma once
// Everything the platform supplies, as the game is handed it at launch. The game sees only these
// interfaces; which implementations stand behind them is chosen in one place outside the game.

#include <functional>

#include "platform/ad_kit.h"
#include "platform/app_folders.h"
#include "platform/attribution_kit.h"
#include "platform/device.h"
#include "platform/house_ad_presenter.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/social_kit.h"
#include "platform/web_client.h"

namespace hemline::platform {

struct Services {
  AppFolders folders;
  Preferences& preferences;
  WebClient& web;
  Device& device;
  Pictures& pictures;
  AdKit& ads;
  AttributionKit& attribution;
  SocialKit& social;
  // Where the advert kit shows house adverts on a screen of the game's, this takes that screen (for
  // as long as `owner` lives); empty where the kit draws its own.
  std::function<void(HouseAdPresenter& screen, Owner owner)> present_house_ads;
};

}  // namespace hemline::platform
