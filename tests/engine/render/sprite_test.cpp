#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace hemline::render {
namespace {

namespace fs = std::filesystem;

// A small built-asset folder: one interface sprite pair, a model layer, a blank sprite.
class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::temp_directory_path() /
        ("hemline-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "index");
    fs::create_directories(folder / "sprites/ui");
    fs::create_directories(folder / "sprites/model");
    WritePng("sprites/ui/btn.png", 8, 4, {0, 255, 0, 255});
    WritePng("sprites/ui/star.png", 3, 3, {255, 255, 0, 128});
    WritePng("sprites/model/top_1.png", 10, 20, {255, 0, 0, 255});
    Write("index/test.json", R"({
      "sprites": {
        "btn": {"file": "sprites/ui/btn.png", "size": [20, 10], "trim": [2, 1, 8, 4],
                "pivot": [0.5, 0.5], "border": [3, 2, 3, 2]},
        "star": {"file": "sprites/ui/star.png", "size": [3, 3]},
        "top_1": {"file": "sprites/model/top_1.png", "size": [100, 200], "trim": [40, 0, 10, 20]},
        "nothing": {"size": [50, 50], "trim": [0, 0, 0, 0]}
      },
      "atlases": {"Icons": ["star"]}
    })");
    index = AssetIndex::Load(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
  }
  void WritePng(const std::string& name, int w, int h, Rgba8 colour) {
    Image image = MakeImage(w, h);
    for (int i = 0; i < w * h; ++i) {
      image.rgba[i * 4] = colour.r;
      image.rgba[i * 4 + 1] = colour.g;
      image.rgba[i * 4 + 2] = colour.b;
      image.rgba[i * 4 + 3] = colour.a;
    }
    const auto png = EncodePng(image);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  // Beside `top_1`: `top_2`, a second picture loaded on demand, and `gone`, whose file is not
  // there.
  void AddSecondPictureAndAMissingOne() {
    WritePng("sprites/model/top_2.png", 5, 3, {0, 0, 255, 255});
    index.Merge(R"({"sprites": {"top_2": {"file": "sprites/model/top_2.png", "size": [5, 3]},
                                "gone": {"file": "sprites/model/gone.png", "size": [4, 4]}}})",
                "more.json");
  }

  // Beside `top_1`: `top_2`, as large, so that a budget of kOnePicture holds either but not both.
  void AddSecondPictureOfTheSameSize() {
    WritePng("sprites/model/top_2.png", 10, 20, {0, 0, 255, 255});
    index.Merge(R"({"sprites": {"top_2": {"file": "sprites/model/top_2.png", "size": [10, 20]}}})",
                "more.json");
  }
  static constexpr std::size_t kOnePicture = 10 * 20 * 4;  // the bytes of `top_1`

  fs::path folder;
  AssetIndex index;
  TextureStore textures;
};

TEST_F(SpriteTest, TrimmedSpriteKeepsItsFullRectAndDrawsOnlyItsPart) {
  SpriteLibrary sprites(index, textures);
  const auto btn = sprites.Find("btn");
  ASSERT_TRUE(btn.has_value());
  const SpriteGeometry& g = sprites.Geometry(*btn);
  EXPECT_EQ(g.size, glm::vec2(20, 10));
  // Trim [2, 1, 8, 4] from the top-left is x 2..10, y 5..9 from the bottom-left.
  EXPECT_EQ(g.trim_min, glm::vec2(2, 5));
  EXPECT_EQ(g.trim_max, glm::vec2(10, 9));
  EXPECT_EQ(g.border, glm::vec4(3, 2, 3, 2));

  // Stretched over a rectangle twice its size, at (100, 100).
  const auto quad = SpriteQuad(g, sprites.Texture(*btn), {100, 100}, {40, 20});
  ASSERT_TRUE(quad.has_value());
  EXPECT_EQ(quad->min, glm::vec2(104, 110));
  EXPECT_EQ(quad->max, glm::vec2(120, 118));

  // Nine-slice cuts find their uvs inside the drawn part; points outside it take its edge.
  const SpriteTexture t{TextureId{1}, {0.5f, 0.5f}, {1, 0}};
  EXPECT_EQ(SpriteUv(g, t, {6, 7}), glm::vec2(0.75f, 0.25f));
  EXPECT_EQ(SpriteUv(g, t, {0, 10}), glm::vec2(0.5f, 0));
}

TEST_F(SpriteTest, BlankSpritesHaveARectButNothingToDraw) {
  SpriteLibrary sprites(index, textures);
  const auto blank = sprites.Find("nothing");
  ASSERT_TRUE(blank.has_value());
  EXPECT_TRUE(sprites.Geometry(*blank).blank);
  EXPECT_EQ(sprites.Geometry(*blank).size, glm::vec2(50, 50));
  EXPECT_FALSE(SpriteQuad(sprites.Geometry(*blank), sprites.Texture(*blank), {0, 0}, {50, 50}));
  EXPECT_FALSE(sprites.Find("missing").has_value());
}

TEST_F(SpriteTest, InterfaceSpritesShareAnAtlasPageWithTheirOwnUvs) {
  SpriteLibrary sprites(index, textures);
  EXPECT_EQ(sprites.atlas_pages(), 1);
  const SpriteTexture btn = sprites.Texture(*sprites.Find("btn"));
  const SpriteTexture star = sprites.Texture(*sprites.FindInAtlas("Icons", "star"));
  EXPECT_EQ(btn.texture, star.texture);
  EXPECT_NE(btn.uv_min, star.uv_min);
  // The page keeps only the rows its one shelf reaches (12 with the padding), in a power of two.
  const Image& page = textures.Find(btn.texture)->pixels;
  EXPECT_EQ(page.height, 16);
  EXPECT_EQ(page.rgba.size(), static_cast<std::size_t>(page.width) * 16 * 4);
  // The uvs cover the sprite's pixels on the page: green for the button.
  const int x = static_cast<int>((btn.uv_min.x + btn.uv_max.x) / 2 * page.width);
  const int y = static_cast<int>((btn.uv_min.y + btn.uv_max.y) / 2 * page.height);
  EXPECT_EQ(page.Pixel(x, y)[1], 255);
  EXPECT_EQ(page.Pixel(x, y)[0], 0);
  // Premultiplied at load: the half-transparent star's yellow is halved.
  const int sx = static_cast<int>((star.uv_min.x + star.uv_max.x) / 2 * page.width);
  const int sy = static_cast<int>((star.uv_min.y + star.uv_max.y) / 2 * page.height);
  EXPECT_EQ(page.Pixel(sx, sy)[0], 128);
  EXPECT_FALSE(sprites.FindInAtlas("Icons", "btn").has_value());
}

TEST_F(SpriteTest, UnusedPixelsAreDroppedAndComeBackOnUse) {
  SpriteLibrary sprites(index, textures);
  const Sprite top = *sprites.Find("top_1");
  EXPECT_FALSE(sprites.IsLoaded(top));  // model layers load on first use
  const TextureId first = sprites.Texture(top).texture;
  EXPECT_NE(textures.Find(first), nullptr);
  for (int i = 0; i < 3; ++i) sprites.EndFrame(2);
  EXPECT_FALSE(sprites.IsLoaded(top));
  EXPECT_EQ(textures.Find(first), nullptr);
  EXPECT_NE(textures.Find(sprites.Texture(top).texture), nullptr);
  EXPECT_EQ(sprites.Find("top_1"), top);  // the handle is the same all run
  // Atlas pages stay.
  for (int i = 0; i < 3; ++i) sprites.EndFrame(2);
  EXPECT_TRUE(sprites.IsLoaded(*sprites.Find("btn")));
}

// A picture asked for ahead is read off the drawing thread: until then it is not ready (drawn as
// nothing), never a stand-in; once read it comes with its mipmap levels, and a waiting library
// never shows it unready.
TEST_F(SpriteTest, PicturesAskedForAheadAreReadInTheBackground) {
  AddSecondPictureAndAMissingOne();
  SpriteLibrary sprites(index, textures);
  const Sprite top = *sprites.Find("top_1");
  sprites.Prefetch(top);
  const SpriteTexture early = sprites.Texture(top);
  if (!early.ready) {
    EXPECT_TRUE(sprites.IsReading(top));
  }
  sprites.FinishReading();
  EXPECT_FALSE(sprites.IsReading(top));
  const SpriteTexture read = sprites.Texture(top);
  ASSERT_TRUE(read.ready);
  const TextureStore::Entry* entry = textures.Find(read.texture);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->pixels.width, 10);
  // 10 x 20 halves down to 1 x 1: 5 x 10, 2 x 5, 1 x 2, 1 x 1.
  ASSERT_EQ(entry->levels.size(), 4u);
  EXPECT_EQ(entry->levels[1].width, 2);
  EXPECT_EQ(entry->levels[1].height, 5);
  EXPECT_EQ(entry->levels.back().width * entry->levels.back().height, 1);
  EXPECT_EQ(entry->levels.back().rgba[0], 255);  // red, as the picture is

  sprites.SetWaitForReading(true);
  const Sprite other = *sprites.Find("top_2");
  sprites.Prefetch(other);
  EXPECT_TRUE(sprites.Texture(other).ready);
  // A file that is not there fails once, logged, and draws white as before.
  const Sprite gone = *sprites.Find("gone");
  sprites.Prefetch(gone);
  const SpriteTexture missing = sprites.Texture(gone);
  EXPECT_TRUE(missing.ready);
  EXPECT_TRUE(missing.texture.is_white());
}

// Several asked for at once: each picture is read once, whether listed twice or already in, and
// the blank and missing ones are left as a single request leaves them.
TEST_F(SpriteTest, PicturesAskedForAheadTogetherAreEachReadOnce) {
  AddSecondPictureAndAMissingOne();
  SpriteLibrary sprites(index, textures);
  const Sprite top = *sprites.Find("top_1");
  const Sprite other = *sprites.Find("top_2");
  const Sprite gone = *sprites.Find("gone");
  const TextureId first = sprites.Texture(top).texture;  // already in
  sprites.Prefetch(std::vector<Sprite>{other, top, other, gone, Sprite{}});
  EXPECT_FALSE(sprites.IsReading(top));
  EXPECT_EQ(sprites.Texture(top).texture, first);
  EXPECT_TRUE(sprites.IsReading(other) || sprites.IsLoaded(other));
  sprites.FinishReading();
  EXPECT_FALSE(sprites.IsReading(other) || sprites.IsReading(gone));
  const SpriteTexture read = sprites.Texture(other);
  ASSERT_TRUE(read.ready);
  EXPECT_EQ(textures.Find(read.texture)->pixels.width, 5);
  EXPECT_TRUE(sprites.Texture(gone).texture.is_white());
}

// A frame's list is built collecting the pictures it meets for the first time; they are read
// together, and the list built again finds every one of them ready.
TEST_F(SpriteTest, PicturesAFrameMeetsFirstAreCollectedAndReadTogether) {
  AddSecondPictureAndAMissingOne();
  SpriteLibrary sprites(index, textures, "");
  const Sprite first = *sprites.Find("top_1");
  const Sprite second = *sprites.Find("top_2");
  const Sprite gone = *sprites.Find("gone");
  EXPECT_FALSE(sprites.ReadCollected()) << "nothing collected yet";

  sprites.SetCollectMissing(true);
  for (const Sprite sprite : {first, second, gone}) {
    EXPECT_FALSE(sprites.Texture(sprite).ready);
    EXPECT_FALSE(sprites.IsLoaded(sprite));
  }
  sprites.SetCollectMissing(false);
  EXPECT_TRUE(sprites.ReadCollected());
  EXPECT_TRUE(sprites.IsLoaded(first));
  EXPECT_TRUE(sprites.IsLoaded(second));
  const SpriteTexture red = sprites.Texture(first);
  ASSERT_TRUE(red.ready);
  ASSERT_NE(textures.Find(red.texture), nullptr);
  EXPECT_EQ(textures.Find(red.texture)->pixels.width, 10);
  // A file that is not there is given up on once, as when it is read there and then.
  const SpriteTexture missing = sprites.Texture(gone);
  EXPECT_TRUE(missing.ready);
  EXPECT_TRUE(missing.texture.is_white());
  EXPECT_FALSE(sprites.ReadCollected()) << "each picture is collected once";

  // Outside a frame's list a picture is still read there and then.
  sprites.EndFrame(0);
  sprites.EndFrame(0);
  ASSERT_FALSE(sprites.IsLoaded(first));
  EXPECT_TRUE(sprites.Texture(first).ready);
  EXPECT_FALSE(sprites.ReadCollected());
}

// Where a renderer takes the pictures, one a screen asks for while it still waits to be sent is
// put before the others; once sent, asking for it hurries nothing.
TEST_F(SpriteTest, APictureAskedForBeforeItIsSentIsHurried) {
  textures.TrackAdded();  // as a renderer does
  SpriteLibrary sprites(index, textures, "");
  const Sprite top = *sprites.Find("top_1");
  const TextureId texture = sprites.Texture(top).texture;
  ASSERT_NE(textures.Find(texture), nullptr);
  EXPECT_EQ(textures.TakeHurried(), std::vector<TextureId>{texture});
  textures.MarkSent(texture);
  sprites.Texture(top);
  EXPECT_TRUE(textures.TakeHurried().empty());
}

TEST_F(SpriteTest, PastTheBudgetTheOldestPicturesGoButNotThoseOnScreen) {
  AddSecondPictureOfTheSameSize();
  SpriteLibrary sprites(index, textures);
  const Sprite old = *sprites.Find("top_1");
  const Sprite shown = *sprites.Find("top_2");
  sprites.SetBudget(kOnePicture);
  sprites.Texture(old);
  sprites.EndFrame();
  for (int frame = 0; frame < 20; ++frame) {
    sprites.Texture(shown);
    sprites.EndFrame();
  }
  EXPECT_FALSE(sprites.IsLoaded(old));
  EXPECT_TRUE(sprites.IsLoaded(shown));
  EXPECT_EQ(sprites.loaded_bytes(), kOnePicture);
  // Both on screen: over the budget, and both kept.
  for (int frame = 0; frame < 20; ++frame) {
    sprites.Texture(old);
    sprites.Texture(shown);
    sprites.EndFrame();
  }
  EXPECT_TRUE(sprites.IsLoaded(old));
  EXPECT_TRUE(sprites.IsLoaded(shown));
}

// A picture already in memory that a screen asks for ahead (a list card about to come on screen)
// counts as wanted: past the budget, one used more recently but not asked for goes first. Both
// ways of asking.
TEST_F(SpriteTest, APictureInMemoryAskedForAheadOutlastsOnesUsedSince) {
  AddSecondPictureOfTheSameSize();
  for (const bool together : {false, true}) {
    SpriteLibrary sprites(index, textures);
    const Sprite asked = *sprites.Find("top_1");
    const Sprite since = *sprites.Find("top_2");
    sprites.SetBudget(kOnePicture);
    sprites.Texture(asked);
    sprites.EndFrame();
    sprites.Texture(since);
    sprites.EndFrame();
    for (int frame = 0; frame < 20; ++frame) {
      if (together)
        sprites.Prefetch(std::vector<Sprite>{asked});
      else
        sprites.Prefetch(asked);
      sprites.EndFrame();
    }
    EXPECT_TRUE(sprites.IsLoaded(asked)) << "asked together: " << together;
    EXPECT_FALSE(sprites.IsLoaded(since)) << "asked together: " << together;
  }
}

// A picture asked for ahead that takes longer to read than the budget's grace for recent pictures
// is not let go as it arrives: it counts as used from then. The large picture takes far longer to
// decode than the frames counted here.
TEST_F(SpriteTest, APictureReadSlowlyIsNotLetGoAsItArrives) {
  constexpr int kLargeSide = 2000;
  WritePng("sprites/model/large.png", kLargeSide, kLargeSide, {0, 128, 0, 255});
  index.Merge(
      R"({"sprites": {"large": {"file": "sprites/model/large.png", "size": [2000, 2000]}}})",
      "more.json");
  SpriteLibrary sprites(index, textures);
  const Sprite slow = *sprites.Find("large");
  const Sprite shown = *sprites.Find("top_1");
  sprites.SetBudget(kOnePicture);  // room for the small one only
  sprites.Prefetch(slow);
  for (int frame = 0; frame < 20; ++frame) {
    sprites.Texture(shown);
    sprites.EndFrame();
  }
  sprites.FinishReading();
  sprites.Texture(shown);
  sprites.EndFrame();
  EXPECT_TRUE(sprites.IsLoaded(slow));
}

TEST_F(SpriteTest, PicturesMadeWhileRunningCoverTheWholePicture) {
  SpriteLibrary sprites(index, textures, "");
  Image picture = MakeImage(6, 4);
  const Sprite shot = sprites.FromImage("shot", std::move(picture));
  EXPECT_EQ(sprites.Geometry(shot).size, glm::vec2(6, 4));
  EXPECT_EQ(sprites.Geometry(shot).trim_max, glm::vec2(6, 4));
  EXPECT_TRUE(sprites.IsLoaded(shot));
}

// Opaque sprites may hide what lies beneath them; one translucent pixel keeps a sprite from it,
// however it was loaded.
TEST_F(SpriteTest, SpritesKnowWhetherEveryPixelIsOpaque) {
  SpriteLibrary sprites(index, textures);
  EXPECT_TRUE(sprites.Texture(*sprites.Find("btn")).opaque);    // on the atlas
  EXPECT_FALSE(sprites.Texture(*sprites.Find("star")).opaque);  // on the atlas, half clear
  EXPECT_TRUE(sprites.Texture(*sprites.Find("top_1")).opaque);  // loaded when first drawn
  const Sprite read_ahead = *sprites.Find("top_1");
  sprites.EndFrame(0);
  sprites.EndFrame(0);
  ASSERT_FALSE(sprites.IsLoaded(read_ahead));
  sprites.Prefetch(read_ahead);
  sprites.FinishReading();
  EXPECT_TRUE(sprites.Texture(read_ahead).opaque);

  Image picture = MakeImage(2, 2);
  std::fill(picture.rgba.begin(), picture.rgba.end(), 255);
  EXPECT_TRUE(sprites.Texture(sprites.FromImage("solid", picture)).opaque);
  picture.rgba[7] = 254;
  EXPECT_FALSE(sprites.Texture(sprites.FromImage("almost", picture)).opaque);
  EXPECT_FALSE(sprites.Texture(sprites.FromImage("empty", Image{})).opaque);
}

// A nine-sliced panel with soft edges still hides what lies beneath its centre; a frame with a
// window in it does not.
TEST_F(SpriteTest, PanelsKnowWhetherTheirCentreIsOpaque) {
  const auto ringed = [&](const std::string& name, int hole) {
    Image image = MakeImage(20, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const bool edge = x == 0 || y == 0 || x == 19 || y == 19;
        const bool in_hole = std::abs(x * 2 - 19) < hole && std::abs(y * 2 - 19) < hole;
        std::fill_n(image.Pixel(x, y), 4, edge || in_hole ? 0 : 255);
      }
    }
    const auto png = EncodePng(image);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  };
  ringed("sprites/ui/panel.png", 0);
  ringed("sprites/ui/frame.png", 4);
  Write("index/panels.json", R"({"sprites": {
    "panel": {"file": "sprites/ui/panel.png", "size": [20, 20], "border": [6, 6, 6, 6]},
    "frame": {"file": "sprites/ui/frame.png", "size": [20, 20], "border": [6, 6, 6, 6]}}})");
  index = AssetIndex::Load(folder);
  SpriteLibrary sprites(index, textures);
  const SpriteTexture panel = sprites.Texture(*sprites.Find("panel"));
  EXPECT_FALSE(panel.opaque);
  EXPECT_TRUE(panel.centre_opaque);
  EXPECT_FALSE(sprites.Texture(*sprites.Find("frame")).centre_opaque);
  EXPECT_TRUE(sprites.Texture(*sprites.Find("btn")).centre_opaque);
}

TEST(AssetIndex, RejectsClashesFilesOutsideTheFolderAndBrokenText) {
  const char* good = R"({"sprites": {"a": {"file": "sprites/a.png", "size": [1, 1]}}})";
  const struct {
    const char* second;
    const char* error;
  } cases[] = {
      {good, "claimed twice"},
      {R"({"sounds": {"b": {"file": "../../etc/passwd"}}})", "outside the asset folder"},
      {R"({"fonts": {"c": {"file": "/usr/share/fonts/x.ttf"}}})", "outside the asset folder"},
      {R"({"sprites": )", "second.json"},
  };
  for (const auto& c : cases) {
    AssetIndex index;
    index.Merge(good, "first.json");
    try {
      index.Merge(c.second, "second.json");
      ADD_FAILURE() << "accepted " << c.second;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace hemline::render
