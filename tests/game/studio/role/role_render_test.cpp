// Models of the built wardrobe drawn off screen and checked by pixel: the default look, a full
// random look on the fairest and the deepest skin, the tuck, a recolour and the face close-up.
// With HEMLINE_ROLE_PICTURES set to a folder, each picture is also written there as a PNG.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/time/time_source.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_services.h"
#include "engine/ui/ui_walker.h"
#include "game/app/global.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "game/data/table_loader.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_part_icon.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game::testing {
namespace {

using G = GoodsType;
using render::testing::Near;

// In bytes this is about 237, 230, 245. The checks below compare with {236, 230, 245} at a
// tolerance of 6, which absorbs rounding; change the colour in both places together.
constexpr glm::vec4 kBackdrop{0.93f, 0.9f, 0.96f, 1};
// Where the face sits on the model's canvas, from its centre.
constexpr glm::vec2 kFaceFromCentre{0, 560};
constexpr float kCloseUp = 3.75f;
constexpr float kSmallest = 0.2f;

// Runs against the real asset folder and its built tables, so tests pick items by category and
// property instead of by fixed id.
class RoleRenderTest : public render::testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    const std::filesystem::path root = HEMLINE_ASSET_DIR;
    // A skip leaves SetUp here with engine_ and library_ still null. GoogleTest runs TearDown even
    // so, which is why it must cope with a half-built fixture.
    if (!std::filesystem::exists(root / "index" / "wardrobe.json"))
      GTEST_SKIP() << "the wardrobe is not built";
    engine_ = std::make_unique<engine::Engine>();
    Global::Begin();
    GameDataTool::Begin();
    Storage::Begin(prefs_);
    index_ = std::make_unique<render::AssetIndex>(render::AssetIndex::Load(root));
    LoadBuiltTables(*index_);
    library_ = std::make_unique<render::SpriteLibrary>(*index_, textures);
    engine::UiServices::Get() = {};
    engine::UiServices::Get().sprites = library_.get();
    LayerSprites::Begin();
    canvas_ = &engine::GameObject::CreateRect("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::CanvasScaler>();
  }
  void TearDown() override {
    // The engine goes first, while the sprite library is still alive and reachable through
    // UiServices. The library itself is a member and is destroyed after TearDown.
    engine_.reset();
    LayerSprites::Begin();
    engine::UiServices::Get() = {};
    Global::Begin();
  }

  // Each call adds another model to the same canvas. A test that draws models one after another
  // has to destroy the earlier one, or both appear in the picture.
  RoleBody& Model(std::shared_ptr<RoleBodyData> look) {
    RoleBody& body = BuildRoleBodyTree(*canvas_);
    body.ReView(std::move(look));
    return body;
  }
  static std::shared_ptr<RoleBodyData> DefaultLook() {
    return std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  }
  // The first and last dress of the Body category: the fairest and the deepest skin.
  static int Skin(bool deepest) {
    // Relies on the order of the table's Body rows, and needs at least one.
    const auto skins = GameDataTool::GetDressDataListByType(G::Body);
    return deepest ? skins->back()->ID : skins->front()->ID;
  }

  // Runs one engine frame before collecting the draw list, so changes made since the last picture
  // go through a tick first. The name is used only for the PNG file.
  render::Image Draw(const std::string& name) {
    engine_->Tick();
    render::DrawList list;
    list.BeginCanvasPass(kBackdrop);
    engine::UiWalker::Draw(list);
    render::Image picture = renderer->DrawToImage(list);
    if (const char* folder = std::getenv("HEMLINE_ROLE_PICTURES")) {
      std::filesystem::create_directories(folder);
      const auto png = render::EncodePng(picture);
      // The stream is a temporary, so the file is flushed and closed at the end of this statement.
      // Binary mode keeps the PNG bytes unchanged.
      std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    return picture;
  }
  // The share of pixels that differ from the backdrop.
  static double Covered(const render::Image& picture) {
    const render::Rgba8 back{236, 230, 245, 255};
    // Samples every fourth pixel in both directions, one in sixteen. A 1080 by 1920 picture gives
    // 270 * 480 = 129600 samples.
    int covered = 0;
    for (int y = 0; y < picture.height; y += 4)
      for (int x = 0; x < picture.width; x += 4)
        covered += !Near(At(picture, x, y), back, 6);
    return covered / double((picture.width / 4) * (picture.height / 4));
  }
  // Counts samples, not pixels: with every second pixel taken both ways, a count of 2000 stands
  // for about 8000 pixels. The bounds come from a, so b must be at least as large.
  static int Differing(const render::Image& a, const render::Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height; y += 2)
      for (int x = 0; x < a.width; x += 2) differing += !Near(At(a, x, y), At(b, x, y), 8);
    return differing;
  }

  std::unique_ptr<engine::Engine> engine_;
  MemoryPreferences prefs_;
  std::unique_ptr<render::AssetIndex> index_;
  std::unique_ptr<render::SpriteLibrary> library_;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(RoleRenderTest, TheDefaultLookStandsInTheMiddleOfTheScreen) {
  Model(DefaultLook());
  const render::Image picture = Draw("default");
  const double covered = Covered(picture);
  // The lower bound fails on an empty picture, the upper one on a figure that is far too large or
  // a filled screen.
  EXPECT_GT(covered, 0.08);
  EXPECT_LT(covered, 0.45);
  // The corners are backdrop; the figure's middle is not.
  EXPECT_TRUE(Near(At(picture, 10, 10), {236, 230, 245, 255}, 6));
  EXPECT_FALSE(Near(At(picture, 540, 960), {236, 230, 245, 255}, 6));
}

TEST_F(RoleRenderTest, FullRandomLooksOnTheFairestAndTheDeepestSkin) {
  for (bool deepest : {false, true}) {
    // Seeded before the context and the model are built, so whatever they draw from Random repeats
    // from run to run.
    engine::Random::Seed(deepest ? 11 : 5);
    Global::CTD = CustomThemeData::Build(1, 999);
    auto look = DefaultLook();
    look->dicBodyID()[G::Body] = Skin(deepest);
    RoleBody& body = Model(look);
    body.OnRandom2DressUp(true);
    // Puts the wanted skin back on, whatever the random pass chose for the body.
    body.SetDress(Skin(deepest));
    const render::Image picture = Draw(deepest ? "random-deepest" : "random-fairest");
    EXPECT_GT(Covered(picture), 0.1);
    // The smallest a model is shown (a feed card's extra models).
    body.gameObject().transform().SetLocalScale({kSmallest, kSmallest, 1});
    const render::Image small = Draw(deepest ? "random-deepest-small" : "random-fairest-small");
    // Area shrinks with the square of the scale: 0.2 * 0.2 = 0.04, so a coverage of 0.1 becomes
    // about 0.004. The limit is half of that.
    EXPECT_GT(Covered(small), 0.002);
    Destroy(body.gameObject());
  }
}

TEST_F(RoleRenderTest, RecolouringChangesTheGarmentsPixels) {
  auto look = DefaultLook();
  const auto dresses = GameDataTool::GetDressDataListByType(G::Dress);
  look->dicBodyID()[G::Dress] = dresses->front()->ID;
  RoleBody& body = Model(look);
  const render::Image plain = Draw("dress");
  // The same body is drawn before and after, so the recolour of its second layer is the only
  // change made between the pictures.
  body.OnFreshShaderProperty(G::Dress, body.Layers(G::Dress)->at(1).Get(), {0.45f, 1.0f, 1.0f});
  const render::Image recoloured = Draw("dress-recoloured");
  EXPECT_GT(Differing(plain, recoloured), 2000);
}

TEST_F(RoleRenderTest, TheCloseUpShowsTheFaceAtItsLargestScale) {
  auto look = DefaultLook();
  look->scale = kCloseUp;
  look->primpType = PrimpType::MakeUp;
  RoleBody& body = Model(look);
  // At scale 3.75 a face 560 above the centre sits 560 * 3.75 = 2100 above it. Moving the model by
  // -2100 brings the face to the middle of the screen.
  body.gameObject().rectTransform()->SetAnchoredPosition(-kFaceFromCentre * kCloseUp);
  const render::Image picture = Draw("close-up");
  // The default look has to stay below 0.45, so a model left at normal size would fail here.
  EXPECT_GT(Covered(picture), 0.5);
}

TEST_F(RoleRenderTest, ASnapshotAppliedToAnotherModelDrawsTheSamePicture) {
  auto look = DefaultLook();
  RoleBody& dressed = Model(look);
  // Wears the first item with a shape from each category, so the snapshot has masks to carry as
  // well as sprites. A top must also be one that tucks. A category without rows is passed over.
  for (GoodsType type : {G::Hat, G::Top, G::Skirts}) {
    const std::vector<const DressData*> rows =
        GameDataTool::GetDressDataListByType(type).value_or(std::vector<const DressData*>{});
    for (const DressData* dress : rows) {
      if (!dress->ImgMask.empty() && (type != G::Top || dress->IsTrck)) {
        dressed.SetDress(dress->ID);
        break;
      }
    }
  }
  dressed.SetMaskSwitch(G::Top, true);
  const render::Image original = Draw("snapshot-original");
  RoleBoadyData::Begin();
  // The snapshot travels through RoleBoadyData's static state, so it has to be taken before the
  // source model is destroyed. That model must be gone before the second picture, which should
  // show just the copy.
  RoleBoadyData::GetRoleBoadyImageList(dressed.gameObject());
  Destroy(dressed.gameObject());

  // Starts from the default look, so the hat, top and skirt can reach this model only through the
  // snapshot.
  RoleBody& plain = Model(DefaultLook());
  RoleBoadyData::SetRoleBoadyImage(plain.gameObject());
  const render::Image applied = Draw("snapshot-applied");
  EXPECT_LT(Differing(original, applied), 20);
  RoleBoadyData::Begin();
}

TEST_F(RoleRenderTest, PartIconsFillTheirFrames) {
  const std::vector<GoodsType> shown = {G::Hair,     G::Dress,      G::Top,      G::Shoes,
                                        G::Hat,      G::Bag,        G::Lipstick, G::Earrings,
                                        G::Necklace, G::BackGround, G::Eyes,     G::Sticker};
  constexpr glm::vec2 kIcon{240, 300};
  std::vector<RolePartIcon*> icons;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    RolePartIcon& icon = BuildRolePartIcon(*canvas_, kIcon);
    // Four columns by three rows: x is -390, -130, 130 or 390 and y is 340, 0 or -340, which
    // leaves gaps of 20 and 40 between the icons.
    const glm::vec2 cell{static_cast<float>(i % 4), static_cast<float>(i / 4)};
    icon.gameObject().rectTransform()->SetAnchoredPosition(
        {(cell.x - 1.5f) * (kIcon.x + 20), (1 - cell.y) * (kIcon.y + 40)});
    icon.ReView(GameDataTool::GetDressDataListByType(shown[i])->front()->ID);
    icons.push_back(&icon);
  }
  const render::Image picture = Draw("part-icons");
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(icons[i]->ItemMask->enabled()) << EnumName(shown[i]);
  }
  EXPECT_GT(Covered(picture), 0.1);
  // A one-layer item is drawn from its own layer, small inside its frame, not as a stretched tile.
  const glm::vec2 lipstick_centre{540 + 0.5f * 260, 960 + 0 * 340};
  EXPECT_TRUE(Near(At(picture, static_cast<int>(lipstick_centre.x) - 100,
                      static_cast<int>(lipstick_centre.y) - 120),
                   {236, 230, 245, 255}, 6));
}

// Each shaped mask really cuts the layer under it. The item that gives the shape is hidden, so the
// cut shows; switching the mask off by hand brings back what it hid.
TEST_F(RoleRenderTest, TheFourShapedMasksCutTheLayersUnderThem) {
  // The mask function may also prepare the model: the tuck case turns the top's switch on before
  // it returns the mask.
  struct Case {
    const char* name;
    std::vector<GoodsType> categories;  // the first dress with a shape of each, put on in order
    GoodsType shaper;                   // hidden before drawing
    engine::Mask* (*mask)(RoleBody&);
  };
  const auto first_shaped = [](GoodsType type) {
    const std::vector<const DressData*> rows =
        GameDataTool::GetDressDataListByType(type).value_or(std::vector<const DressData*>{});
    for (const DressData* dress : rows) {
      // Trousers and shoes need a filled second layer: pieces {5001, 5002} fit, {5011, 0} do not.
      // Shoes and tops must have a shape as well, and tops must tuck. The result is 0 when no row
      // fits.
      const bool fits = type == G::Top      ? dress->IsTrck && !dress->ImgMask.empty()
                        : type == G::Pants  ? dress->ContainPieceID.size() > 1 &&
                                                 dress->ContainPieceID[1] > 0
                        : type == G::Shoes  ? dress->ContainPieceID.size() > 1 &&
                                                 dress->ContainPieceID[1] > 0 &&
                                                 !dress->ImgMask.empty()
                                            : !dress->ImgMask.empty();
      if (fits) return dress->ID;
    }
    return 0;
  };
  const std::vector<Case> cases = {
      {"mask-tuck", {G::Skirts, G::Top}, G::Skirts,
       [](RoleBody& b) { b.SetMaskSwitch(G::Top, true); return b.ListMaskTop[2].Get(); }},
      {"mask-boots", {G::Pants, G::Shoes}, G::Shoes, [](RoleBody& b) { return b.ListMaskPants[1].Get(); }},
      {"mask-hat", {G::Hat}, G::Hat, [](RoleBody& b) { return b.ListMaskHair[1].Get(); }},
      {"mask-underwear", {G::Top}, G::Top, [](RoleBody& b) { return b.ListMaskUnderwear[0].Get(); }},
  };
  for (const Case& c : cases) {
    RoleBody& body = Model(DefaultLook());
    for (GoodsType type : c.categories) body.SetDress(first_shaped(type));
    engine::Mask* mask = c.mask(body);
    // Checks that dressing alone, or the tuck switch, turned the mask on. Without this, a mask
    // that was never active would only show up as two equal pictures.
    ASSERT_TRUE(mask->enabled()) << c.name;
    // The shaper covers the very area it cuts away, so it is hidden to let the cut show. The mask
    // has to keep its shape after this.
    body.HidePart(c.shaper);
    const render::Image cut = Draw(c.name);
    mask->SetEnabled(false);
    // The mask's own image still holds the shape sprite. It is blanked so that the shape cannot be
    // drawn itself and be counted as a difference.
    mask->gameObject().GetComponent<CustomImage>()->SetSprite(LayerSprites::Blank());
    const render::Image whole = Draw(std::string(c.name) + "-off");
    EXPECT_GT(Differing(cut, whole), 300) << c.name;
    // The next case builds its own model on the same canvas.
    Destroy(body.gameObject());
  }
}

}  // namespace
}  // namespace hemline::game::testing
