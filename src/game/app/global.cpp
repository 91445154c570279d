#include "game/app/global.h"

#include "game/data/custom_theme_data.h"

namespace hemline::game {

void Global::Begin() {
  config_datas.clear();
  langID = LangID::英文;
  CTD.reset();
  GuideList.clear();
}

}  // namespace hemline::game
