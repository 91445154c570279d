/*
 * Sets up the whole studio in the constructor and takes it down in the destructor. The static
 * services begin first, then the tables and sprites are built from one asset index, and the
 * component types are registered before the templates are loaded. Tests put photos from Photo()
 * into Storage, create a screen with Make() and drive it. Much of this state is global, so both
 * ends reset it to keep one test from seeing another's.
 */
#pragma once
// The studio's screens from their real templates over the built tables and pictures, with saved
// state in memory and a picture folder of the test process's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/template/template_library.h"
#include "engine/ui/ui_services.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/start/screen_folders.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/role/layer_sprites.h"

namespace hemline::game::testing {

class PhotoTest : public engine::testing::EngineTest {
 protected:
  PhotoTest() {
    Global::Begin();
    EventHub::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs_);
    TextureTool::Begin();
    index_ = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(HEMLINE_ASSET_DIR));
    LoadBuiltTables(*index_);
    sprites_ = std::make_unique<render::SpriteLibrary>(*index_, textures_);
    // Cleared first so that nothing an earlier test set remains. Only a raw pointer is stored, and
    // sprites_ keeps the ownership.
    engine::UiServices::Get() = {};
    engine::UiServices::Get().sprites = sprites_.get();
    LayerSprites::Begin();
    RegisterWidgetComponents();
    RegisterDressUpComponents();
    RegisterPhotoComponents();
    templates_ = std::make_unique<engine::TemplateLibrary>(engine::TemplateLibrary::FromFolder(
        std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates"));
    folder_ =
        std::filesystem::temp_directory_path() / ("hemline-photo-test-" + std::to_string(getpid()));
    // Tests in one process share this folder name, so leftovers are removed before the folder is
    // made again.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~PhotoTest() override {
    templates_.reset();
    LayerSprites::Begin();
    // Drops the raw pointer to sprites_ before the members are destroyed.
    engine::UiServices::Get() = {};
    TextureTool::Begin();
    Global::Begin();
    std::filesystem::remove_all(folder_);
  }

  // The object that Instantiate returns must carry a T, since the component pointer is
  // dereferenced at once.
  template <class T>
  T& Make(std::string_view name) {
    return *templates_->Instantiate(name).GetComponent<T>();
  }

  // A photo of the default look with one sticker, whose picture file exists when `file` is set.
  PhotoItemData Photo(const std::string& name, bool file = true) {
    PhotoItemData photo;
    const RoleBodyData look = GameDataTool::GetDefaultRoleBodyData();
    photo.dicBodyID = look.dicBodyID();
    photo.dicMaskSwitch = look.dicMaskSwitch();
    GoodsData sticker;
    sticker.goodsValue = FirstSticker();
    photo.listDeco = {sticker};
    photo.localPath = (folder_ / name).string();
    // The content is plain text and cannot be decoded as an image; it only makes the file exist.
    if (file) std::ofstream(photo.localPath) << "not a picture";
    return photo;
  }

  // Reads the dress table, so the tables must be loaded, as the constructor does. It gives the
  // first sticker in table order, or 0 when there is none.
  static int FirstSticker() {
    for (const auto& dress : Global::GetData<DressConfig>()->data_cache)
      if (dress.GoodsTy == GoodsType::Sticker) return dress.ID;
    return 0;
  }

  MemoryPreferences prefs_;
  // Declared before sprites_, which is built from textures_ and index_ and is therefore destroyed
  // before both.
  render::TextureStore textures_;
  std::unique_ptr<render::AssetIndex> index_;
  std::unique_ptr<render::SpriteLibrary> sprites_;
  std::unique_ptr<engine::TemplateLibrary> templates_;
  std::filesystem::path folder_;
};

}  // namespace hemline::game::testing
