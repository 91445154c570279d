#include "game/app/global.h"

#include <any>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/serial/enum_names.h"
#include "game/data/config_tables.h"
#include "game/data/custom_theme_data.h"
#include "game/data/storage.h"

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

namespace {

// The saved step that gates a tutorial's registration; greater than 1 means it is behind the
// player. The dress-up tutorials follow the dress-up step, the social one the social step, and
// every other one stops for good once the contest tutorial is over.
std::optional<int> GuideGate(const std::string& guidename) {
  if (serial::EnumFromName<GuideModuleName>(guidename)) return Storage::DressUpStep();
  if (guidename == "SocialDataView") return Storage::SociStep();
  if (Storage::IsGuideOver()) return std::nullopt;
  return 0;
}

}  // namespace

void Global::AddGuideInfo(const std::string& guidename, int step, engine::Transform& target) {
  const std::optional<int> gate = GuideGate(guidename);
  if (!gate || *gate > 1) return;
  auto* table = GetData<GuideConfig>();
  GuideInfoData* row = table ? table->GetDataByNameNID(guidename, step) : nullptr;
  if (!row) {
    engine::log::Warn("Guide: no row for {} step {}", guidename, step);
    return;
  }
  row->Target = engine::Handle<engine::Transform>(target);
  row->IsGone = false;
  GuideList[guidename][step] = row;
}

}  // namespace hemline::game
