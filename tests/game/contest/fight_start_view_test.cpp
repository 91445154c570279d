// The contest start: the rival the matching panel draws and saves, the roulette's pick, and the
// dialog that switches theme.

#include "game/contest/fight_start_view.h"

#include <gtest/gtest.h>

#include <set>

#include "contest_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
#include "game/app/pictures/texture_tool.h"
#include "game/data/table_loader.h"

namespace hemline::game::testing {
namespace {

using engine::GameObject;

class FightStartTest : public ContestTest {
 protected:
  FightStartTest() {
    InstallLevels(3);
    auto themes = std::make_unique<ThemeConfig>();
    for (int id : {1, 2, 3, 4, 5}) themes->data_cache.push_back(ThemeData{.ID = id});
    themes->data_cache.push_back(ThemeData{.ID = 8, .IsVip = true});
    themes->data_cache.push_back(ThemeData{.ID = 999});
    Install(std::move(themes));
    auto names = std::make_unique<GirlNameConfig>();
    names->data_cache = {GirlNameData{{"Ava", "Mia", "Zoe"}}, GirlNameData{{"Rose"}}};
    Install(std::move(names));
    Storage::SetIsGuideOver(true);
    VipInfoData plain;  // every player holds the super tier unless the saved record says not
    plain.isSuperVip = false;
    Storage::SaveVipInfoData(plain);

    GameObject& root = GameObject::CreateRect("FightStartView");
    view = &root.AddComponent<FightStartView>();
    GameObject& cells = GameObject::CreateRect("cells", &root);
    GameObject& cell = GameObject::CreateRect("themeCell", &cells);
    grid = &cell.AddComponent<ThemeGrid>();
    for (auto* part : {&grid->selectEffect, &grid->selectImage, &grid->Name, &grid->Change})
      *part = &GameObject::CreateRect("part", &cell);
    view->themeCell = &cell;
    view->themeParent = &cells;
    GameObject& match = GameObject::CreateRect("NewMatchView", &root);
    MatchOpponent& panel = match.AddComponent<MatchOpponent>();
    panel.name2 = GameObject::CreateRect("name2", &match).AddComponent<engine::Text>();
    view->NewMatchView = &match;
    GameObject& dialog = GameObject::CreateRect("Dialog", &root);
    view->Dialog = &dialog;
    view->btnStart = GameObject::CreateRect("btnStart", &root).AddComponent<engine::Button>();
    view->Init(nullptr);
  }

  void Open() {
    auto data = std::make_shared<FightStartViewData>();
    data->levelData = GameDataTool::GetLevelData(2);
    view->Open(data);
  }
  ThemeGrid* CellOf(int theme) {
    for (ThemeGrid* cell : view->themeList)
      if (cell->GetID() == theme) return cell;
    return nullptr;
  }

  FightStartView* view = nullptr;
  ThemeGrid* grid = nullptr;
};

TEST_F(FightStartTest, EveryThemeButTheFreeStyleOneBecomesACellInTableOrder) {
  Open();
  std::vector<int> ids;
  for (ThemeGrid* cell : view->themeList) ids.push_back(cell->GetID());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 8}));
  EXPECT_EQ(FightStartView::RouletteSteps(5, 12), 17);
}

TEST_F(FightStartTest, TheRivalShownAfterTheVsIsTheOneSaved) {
  Open();
  RunFor(2.3);
  EXPECT_FALSE(view->NewMatchView->GetComponent<MatchOpponent>()->name2->gameObject().activeSelf());
  RunFor(0.7);
  const engine::Text& shown = *view->NewMatchView->GetComponent<MatchOpponent>()->name2;
  EXPECT_TRUE(shown.gameObject().activeSelf());
  EXPECT_FALSE(Storage::PKRivalAvatarName().empty());
  EXPECT_EQ(shown.text(), Storage::PKRivalAvatarName());
  EXPECT_TRUE(MatchOpponent::TakeFreshRival());
  EXPECT_FALSE(MatchOpponent::TakeFreshRival());  // one contest shows it
}

// The built avatars and their pictures, read in the background as a running game reads them.
class FightStartAvatarsTest : public FightStartTest {
 protected:
  FightStartAvatarsTest()
      : index(render::AssetIndex::Load(HEMLINE_ASSET_DIR)), sprites(index, textures) {
    LoadBuiltTables(index);  // the avatar table; the themes and names above come first
    engine::UiServices::Get().sprites = &sprites;
  }
  ~FightStartAvatarsTest() override { engine::UiServices::Get() = {}; }

  render::Sprite AvatarSprite(int id) {
    const auto* heads = Global::GetData<HeadConfig>();
    const std::optional<SpriteName> name = heads ? heads->GetHead(id) : std::nullopt;
    const auto sprite = name ? sprites.FindInAtlas(heads->headSpriteAtlas.address, *name)
                             : std::optional<render::Sprite>();
    return sprite.value_or(render::Sprite{});
  }

  render::TextureStore textures;
  render::AssetIndex index;
  render::SpriteLibrary sprites;
};

TEST_F(FightStartAvatarsTest, TheRollsAvatarsAreReadAheadAndTheRivalIsStillTheLastDraw) {
  // Each roll draws an avatar and a name, and the rival is the draw after the twentieth roll.
  constexpr std::uint64_t kSeed = 77;
  constexpr int kLooks = 21;
  auto data = std::make_shared<FightStartViewData>();
  data->levelData = GameDataTool::GetLevelData(2);
  Storage::SavePlayerInfoData(Storage::GetPlayerInfoData());  // a new player draws a name too
  engine::Random::Seed(kSeed);
  std::vector<std::pair<int, std::string>> drawn;
  for (int look = 0; look < kLooks; ++look) {
    const int avatar = TextureTool::getInstance().GetRandomHeadIconID();
    drawn.emplace_back(avatar, Global::GetData<GirlNameConfig>()->GetOneRandomName());
  }
  engine::Random::Seed(kSeed);
  view->Open(data);
  for (int look = 1; look < kLooks; ++look) {
    const render::Sprite sprite = AvatarSprite(drawn[look].first);
    ASSERT_TRUE(sprite) << drawn[look].first;
    EXPECT_TRUE(sprites.IsReading(sprite) || sprites.IsLoaded(sprite)) << "roll " << look;
  }
  RunFor(3);
  EXPECT_EQ(Storage::PKRivalAvatarId(), drawn.back().first);
  EXPECT_EQ(Storage::PKRivalAvatarName(), drawn.back().second);
  EXPECT_EQ(view->NewMatchView->GetComponent<MatchOpponent>()->name2->text(), drawn.back().second);
}

TEST_F(FightStartTest, APlayerWithoutVipNeverGetsTheVipThemeAndTheTutorialAlwaysGetsFour) {
  Open();
  std::set<int> picked;
  for (int run = 0; run < 300; ++run) {
    view->StartSeleAnim();
    picked.insert(view->rewardID);
  }
  EXPECT_FALSE(picked.contains(8));
  EXPECT_EQ(picked.size(), 5u);
  Storage::SetIsGuideOver(false);
  for (int run = 0; run < 20; ++run) {
    view->StartSeleAnim();
    ASSERT_EQ(view->rewardID, 4);
  }
}

TEST_F(FightStartTest, TheRouletteStopsOnItsPickAndOpensIt) {
  Storage::SetIsGuideOver(false);  // lands on theme 4, place 3 of six cells: nine steps
  Open();
  RunFor(2.8);  // the rival is drawn; without the slide the theme box is in at once
  EXPECT_TRUE(view->isPlayingSeleAnim);
  view->OnClickBtnStart();  // ignored while the roulette spins
  EXPECT_TRUE(view->gameObject().activeSelf());
  RunFor(1.8);
  EXPECT_EQ(view->currRandomStep, 9);
  EXPECT_FALSE(view->isPlayingSeleAnim);
  EXPECT_TRUE(CellOf(4)->isOpen);
  EXPECT_TRUE(CellOf(4)->selectEffect->activeSelf());
  EXPECT_FALSE(CellOf(3)->isOpen);
  EXPECT_TRUE(view->btnStart->gameObject().activeSelf());
}

TEST_F(FightStartTest, TheTutorialClosesAThemeBoxLeftOpenWhenTheRouletteStops) {
  // In the game the box can be opened while the rival is matched, when the theme cells of an
  // earlier opening still show; here it is opened as the roulette starts.
  Storage::SetIsGuideOver(false);
  Open();
  view->Dialog->SetActive(true);
  RunFor(5);  // the roulette stops and the tutorial points at Start
  EXPECT_FALSE(view->Dialog->activeSelf());
  EXPECT_TRUE(view->btnStart->gameObject().activeSelf());
}

TEST_F(FightStartTest, AThemeBoxAnsweredWhileTheRouletteSpinsLeavesTheTutorialsTheme) {
  // A second opening in the tutorial: the cells of the first show while the rival is matched, so
  // a box can be opened then and answered once the roulette spins.
  Storage::SaveVipInfoData(VipInfoData{});  // a VIP theme switches at once, with no advert
  Storage::SetIsGuideOver(false);
  Open();
  RunFor(5);
  Open();
  view->OnClickBtnChange(CellOf(8));
  ASSERT_TRUE(view->Dialog->activeSelf());
  RunFor(2.8);
  ASSERT_TRUE(view->isPlayingSeleAnim);
  view->OnDialogBtnYes();
  EXPECT_TRUE(view->Dialog->activeSelf());  // waits for the stop
  RunFor(2);
  EXPECT_FALSE(view->isPlayingSeleAnim);
  EXPECT_EQ(view->rewardID, 4);
  EXPECT_TRUE(CellOf(4)->selectEffect->activeSelf());
  EXPECT_FALSE(CellOf(8)->isOpen);
}

TEST_F(FightStartTest, AVipPlayerCanGetTheVipTheme) {
  Storage::SaveVipInfoData(VipInfoData{});
  Open();
  std::set<int> picked;
  for (int run = 0; run < 300; ++run) {
    view->StartSeleAnim();
    picked.insert(view->rewardID);
  }
  EXPECT_TRUE(picked.contains(8));
}

TEST_F(FightStartTest, AVipThemeWithoutVipSendsThePlayerAwayAndKeepsTheRoulettesTheme) {
  Open();
  RunFor(5);
  const int rolled = view->rewardID;
  view->OnClickBtnChange(CellOf(8));
  EXPECT_TRUE(view->Dialog->activeSelf());
  view->OnDialogBtnYes();
  EXPECT_FALSE(view->Dialog->activeSelf());
  EXPECT_EQ(view->rewardID, rolled);
  EXPECT_FALSE(CellOf(8)->isOpen);
}

TEST_F(FightStartTest, AnOpenThemeIsChosenWithoutTheDialogAndAClosedOneNeedsTheAdvert) {
  Open();
  RunFor(5);
  const int rolled = view->rewardID;
  view->OnClickBtnChange(CellOf(rolled));
  EXPECT_FALSE(view->Dialog->activeSelf());
  const int other = rolled == 1 ? 2 : 1;
  view->OnClickBtnChange(CellOf(other));
  EXPECT_TRUE(view->Dialog->activeSelf());
  view->OnDialogBtnYes();  // no advert can be shown here
  EXPECT_TRUE(view->Dialog->activeSelf());
  EXPECT_EQ(view->rewardID, rolled);
}

TEST_F(FightStartTest, TheOpenThemesNameTakesItsOwnRimAndAReusedCellGetsTheTemplatesBack) {
  const engine::Color plum{0.35f, 0.18f, 0.29f, 1};
  const engine::Color cream{1, 0.96f, 0.93f, 1};
  const engine::Color open_brown{0.43137255f, 0.30588236f, 0.15294118f, 1};
  auto& name =
      GameObject::CreateRect("themeName", &grid->gameObject()).AddComponent<engine::Text>();
  name.SetOutlineColour(plum);
  grid->themeName = &name;
  grid->openNameOutline = cream;
  Storage::SetIsGuideOver(false);  // the roulette lands on theme 4
  Open();
  RunFor(5);
  ASSERT_TRUE(CellOf(4)->isOpen);
  EXPECT_EQ(CellOf(4)->themeName->GetColor(), open_brown);
  EXPECT_EQ(CellOf(4)->themeName->outlineColour(), cream);
  EXPECT_EQ(CellOf(3)->themeName->outlineColour(), plum);

  view->Close();
  Open();  // the cells come back from the pool; none is open until the roulette stops
  for (ThemeGrid* cell : view->themeList) {
    EXPECT_EQ(cell->themeName->GetColor(), engine::Color::White());
    EXPECT_EQ(cell->themeName->outlineColour(), plum);
  }
}

}  // namespace
}  // namespace hemline::game::testing
