#pragma once
// Remote pictures with two caches: pictures already shown this run come from memory, and every
// picture once downloaded is kept in the picture folder and read from there on later runs. An
// address whose folders are flattened ("DressUp/Dress/a.png" is kept as "DressUp-Dress-a.png")
// must still be a plain file name; one that would leave the folder is fetched but never stored.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "platform/owner.h"

namespace hemline::platform {
class WebClient;
}
namespace hemline::engine {
class Image;
class Button;
class Text;
}  // namespace hemline::engine

namespace hemline::game {

class LoadImageMgr {
 public:
  using LoadEnd = std::function<void(engine::Handle<engine::Image>, render::Sprite)>;

  static LoadImageMgr& Instance();
  // Forgets the memory cache and the services, for a new launch.
  static void Begin();

  // Where pictures come from and go; by default the launch's web client and cache folder and the
  // interface's sprite library.
  void Use(platform::WebClient* web, std::filesystem::path folder, render::SpriteLibrary* sprites);

  // Hands the picture of `url` to loadEnd: from memory at once, else from the picture folder at
  // once, else from the picture host on a later frame. Nothing is handed over when all fail.
  void LoadImage(engine::Handle<engine::Image> image, const std::string& url, LoadEnd loadEnd);

  // The name a picture address is kept under in the folder.
  static std::string LocalName(const std::string& url);

  // Fetches the whole address `url` on a later frame: downloadEnd(true, picture, bytes) when it
  // came and decoded, downloadEnd(false, none, "") otherwise, the reason logged as an error.
  using DownloadEnd =
      std::function<void(bool, std::optional<render::Sprite>, const std::string& bytes)>;
  void DownloadImage(const std::string& url, DownloadEnd downloadEnd);

  std::map<std::string, render::Sprite> imageDic;

 private:
  std::optional<render::Sprite> Decode(const std::string& name, const std::string& bytes);
  void DownloadFromHost(engine::Handle<engine::Image> image, const std::string& url,
                        LoadEnd loadEnd);
  void Save2LocalPath(const std::string& path, const std::string& bytes);
  std::filesystem::path Folder() const;
  platform::WebClient* Web() const;
  render::SpriteLibrary* Sprites() const;

  platform::WebClient* web_ = nullptr;
  std::filesystem::path folder_;
  render::SpriteLibrary* sprites_ = nullptr;
  platform::Lifetime lifetime_;

  static inline std::unique_ptr<LoadImageMgr> instance;
};

// Loads a remote picture into an image as a sprite centred on its middle.
class LoadImageHelper : public engine::Component {
 public:
  std::string defaultUrl;  // used for an empty address

  void LoadImage(engine::Handle<engine::Image> img, const std::string& url,
                 std::function<void(engine::Handle<engine::Image>, render::Sprite)> cb = {});

  BOOST_DESCRIBE_CLASS(LoadImageHelper, (engine::Component), (defaultUrl), (), ())
};

// A test bench for remote pictures: its button loads a dress picture into its image.
class LoadImageTest : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  std::string url;
  engine::Handle<engine::Button> btnLoadImg;
  engine::Handle<engine::Text> TisText;

  static constexpr const char* kSample = "DressUp/Dress/dress_1_1_1.png";

  void SetTheText(const std::string& str);

 protected:
  void OnStart() override;

 public:
  BOOST_DESCRIBE_CLASS(LoadImageTest, (engine::Component), (image, url, btnLoadImg, TisText), (),
                       ())
};

}  // namespace hemline::game
