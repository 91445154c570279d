#include "game/app/global.h"

#include "game/data/custom_theme_data.h"

namespace hemline::game {

void Global::Begin() {
  config_datas.clear();
  langID = LangID::英文;
  CTD.reset();
  GuideList.clear();
  HUB.Reset();
  VM = nullptr;
  T.Reset();
  E.Reset();
  A.Reset();
  SDK.Reset();
  ResBaseUrl = std::string(kDefaultResBaseUrl);
}

}  // namespace hemline::game
