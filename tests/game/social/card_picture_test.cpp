// A post card's picture is read in the background: the card shows its placeholder, asks for the
// pixels only once it is laid out near the screen, and shows the whole look when they are in,
// keeping them in memory until it is on the screen. Its avatar is asked for as soon as it takes the
// post.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/screen.h"
#include "engine/engine_fixture.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_services.h"
#include "game/social/user_data_item.h"
#include "platform/testing/temp_folder.h"

namespace hemline::game {
namespace {

namespace fs = std::filesystem;

class CardPicture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "index");
    fs::create_directories(folder_ / "sprites/model");
    WritePng("sprites/model/bg.png");
    WritePng("sprites/model/star.png");
    WritePng("sprites/model/head_7.png");
    std::ofstream(folder_ / "index/test.json") << R"({"sprites": {
      "head_7": {"file": "sprites/model/head_7.png", "size": [8, 8]},
      "bg": {"file": "sprites/model/bg.png", "size": [8, 8]},
      "star": {"file": "sprites/model/star.png", "size": [8, 8]}}})";
    index_ = render::AssetIndex::Load(folder_);
    sprites_ = std::make_unique<render::SpriteLibrary>(index_, textures_);
    engine::UiServices::Get() = {};
    engine::UiServices::Get().sprites = sprites_.get();
  }
  void TearDown() override { engine::UiServices::Get() = {}; }

  void WritePng(const std::string& name) {
    const auto png = render::EncodePng(render::MakeImage(8, 8));
    std::ofstream(folder_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  // A card with only the parts the picture needs, placed `y` below the screen's bottom edge.
  UserDataItem& MakeCard(float y) {
    engine::GameObject& card = engine::GameObject::CreateRect("Card");
    card.rectTransform()->SetSizeDelta({1080, 1200});
    card.rectTransform()->SetAnchoredPosition({540, y});
    engine::GameObject& content = engine::GameObject::CreateRect("Content", &card);
    engine::GameObject& user = engine::GameObject::CreateRect("UserObj", &content);
    engine::GameObject::CreateRect("UserIcon", &user).AddComponent<engine::Image>();
    engine::GameObject& window = engine::GameObject::CreateRect("ShowImage", &content);
    window.AddComponent<engine::Image>();
    engine::GameObject& layer = engine::GameObject::CreateRect("Layer", &window);
    layer.AddComponent<engine::Image>();
    engine::GameObject& placeholder = engine::GameObject::CreateRect("Placeholder", &window);
    placeholder.AddComponent<engine::Image>();
    placeholder.SetActive(false);
    engine::GameObject& sticker = engine::GameObject::CreateRect("OrnTemplate", &card);
    sticker.SetActive(false);
    UserDataItem& item = card.AddComponent<UserDataItem>();
    item.m_OrnImage = sticker.AddComponent<engine::Image>();
    item.Init();
    return item;
  }

  // A background with one sticker over it.
  static std::vector<PlayerSendData> StickerPost() {
    PlayerSendData post;
    post.tweet_id = "t1";
    post.img.imageBg = "bg";
    post.img.imageScreenY = 1;
    NewModelList model;  // no model template here: only the sticker is made
    model.m_pos = model.m_rot = "0,0,0";
    model.m_scale = "1,1,1";
    post.img.ornmodellist.push_back(model);
    OrnList sticker;
    sticker.m_IconName = "star";
    sticker.m_pos = sticker.m_rot = "0,0,0";
    sticker.m_scale = "1,1,1";
    sticker.index = 1;
    post.img.ornlist.push_back(sticker);
    return {post};
  }

  // Frames, each taking in what the readers finished, until `done` or ten seconds of real time
  // (the readers are threads of their own).
  template <class Done>
  bool FramesUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit) {
      Frame();
      sprites_->EndFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static engine::GameObject& Window(UserDataItem& card) {
    return *card.gameObject().Find("Content/ShowImage");
  }
  static bool PictureShown(UserDataItem& card) {
    return Window(card).GetChild(0).activeSelf() && !Window(card).Find("Placeholder")->activeSelf();
  }

  platform::testing::TempFolder temp_;
  const fs::path& folder_ = temp_.path();
  render::AssetIndex index_;
  render::TextureStore textures_;
  std::unique_ptr<render::SpriteLibrary> sprites_;
};

TEST_F(CardPicture, WaitsBehindItsPlaceholderUntilNearTheScreenAndThenShowsTheWholeLook) {
  std::vector<PlayerSendData> posts = StickerPost();
  UserDataItem& card = MakeCard(-10 * engine::kScreenHeight);
  card.Refresh(0, posts);
  const render::Sprite bg = *sprites_->Find("bg");
  const render::Sprite star = *sprites_->Find("star");
  RunFor(0.5);  // laid out, far below the screen
  EXPECT_FALSE(PictureShown(card));
  EXPECT_TRUE(Window(card).Find("Placeholder")->activeSelf());
  EXPECT_FALSE(sprites_->IsReading(bg) || sprites_->IsLoaded(bg));  // not asked for yet

  card.gameObject().rectTransform()->SetAnchoredPosition({540, 0});
  Frame();
  EXPECT_TRUE(sprites_->IsReading(bg) || sprites_->IsLoaded(bg));  // asked for once near
  ASSERT_TRUE(FramesUntil([&] { return PictureShown(card); }));
  EXPECT_TRUE(sprites_->IsLoaded(bg));
  EXPECT_TRUE(sprites_->IsLoaded(star));
}

// A recycled card takes its post far below the screen; the first frame that met an avatar not yet
// asked for would stop for it, so the card asks for it at once, though its picture still waits,
// and keeps it in memory until it comes up, though pictures used since crowd the budget.
TEST_F(CardPicture, AsksForItsAvatarAsSoonAsItTakesThePostAndKeepsIt) {
  std::vector<PlayerSendData> posts = StickerPost();
  posts[0].avatar = "head_7";
  UserDataItem& card = MakeCard(-10 * engine::kScreenHeight);
  card.Refresh(0, posts);
  const render::Sprite avatar = *sprites_->Find("head_7");
  EXPECT_TRUE(sprites_->IsReading(avatar) || sprites_->IsLoaded(avatar));
  const render::Sprite bg = *sprites_->Find("bg");
  EXPECT_FALSE(sprites_->IsReading(bg) || sprites_->IsLoaded(bg));
  ASSERT_TRUE(FramesUntil([&] { return sprites_->IsLoaded(avatar); }));

  sprites_->SetBudget(8 * 8 * 4);  // room for one picture
  const render::Sprite newer = *sprites_->Find("star");
  for (int frame = 0; frame < 30; ++frame) {
    sprites_->Texture(newer);
    Frame();
    sprites_->EndFrame();
  }
  EXPECT_TRUE(sprites_->IsLoaded(avatar));
}

TEST_F(CardPicture, ShowsAtOnceWherePicturesAreWaitedForAndWhenAlreadyIn) {
  std::vector<PlayerSendData> posts = StickerPost();
  sprites_->SetWaitForReading(true);
  UserDataItem& waiting = MakeCard(-10 * engine::kScreenHeight);
  waiting.Refresh(0, posts);
  EXPECT_TRUE(PictureShown(waiting));

  sprites_->SetWaitForReading(false);
  sprites_->Texture(*sprites_->Find("bg"));
  sprites_->Texture(*sprites_->Find("star"));
  UserDataItem& read = MakeCard(-10 * engine::kScreenHeight);
  read.Refresh(0, posts);
  EXPECT_TRUE(PictureShown(read));
}

// A card whose pictures are already in, shown by another card a while ago, shows its look at once
// and keeps them in memory until its picture reaches the screen, though pictures used since crowd
// the budget: far below, and with only its head above the screen's bottom edge.
TEST_F(CardPicture, KeepsPicturesAlreadyInUntilThePictureReachesTheScreen) {
  std::vector<PlayerSendData> posts = StickerPost();
  const render::Sprite bg = *sprites_->Find("bg");
  const render::Sprite star = *sprites_->Find("star");
  const render::Sprite newer = *sprites_->Find("head_7");
  sprites_->Texture(bg);
  sprites_->Texture(star);
  sprites_->EndFrame();
  sprites_->SetBudget(8 * 8 * 4);  // room for one picture
  UserDataItem& card = MakeCard(-10 * engine::kScreenHeight);
  card.Refresh(0, posts);
  EXPECT_TRUE(PictureShown(card));
  const auto crowd = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      sprites_->Texture(newer);
      Frame();
      sprites_->EndFrame();
    }
  };
  crowd();
  EXPECT_TRUE(sprites_->IsLoaded(bg));
  EXPECT_TRUE(sprites_->IsLoaded(star));

  // The card's top edge 30 pixels up the screen; its picture, 60 below that edge, still under it.
  engine::RectTransform& rect = *card.gameObject().rectTransform();
  float top = std::numeric_limits<float>::lowest();
  for (const glm::vec3& corner : rect.GetWorldCorners()) top = std::max(top, corner.y);
  rect.SetAnchoredPosition(rect.anchoredPosition() + glm::vec2(0, 30 - top));
  crowd();
  EXPECT_TRUE(sprites_->IsLoaded(bg));
  EXPECT_TRUE(sprites_->IsLoaded(star));
}

// A card given a text post drops the held picture: nothing is read for it afterwards.
TEST_F(CardPicture, ATextPostDropsAHeldPicture) {
  std::vector<PlayerSendData> posts = StickerPost();
  UserDataItem& card = MakeCard(0);
  card.Refresh(0, posts);
  posts[0].img = {};
  card.Refresh(0, posts);
  RunFor(0.5);
  EXPECT_FALSE(Window(card).activeSelf());
  EXPECT_FALSE(sprites_->IsReading(*sprites_->Find("bg")));
}

}  // namespace
}  // namespace hemline::game
