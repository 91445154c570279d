/*
 * Builds a complete set of game tables and a matching sprite index in memory, so that a model can
 * be dressed and inspected without built assets. The constructor resets the shared state, installs
 * the tables in Global, derives the sprite index from the pieces they list, and publishes the
 * sprite library through UiServices. Tests then call Model to get a dressed body, and read back
 * sprite names and mask shapes with the static helpers. Global, Storage and UiServices are shared
 * by the whole process, so each test sets them up anew.
 */
#pragma once
// A model over a small hand-made wardrobe: two skins, tops that tuck and do not, trousers that go
// into boots and wide ones that do not, a skirt, a dress that excludes the separates, hats with and
// without a shape, underwear, a bag, a light, a blusher and a lipstick. Every piece is a sprite of
// an in-memory asset index named "p<piece id>", so the layers' sprite names show what is worn.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_services.h"
#include "game/app/global.h"
#include "game/data/catalogue_tables.h"
#include "game/data/config_tables.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game::testing {

namespace ids {
// Dress ids and piece ids are separate number ranges in separate tables, so they may coincide:
// 30001 is this skin and also the piece drawn by kLipstick.
inline constexpr int kSkinFair = 30001, kSkinDeep = 30002, kSkinThird = 30003;
inline constexpr int kTuckTop = 40001, kPlainTop = 40002;
inline constexpr int kSlimPants = 50001, kWidePants = 50002;
inline constexpr int kSkirt = 60001;
inline constexpr int kDress = 70001;
inline constexpr int kBoots = 100001, kFlats = 100002;
inline constexpr int kHair = 110001, kBob = 110002;
inline constexpr int kShapedHat = 180001, kFlatHat = 180002;
inline constexpr int kUnderwear = 220001;
inline constexpr int kBag = 160001;
inline constexpr int kLight = 20001;
inline constexpr int kBlusher = 240001;
inline constexpr int kLipstick = 300001;
inline constexpr int kThinHair = 110003;  // lists one piece for two layers
}  // namespace ids

class RoleTest : public engine::testing::EngineTest {
 protected:
  RoleTest() {
    Global::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs_);
    InstallWardrobe();
    index_ = std::make_unique<render::AssetIndex>();
    // SpriteIndexJson reads pieces_, which InstallWardrobe fills, so the tables have to be
    // installed first.
    index_->Merge(SpriteIndexJson(), "wardrobe");
    library_ = std::make_unique<render::SpriteLibrary>(*index_, textures_, "");
    engine::UiServices::Get() = {};
    engine::UiServices::Get().sprites = library_.get();
    LayerSprites::Begin();
    canvas_ = &engine::GameObject::CreateRect("Canvas");
  }
  // UiServices holds a raw pointer to library_. It is cleared here because members are destroyed
  // only after this body has run, and the pointer would otherwise outlive the library.
  ~RoleTest() override {
    LayerSprites::Begin();
    engine::UiServices::Get() = {};
    Global::Begin();
  }

  // A model drawing `look` (the default look when none).
  RoleBody& Model(std::shared_ptr<RoleBodyData> look = nullptr) {
    RoleBody& body = BuildRoleBodyTree(*canvas_);
    if (!look) look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
    body.ReView(look);
    return body;
  }

  // The sprite names of a category's layers, "" for blank ones.
  static std::vector<std::string> Shown(const RoleBody& body, GoodsType type) {
    // Keeps one entry per layer, blank ones included, so a position in the result is the layer's
    // index.
    std::vector<std::string> names;
    for (const auto& layer : *body.Layers(type))
      names.push_back(LayerSprites::IsBlank(layer->sprite()) ? "" : layer->spriteName());
    return names;
  }
  static const engine::Mask& MaskOf(const MaskList& list, std::size_t index) {
    return *list.at(index).Get();
  }
  // The shape a mask cuts with is the sprite of the CustomImage on the mask's own object; "" means
  // it has no shape.
  static std::string ShapeOf(const engine::Mask& mask) {
    const auto* image = mask.gameObject().GetComponent<CustomImage>();
    return LayerSprites::IsBlank(image->sprite()) ? "" : image->spriteName();
  }

  // A contest context whose theme counts these categories.
  void SetTheme(std::vector<GoodsType> categories) {
    // The installed table was not created const, so writing through the cast is well defined. Row
    // 0 is the only theme, ID 1, and it is changed before Build makes the context for that theme.
    auto& themes = const_cast<ThemeConfig&>(*Global::GetData<ThemeConfig>());
    themes.data_cache[0].IncludeType = std::move(categories);
    Global::CTD = CustomThemeData::Build(1, 1);
  }

  // A piece's position in the list is its layer, and 0 leaves that layer empty: kPlainTop's {0, 0,
  // 4013} fills only the third. An empty mask means the item gives no shape to other layers.
  static DressData Dress(int id, GoodsType type, std::vector<int> pieces, std::string mask = {},
                         PrimpType primp = PrimpType::DressUp) {
    DressData dress;
    dress.ID = id;
    dress.GoodsTy = type;
    dress.PrimpTy = primp;
    dress.SellType = UnlockType::Free;
    dress.ContainPieceID = std::move(pieces);
    dress.ImgMask = std::move(mask);
    return dress;
  }

 private:
  template <class T>
  T& Install(std::unique_ptr<T> table) {
    // The reference is taken before the move. It stays valid because only ownership passes to
    // Global; the table itself does not change address.
    T& ref = *table;
    Global::config_datas.push_back(std::move(table));
    return ref;
  }

  void InstallWardrobe() {
    using G = GoodsType;
    using namespace ids;
    auto dresses = std::make_unique<DressConfig>();
    dresses->data_cache = {
        Dress(kSkinFair, G::Body, {3001, 3002, 3003, 3004, 3005, 3006}),
        Dress(kSkinDeep, G::Body, {3011, 3012, 3013, 3014, 3015, 3016}),
        Dress(kSkinThird, G::Body, {3021, 3022, 3023, 3024, 3025, 3026}),
        Dress(kTuckTop, G::Top, {4001, 4002, 4003}, "mask_top"),
        Dress(kPlainTop, G::Top, {0, 0, 4013}),
        Dress(kSlimPants, G::Pants, {5001, 5002}, "mask_pants"),
        Dress(kWidePants, G::Pants, {5011, 0}, "mask_wide"),
        Dress(kSkirt, G::Skirts, {6001, 6002}, "mask_skirt"),
        Dress(kDress, G::Dress, {7001, 7002, 7003}, "mask_dress"),
        Dress(kBoots, G::Shoes, {10001, 10002, 10003}, "mask_boots"),
        Dress(kFlats, G::Shoes, {10011, 0, 0}),
        Dress(kHair, G::Hair, {11001, 11002}),
        Dress(kBob, G::Hair, {11011, 11012}),
        Dress(kThinHair, G::Hair, {11021}),
        Dress(kShapedHat, G::Hat, {18001, 18002}, "mask_hat"),
        Dress(kFlatHat, G::Hat, {0, 18012}),
        Dress(kUnderwear, G::Underwear, {22001}),
        Dress(kBag, G::Bag, {16001, 16002}),
        Dress(kLight, G::Light, {2001, 2002}),
        Dress(kBlusher, G::Blusher, {24001}, {}, PrimpType::MakeUp),
        Dress(kLipstick, G::Lipstick, {30001}, {}, PrimpType::MakeUp),
    };
    // These three lines address rows by position in the list above: 3 is kTuckTop, 19 is kBlusher
    // and 17 is kBag. A row inserted before them shifts the indices, and they must be changed with
    // it.
    dresses->data_cache[3].IsTrck = true;
    dresses->data_cache[19].ListAlpha = {0.9f, 0.8f};
    dresses->data_cache[17].ListHueVal = {0.5f, 1, 1};
    for (auto& dress : dresses->data_cache) {
      for (int piece : dress.ContainPieceID) {
        // Zeros mark empty layers and get neither a piece row nor a sprite: {10011, 0, 0} adds
        // just 10011.
        if (piece > 0) pieces_.push_back(piece);
      }
    }
    Install(std::move(dresses));

    auto pieces = std::make_unique<PieceConfig>();
    for (int piece : pieces_)
      pieces->data_cache.push_back(
          PieceData{.ID = piece, .ImgName = "wardrobe/p" + std::to_string(piece)});
    Install(std::move(pieces));

    auto types = std::make_unique<TypeConfig>();
    // Exclusions are listed from both sides: Top names Dress and Dress names Top. Keep new pairs
    // symmetric too. A def of 0 means the category has no default item.
    const auto type = [](G id, PrimpType primp, std::vector<G> excluded = {}, int def = 0) {
      return TypeData{
          .ID = id, .PrimpTy = primp, .IsOpen = true, .ListExclusion = excluded, .DefID = def};
    };
    types->data_cache = {
        type(G::Body, PrimpType::DressUp, {}, kSkinFair),
        type(G::Top, PrimpType::DressUp, {G::Dress}),
        type(G::Pants, PrimpType::DressUp, {G::Dress, G::Skirts}),
        type(G::Skirts, PrimpType::DressUp, {G::Dress, G::Pants}),
        type(G::Dress, PrimpType::DressUp, {G::Top, G::Pants, G::Skirts}),
        type(G::Shoes, PrimpType::DressUp),
        type(G::Hair, PrimpType::DressUp, {}, kHair),
        type(G::Hat, PrimpType::DressUp),
        type(G::Underwear, PrimpType::DressUp, {}, kUnderwear),
        type(G::Bag, PrimpType::DressUp),
        type(G::Light, PrimpType::DressUp),
        type(G::Blusher, PrimpType::MakeUp),
        type(G::Lipstick, PrimpType::MakeUp),
    };
    Install(std::move(types));

    auto shops = std::make_unique<ShopListConfig>();
    ShopList all{.name = "ShopList_All"};
    int tile = 1;
    // Reads the dress table back from Global, so it must already be installed. Each dress gets its
    // own tile, numbered from 1 in table order.
    for (const auto& dress : Global::GetData<DressConfig>()->data_cache)
      all.datacache.push_back(ShopListData{
          .ID = tile++, .GoodsTy = dress.GoodsTy, .ListDressID = {dress.ID}, .IsOpen = true});
    shops->shoplist_cache = {all};
    Install(std::move(shops));

    auto body = std::make_unique<RoleBodyConfig>();
    body->default_data.defaultdressList = {
        {G::Body, kSkinFair}, {G::Hair, kHair}, {G::Underwear, kUnderwear}, {G::Shoes, kFlats}};
    Install(std::move(body));

    auto themes = std::make_unique<ThemeConfig>();
    // The links must agree across tables: task 11 is the row added below, and the shop list name
    // is the one given to the list above.
    themes->data_cache = {ThemeData{.ID = 1, .ThemeTask = {11}, .ShopListName = "ShopList_All"}};
    Install(std::move(themes));
    auto tasks = std::make_unique<ThemeTaskConfig>();
    tasks->data_cache = {ThemeTaskData{.ID = 11}};
    Install(std::move(tasks));
    auto levels = std::make_unique<LevelConfig>();
    levels->data_cache = {LevelData{.ID = 1}};
    Install(std::move(levels));
  }

  std::string SpriteIndexJson() const {
    std::string json = R"({"sprites":{)";
    const auto entry = [](const std::string& name) {
      return "\"" + name + R"(":{"size":[800,1700],"trim":[0,0,800,1700],"file":"none.png"},)";
    };
    for (int piece : pieces_) json += entry("p" + std::to_string(piece));
    for (const char* mask : {"mask_top", "mask_pants", "mask_wide", "mask_skirt", "mask_dress",
                             "mask_boots", "mask_hat"})
      json += entry(mask);
    // Each entry ends in a comma. The last one is overwritten with the brace that closes
    // "sprites", and the brace added next closes the outer object.
    json.back() = '}';
    return json + "}";
  }

  std::vector<int> pieces_;
  MemoryPreferences prefs_;
  // The library is built on index_ and textures_, so it is declared after both and is destroyed
  // before them.
  std::unique_ptr<render::AssetIndex> index_;
  render::TextureStore textures_;
  std::unique_ptr<render::SpriteLibrary> library_;

 protected:
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace hemline::game::testing
