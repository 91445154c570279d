#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/social/compose/composer_items.h"
#include "game/social/compose/crop_frame_drag.h"
#include "game/social/compose/orn_image_item.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/role/model_list_view.h"

namespace hemline::game {

void RegisterComposeComponents() {
  engine::ComponentRegistry::Register<OrnImageItem>();
  engine::ComponentRegistry::Register<SetImageView>();
  engine::ComponentRegistry::Register<SetImageViewItem>();
  engine::ComponentRegistry::Register<SetImageBuyView>();
  engine::ComponentRegistry::Register<RoleBodyitem>();
  engine::ComponentRegistry::Register<SendNewDataView>();
  engine::ComponentRegistry::Register<CropFrameDrag>();
  engine::ComponentRegistry::Register<ModelListView>();
  engine::ComponentRegistry::Register<ModelListItem>();
  engine::ComponentRegistry::Register<ModelListTipsView>();
}

// Every screen of this folder lives under the social host, which clones or shows it; the view
// manager opens none of them.
std::span<const ScreenTemplate> ComposeScreens() { return {}; }

}  // namespace hemline::game
