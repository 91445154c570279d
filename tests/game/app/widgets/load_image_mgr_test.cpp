/*
 * Checks where the picture cache looks for a picture: in memory, then in its folder on disk, then
 * on the web. A fake web client logs each address asked for and holds its answer back until Poll,
 * so a test decides when a download completes. The manager is a singleton, so the fixture renews
 * it before handing it the fake client, a temporary folder and a sprite library.
 */
#include "game/app/widgets/load_image_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/image.h"
#include "engine/render/texture_store.h"
#include "game/app/global.h"
#include "platform/file_io.h"
#include "platform/web_client.h"

namespace hemline::game {
namespace {

// Answers each request on the next Poll with what `answer` says for its address.
class FakeWeb final : public platform::WebClient {
 public:
  std::function<platform::WebResponse(const std::string& url)> answer;
  std::vector<std::string> asked;

  platform::RequestId Send(platform::WebRequest request, platform::Owner owner,
                           platform::WebCallback done) override {
    asked.push_back(request.url);
    pending_.push_back({request.url, owner, std::move(done)});
    // The log never shrinks, so its size serves as a unique request id, starting from 1.
    return asked.size();
  }
  void Cancel(platform::RequestId) override {}
  void Poll() override {
    // The list is moved out first so that a callback may send another request without disturbing
    // the loop; that request then waits for the next Poll.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& p : now) {
      // A request whose owner has gone is dropped without an answer.
      if (p.owner.Alive()) p.done(answer(p.url));
    }
  }
  std::size_t InFlight() const override { return pending_.size(); }

 private:
  struct Pending {
    std::string url;
    platform::Owner owner;
    platform::WebCallback done;
  };
  std::vector<Pending> pending_;
};

std::string Png() {
  // A real encoded picture, because the manager decodes the bytes and hands nothing over when they
  // are not an image.
  const auto bytes = render::EncodePng(render::MakeImage(2, 2));
  return {bytes.begin(), bytes.end()};
}

class LoadImageMgrTest : public engine::testing::EngineTest {
 protected:
  LoadImageMgrTest()
      : root_(std::filesystem::temp_directory_path() /
              ("hemline-picture-cache-" + std::to_string(::getpid()))),
        index_(EmptyIndex(root_)),
        sprites_(index_, textures_) {
    Global::Begin();
    LoadImageMgr::Begin();
    web_.answer = [](const std::string&) { return platform::WebResponse{200, Png(), "", false}; };
    LoadImageMgr::Instance().Use(&web_, root_ / "pics", &sprites_);
  }
  ~LoadImageMgrTest() override {
    // Renewed again on the way out, because the singleton was given pointers to web_ and sprites_,
    // which are about to be destroyed.
    LoadImageMgr::Begin();
    std::filesystem::remove_all(root_);
  }
  static render::AssetIndex EmptyIndex(const std::filesystem::path& root) {
    // Clears what an earlier process with the same id may have left, then makes the index folder
    // before the index is loaded.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "index");
    return render::AssetIndex::Load(root);
  }
  // Loads and returns how many times the picture was handed over.
  int Load(const std::string& url) {
    int handed = 0;
    LoadImageMgr::Instance().LoadImage({}, url, [&](auto, render::Sprite s) {
      EXPECT_TRUE(s);
      ++handed;
    });
    // Completes a download if one was sent. The callback captures a local counter, so it has to
    // run before this function returns.
    web_.Poll();
    return handed;
  }

  // The order of these members matters: index_ is loaded from root_, and sprites_ is built on
  // index_ and textures_.
  std::filesystem::path root_;
  render::TextureStore textures_;
  render::AssetIndex index_;
  render::SpriteLibrary sprites_;
  FakeWeb web_;
};

TEST_F(LoadImageMgrTest, DownloadsOnceKeepsTheFileFlatAndAnswersFromMemoryAfter) {
  EXPECT_EQ(Load("DressUp/Dress/dress_1_1_1.png"), 1);
  ASSERT_EQ(web_.asked.size(), 1u);
  EXPECT_EQ(web_.asked[0], Global::ResBaseUrl + "DressUp/Dress/dress_1_1_1.png");
  // Slashes in the address become hyphens, so DressUp/Dress/ turns into the prefix DressUp-Dress-
  // and no subfolders are needed.
  EXPECT_TRUE(std::filesystem::exists(root_ / "pics/DressUp-Dress-dress_1_1_1.png"));

  std::filesystem::remove_all(root_ / "pics");
  EXPECT_EQ(Load("DressUp/Dress/dress_1_1_1.png"), 1);
  EXPECT_EQ(web_.asked.size(), 1u);  // neither the folder nor the network was asked again
  EXPECT_FALSE(std::filesystem::exists(root_ / "pics"));
}

TEST_F(LoadImageMgrTest, ALaterRunReadsTheKeptFileInsteadOfTheNetwork) {
  std::filesystem::create_directories(root_ / "pics");
  // Written under the flattened name that a download of Head/7.png would get; with any other name
  // the manager would go to the network.
  ASSERT_TRUE(platform::WriteFileWhole(root_ / "pics/Head-7.png", Png()));
  EXPECT_EQ(Load("Head/7.png"), 1);
  EXPECT_TRUE(web_.asked.empty());
}

TEST_F(LoadImageMgrTest, FailuresHandNothingOverAndAddressesCannotLeaveTheFolder) {
  web_.answer = [](const std::string& url) {
    // Matches on the ending because the client receives the full address with the base in front.
    if (url.ends_with("missing.png")) return platform::WebResponse{404, "", "", false};
    if (url.ends_with("garbage.png")) return platform::WebResponse{200, "not a picture", "", false};
    return platform::WebResponse{200, Png(), "", false};
  };
  EXPECT_EQ(Load("missing.png"), 0);
  EXPECT_EQ(Load("garbage.png"), 0);
  EXPECT_TRUE(LoadImageMgr::Instance().imageDic.empty());

  // The download underneath answers every request, with the picture and its bytes or with none.
  for (const auto& [url, good] : {std::pair{"missing.png", false}, std::pair{"garbage.png", false},
                                  std::pair{"fine.png", true}}) {
    // Optional, so that an answer of false can be told from no answer at all.
    std::optional<bool> answered;
    LoadImageMgr::Instance().DownloadImage(
        url, [&](bool ok, std::optional<render::Sprite> sprite, const std::string& bytes) {
          answered = ok;
          EXPECT_EQ(sprite.has_value(), ok) << url;
          EXPECT_EQ(bytes.empty(), !ok) << url;
        });
    web_.Poll();
    EXPECT_EQ(answered, std::optional<bool>(good)) << url;
  }

  // There is no slash to replace in this address, so flattening alone would leave it pointing at
  // the parent folder.
  EXPECT_EQ(Load(".."), 1);  // fetched and shown, but never written as the folder's parent
  const auto kept = std::distance(std::filesystem::directory_iterator(root_ / "pics"),
                                  std::filesystem::directory_iterator());
  // Zero also shows that fine.png, fetched through DownloadImage, was not written to the folder.
  EXPECT_EQ(kept, 0);
}

}  // namespace
}  // namespace hemline::game
