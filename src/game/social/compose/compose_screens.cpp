#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/social/compose/composer_items.h"
#include "game/social/compose/orn_image_item.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"

namespace hemline::game {

void RegisterComposeComponents() {
  engine::ComponentRegistry::Register<OrnImageItem>();
  engine::ComponentRegistry::Register<SetImageView>();
  engine::ComponentRegistry::Register<SetImageViewItem>();
  engine::ComponentRegistry::Register<SetImageBuyView>();
  engine::ComponentRegistry::Register<RoleBodyitem>();
  engine::ComponentRegistry::Register<SendNewDataView>();
}

// Every screen of this folder lives under the social host, which clones or shows it; the view
// manager opens none of them.
std::span<const ScreenTemplate> ComposeScreens() { return {}; }

}  // namespace hemline::game
