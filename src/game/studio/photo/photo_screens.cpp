/*
 * Makes the photo screens and their parts known to the engine: RegisterPhotoComponents registers
 * the component types, and PhotoScreens lists the two templates that are opened as screens.
 */
#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/gallery_view.h"
#include "game/studio/photo/photo_view.h"
#include "game/studio/photo/role_edit.h"
#include "game/studio/photo/selected_controller.h"
#include "game/studio/photo/touch_event.h"

namespace hemline::game {

namespace {

constexpr ScreenTemplate kPhotoScreens[] = {
    {"PhotoView", ViewDepth::PopUI},
    {"GalleryView", ViewDepth::PopUI},
};

}  // namespace

// Registers parts such as PhotoItem and PhotoBar too, which are no screens themselves but are
// fetched by type from pools.
void RegisterPhotoComponents() {
  engine::ComponentRegistry::Register<TouchEvent>();
  engine::ComponentRegistry::Register<DecorateItem>();
  engine::ComponentRegistry::Register<SelectedController>();
  engine::ComponentRegistry::Register<PhotoView>();
  engine::ComponentRegistry::Register<PhotoItem>();
  engine::ComponentRegistry::Register<PhotoBar>();
  engine::ComponentRegistry::Register<GalleryView>();
  engine::ComponentRegistry::Register<RoleEdit>();
  engine::ComponentRegistry::Register<HeadBelt>();
}

// The span points at a static array, so it stays valid for the whole run.
std::span<const ScreenTemplate> PhotoScreens() { return kPhotoScreens; }

}  // namespace hemline::game
