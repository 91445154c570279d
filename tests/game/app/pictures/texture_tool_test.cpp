/*
 * Exercises the loading, caching, saving and deleting of pictures through one shared tool, with
 * fakes for the web and the picture folder. A remote load is answered from memory, from the file
 * cache or from the host, through a callback that carries the image it was asked for. The tool is
 * static while its services point into the fixture, so the constructor installs them and the
 * destructor withdraws them before the members go. Loads that need the host or the file cache are
 * given a frame and a poll, which Answer supplies.
 */
#include "game/app/pictures/texture_tool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/texture_store.h"
#include "engine/scene/rect_transform.h"
#include "game/app/global.h"
#include "game/data/config_tables.h"
#include "game/net/log_capture.h"
#include "platform/fakes/fake_pictures.h"
#include "platform/fakes/scripted_web_client.h"
#include "platform/file_io.h"

namespace hemline::game {
namespace {

namespace fs = std::filesystem;
using platform::fakes::ScriptedWebClient;

// A tiny picture of one colour, as PNG bytes.
std::string Png(int width, std::uint8_t red) {
  // The height is fixed at 2; the tests tell pictures apart by their width.
  render::Image image = render::MakeImage(width, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = red, p[1] = 10, p[2] = 20, p[3] = 255;
    }
  const std::vector<std::uint8_t> bytes = render::EncodePng(image);
  return {bytes.begin(), bytes.end()};
}

class TextureToolTest : public engine::testing::EngineTest {
 protected:
  TextureToolTest() : index(Assets()), sprites(index, store, "not-packed/") {
    Global::Begin();
    Global::ResBaseUrl = "http://host/pictures/";
    fs::remove_all(Temp());
    TextureTool::Begin();
    Install();
  }
  ~TextureToolTest() override {
    TextureTool::Begin();
    TextureTool::SetServices({});
    fs::remove_all(Temp());
  }
  // The built assets, with one avatar drawn with the panel's picture when the build has none.
  static render::AssetIndex Assets() {
    render::AssetIndex assets = render::AssetIndex::Load(HEMLINE_ASSET_DIR);
    if (assets.FindSprite("head_1005")) return assets;
    assets.Merge(R"({"sprites":{"head_1005":{"file":"sprites/ui/ui_panel.png","size":[120,120],)"
                 R"("trim":[0,0,120,120]}}})",
                 "avatar fixture");
    return assets;
  }
  // One folder per process, so tests run side by side never share files.
  static fs::path Temp() {
    return fs::temp_directory_path() / ("hemline-texture-tool-" + std::to_string(::getpid()));
  }

  void Install() {
    TextureTool::Services services;
    services.pictures = &pictures;
    services.web = &web;
    services.data_folder = Temp() / "cache";
    // Reads shot at the moment of capture, so a test can empty it after Install to stand for a
    // frame that could not be read.
    services.capture_screen = [this] { return shot; };
    services.sprites = &sprites;
    TextureTool::SetServices(services);
  }
  // A new launch over the same files.
  void Restart() {
    // The fixture's files and web client stay as they were, so a request count taken after a
    // restart still includes the requests made before it.
    TextureTool::Begin();
    Install();
  }
  void Answer() {
    Frame();
    web.Poll();
  }
  int Width(render::Sprite sprite) const {
    return static_cast<int>(sprites.Geometry(sprite).size.x);
  }

  // Members are built in order of declaration: sprites takes both index and store, so it must
  // follow them.
  render::TextureStore store;
  render::AssetIndex index;
  render::SpriteLibrary sprites;
  platform::fakes::FakePictures pictures;
  ScriptedWebClient web;
  std::optional<render::Image> shot = render::MakeImage(4, 4);
};

TEST_F(TextureToolTest, RemoteSpritesComeFromTheHostThenMemoryThenTheFileCacheAfterARestart) {
  web.ScriptOk("pictures/items/dress_3.png", Png(6, 200));
  TextureTool& tool = TextureTool::getInstance();
  std::optional<render::Sprite> got;
  tool.LoadSprite(nullptr, "items/dress_3", false, [&](engine::Image*, auto s) { got = s; });
  Answer();
  ASSERT_TRUE(got);
  EXPECT_EQ(web.sent().at(0).url, "http://host/pictures/items/dress_3.png");
  // The slash of the address becomes a dash, so the cached file needs no subfolder of its own.
  EXPECT_TRUE(fs::exists(Temp() / "cache/Pics/items-dress_3.png"));

  // Cleared so that a leftover answer cannot pass for a new one. No Answer call follows, so memory
  // has to reply inside LoadSprite.
  got.reset();
  tool.LoadSprite(nullptr, "items/dress_3", false, [&](engine::Image*, auto s) { got = s; });
  EXPECT_TRUE(got);  // the same frame, no request
  EXPECT_EQ(web.sent().size(), 1u);

  Restart();
  got.reset();
  TextureTool::getInstance().LoadSprite(nullptr, "items/dress_3", false,
                                        [&](engine::Image*, auto s) { got = s; });
  Answer();
  ASSERT_TRUE(got);
  EXPECT_EQ(Width(*got), 6);
  // Still the one request from before the restart, so the picture came from the file.
  EXPECT_EQ(web.sent().size(), 1u);
}

TEST_F(TextureToolTest, BuiltInSpritesAndAvatarsAreAnsweredAtOnce) {
  TextureTool& tool = TextureTool::getInstance();
  std::optional<render::Sprite> got;
  tool.LoadSprite(nullptr, "ui_panel", true, [&](engine::Image*, auto s) { got = s; });
  ASSERT_TRUE(got);
  EXPECT_EQ(Width(*got), 120);
  EXPECT_TRUE(web.sent().empty());

  Global::config_datas.clear();
  auto heads = std::make_unique<HeadConfig>();
  // Only head_1005 is listed in the atlas, so 1006 is answered with no sprite instead of being
  // left unanswered.
  heads->headSpriteAtlas = {"HeadAtlas", {"head_1005"}};
  Global::config_datas.push_back(std::move(heads));
  std::vector<bool> found;
  for (int id : {1005, 1006}) {
    tool.LoadHeadIcon(nullptr, id, [&](engine::Image*, auto s) { found.push_back(s.has_value()); });
  }
  EXPECT_EQ(found, (std::vector<bool>{true, false}));
}

TEST_F(TextureToolTest, AMissingBuiltInSpriteIsLookedForByPathThenOnTheHost) {
  // An expectation inside a callback proves nothing if the callback never runs, so the flag is
  // checked as well.
  bool answered = false;
  TextureTool::getInstance().LoadSprite(nullptr, "items/none", true, [&](engine::Image*, auto s) {
    answered = true;
    EXPECT_FALSE(s);
  });
  Answer();
  EXPECT_TRUE(answered);
  ASSERT_EQ(web.sent().size(), 1u);
  EXPECT_EQ(web.sent()[0].url, "http://host/pictures/items\\\\none");
}

TEST_F(TextureToolTest, EachLoadAnswersItsOwnImageWhenDownloadsFinishInReverse) {
  // Holding the answers keeps both loads in flight together. Widths 3 and 5 then show which
  // picture reached which image, and -1 would mark a load without a sprite.
  web.SetMode(ScriptedWebClient::Mode::kHold);
  web.ScriptOk("a.png", Png(3, 10));
  web.ScriptOk("b.png", Png(5, 90));
  auto& first = engine::GameObject::CreateRect("first").AddComponent<engine::Image>();
  auto& second = engine::GameObject::CreateRect("second").AddComponent<engine::Image>();
  std::map<engine::Image*, int> widths;
  auto note = [&](engine::Image* image, std::optional<render::Sprite> s) {
    widths[image] = s ? Width(*s) : -1;
  };
  TextureTool& tool = TextureTool::getInstance();
  tool.LoadSprite(&first, "a", false, note);
  tool.LoadSprite(&second, "b", false, note);
  Frame();
  web.ReleaseHeld();
  web.Poll();  // the fake answers in order; the callbacks must still pair up
  EXPECT_EQ(widths[&first], 3);
  EXPECT_EQ(widths[&second], 5);
}

TEST_F(TextureToolTest, AFailedDownloadGivesNothingAndCachesNothing) {
  TextureTool& tool = TextureTool::getInstance();
  bool answered = false;
  // Nothing is scripted for this address, so the download fails.
  tool.LoadSprite(nullptr, "missing/item", false, [&](engine::Image*, auto s) {
    answered = true;
    EXPECT_FALSE(s);
  });
  Answer();
  EXPECT_TRUE(answered);
  // The memory key keeps the slash and the extension, while the file name has the dash. Neither
  // may remember the failure.
  EXPECT_FALSE(tool.IsCached("missing/item.png"));
  EXPECT_FALSE(fs::exists(Temp() / "cache/Pics/missing-item.png"));
}

TEST_F(TextureToolTest, AnAddressThatWouldLeaveTheCacheIsNeverWritten) {
  testing::LogCapture log;
  web.ScriptOk("...png", Png(2, 1));
  TextureTool& tool = TextureTool::getInstance();
  // Two dots name the folder above the cache. The refusal shows as a logged message, not as an
  // exception.
  tool.Save2LocalPath("..", "bytes");
  EXPECT_TRUE(log.Contains("图片本地保存失败---"));
  EXPECT_FALSE(fs::exists(Temp() / "cache/.." / "bytes"));
  EXPECT_EQ(TextureTool::ReplacePathString("a/b/c"), "a-b-c");
}

TEST_F(TextureToolTest, ScreenshotsGoToThePictureFolderAsPngUnderATimedName) {
  TextureTool& tool = TextureTool::getInstance();
  std::string path;
  std::optional<std::string> bytes;
  tool.ScreenshotStart([&](const std::string& p, const auto& b) { path = p, bytes = b; });
  EXPECT_TRUE(path.empty());  // taken once the frame has been drawn
  RunFor(2 * engine::testing::kFrame);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(path.starts_with("/pictures/gm"));
  EXPECT_TRUE(path.ends_with(".jpg"));
  // A PNG file opens with a byte that is not text, followed by the letters PNG, hence the offset
  // of 1.
  EXPECT_EQ(bytes->substr(1, 3), "PNG");
  EXPECT_EQ(pictures.saved.at(path), *bytes);
}

TEST_F(TextureToolTest, AScreenshotWithoutAFolderOrThatCannotBeWrittenReportsNoBytes) {
  pictures.folder.reset();
  bool called = false;
  TextureTool::getInstance().ScreenshotStart([&](const std::string&, const auto& b) {
    called = true;
    EXPECT_FALSE(b);
  });
  EXPECT_TRUE(called);  // at once: no folder, no screenshot

  Restart();
  pictures.folder = "/pictures";
  shot.reset();  // the frame could not be read
  called = false;
  TextureTool::getInstance().ScreenshotStart([&](const std::string&, const auto& b) {
    called = true;
    EXPECT_FALSE(b);
  });
  RunFor(2 * engine::testing::kFrame);
  EXPECT_TRUE(called);
  EXPECT_TRUE(pictures.saved.empty());
}

TEST_F(TextureToolTest, LocalImagesReportWhatTheyRead) {
  fs::create_directories(Temp());
  const std::string good = (Temp() / "good.jpg").string();
  const std::string junk = (Temp() / "junk.jpg").string();
  ASSERT_TRUE(platform::WriteFileWhole(good, Png(4, 50)));
  ASSERT_TRUE(platform::WriteFileWhole(junk, "not a picture"));
  struct Case {
    std::string file;
    std::string status;
    bool sprite;
  };
  // Three outcomes: bytes that decode, bytes that do not, and no file to read. Each status ends in
  // the path asked for, and the callback has to run before LoadLocalImage returns.
  for (const Case& c :
       {Case{good, "正常又合适:" + good, true}, Case{junk, "Sprite为空:" + junk, false},
        Case{(Temp() / "none.jpg").string(), "存储字符为空:" + (Temp() / "none.jpg").string(),
             false}}) {
    std::string status;
    bool sprite = false;
    TextureTool::getInstance().LoadLocalImage(nullptr, c.file,
                                              [&](engine::Image*, auto s, const std::string& st) {
                                                status = st;
                                                sprite = s.has_value();
                                              });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(sprite, c.sprite);
  }
}

TEST_F(TextureToolTest, DeletingAFileAnswersItsPathOrNothing) {
  fs::create_directories(Temp());
  const std::string file = (Temp() / "photo.jpg").string();
  ASSERT_TRUE(platform::WriteFileWhole(file, "x"));
  std::vector<std::string> answers;
  auto note = [&](const std::string& a) { answers.push_back(a); };
  TextureTool::getInstance().DeleteLocalFile(file, note);
  // The file is gone by now, which is answered with an empty string and not treated as an error.
  TextureTool::getInstance().DeleteLocalFile(file, note);
  EXPECT_EQ(answers, (std::vector<std::string>{file, ""}));
  EXPECT_FALSE(fs::exists(file));

  // A failure of the file system reaches the caller with its message.
  fs::create_directories(Temp() / "full" / "inside");
  // A folder that still holds something cannot be removed as a single entry, which provokes the
  // failure. The count staying at 2 shows that note is not called on top of the exception.
  EXPECT_THROW(TextureTool::getInstance().DeleteLocalFile((Temp() / "full").string(), note),
               std::runtime_error);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(TextureToolTest, GalleryAndShareAreAskedAndCallBackAtOnce) {
  TextureTool& tool = TextureTool::getInstance();
  std::string shown;
  pictures.SetGalleryMessageHandler([&](const std::string& m) { shown = m; });
  int calls = 0;
  tool.SaveImageAndUpdate("/pictures/gm1.jpg", [&] { ++calls; });
  EXPECT_EQ(pictures.registered, std::vector<fs::path>{"/pictures/gm1.jpg"});
  EXPECT_FALSE(shown.empty());
  tool.ShareImage("/pictures/gm1.jpg", [&] { ++calls; });  // nothing takes it: still answered
  // No frame or poll runs in this test, so both callbacks have to come from inside the calls.
  EXPECT_EQ(calls, 2);
}

TEST_F(TextureToolTest, PhotosNarrowerThanTheScreenAreFittedToIt) {
  for (auto [width, scale] : {std::pair{540.0f, 1.28f}, std::pair{1070.0f, 1.0f}}) {
    auto& photo = engine::GameObject::CreateRect("photo").AddComponent<engine::Image>();
    // The width is set first because the scale is worked out from it: 540 is enlarged by 1.28,
    // while 1070 already counts as wide enough and keeps 1.
    photo.rectTransform()->SetSizeDelta({width, 300});
    TextureTool::SetPhotoNewScale(photo);
    EXPECT_FLOAT_EQ(photo.transform().localScale().x, scale) << width;
  }
}

TEST_F(TextureToolTest, RandomAvatarsNeverPickTheLastOne) {
  std::set<int> seen;
  // The set is sorted, so its ends are the lowest and highest id drawn. With 127 equally likely
  // ids, 5000 draws miss a given one with a chance below one in 10^17, so both ends can be
  // expected exactly.
  for (int i = 0; i < 5000; ++i) seen.insert(TextureTool::getInstance().GetRandomHeadIconID());
  EXPECT_EQ(*seen.begin(), 1000);
  EXPECT_EQ(*seen.rbegin(), 1126);
}

}  // namespace
}  // namespace hemline::game
