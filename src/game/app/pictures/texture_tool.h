#pragma once
// All picture input and output of the game: screenshots into the player's picture folder, the
// gallery and the share sheet, picture files read back as sprites, avatars by number, and item
// pictures from the built assets or the picture host, kept in memory and in a file cache.
//
// Remote pictures are fetched from Global::ResBaseUrl + address + ".png" and cached under
// "<cache>/Pics" in a file named after the address with each "/" turned into "-". An address that
// would name anything but a plain file there is never written or read from the cache.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace hemline::platform {
class Pictures;
class WebClient;
}  // namespace hemline::platform

namespace hemline::game {

class TextureTool {
 public:
  // A bare component on which the tool's timed routines run.
  class MonoStub : public engine::Component {
   public:
    using NamedClass = MonoStub;
    static constexpr std::string_view kTypeName = "TextureTool.MonoStub";
    BOOST_DESCRIBE_CLASS(MonoStub, (engine::Component), (), (), ())
  };

  // What the tool reads and writes through; set once at launch. Missing ones make their
  // operations fail softly (no folder, no download).
  struct Services {
    platform::Pictures* pictures = nullptr;
    platform::WebClient* web = nullptr;
    std::filesystem::path data_folder;  // the cache folder holds "Pics" beneath it
    // Draws the main camera's view of this frame into straight-alpha pixels.
    std::function<std::optional<render::Image>()> capture_screen;
    // Sprites made from pictures; the interface's library when unset.
    render::SpriteLibrary* sprites = nullptr;
  };
  static void SetServices(Services services);
  // Forgets the instance, its caches and the picture folder, for a new launch.
  static void Begin();

  using ScreenshotCallback =
      std::function<void(const std::string& path, const std::optional<std::string>& bytes)>;
  using SpriteCallback = std::function<void(engine::Image* image, std::optional<render::Sprite>)>;
  using LocalImageCallback = std::function<void(
      engine::Image* image, std::optional<render::Sprite> sprite, const std::string& status)>;

  // The instance; finds the scene object "MonoStubTemp", or makes it, on every call.
  static TextureTool& getInstance();

  // The photo folder, looked up once a run; empty when it cannot be had.
  static const std::string& DCIMUrl();
  // A new photo file name: "gm", the local time as a file time, ".jpg" (the bytes are PNG).
  static std::string GetFileNameToTime();

  // Takes a screenshot into the photo folder at the end of this frame and calls back with its path
  // and PNG bytes; no bytes when there is no folder or it could not be written.
  void ScreenshotStart(ScreenshotCallback callback);
  // A sprite over the decoded picture, pivot at the centre; nothing for bytes that do not decode.
  std::optional<render::Sprite> GetSpriteByFiLeBytes(std::string_view bytes);
  // Reads a picture file; the status is one of the texts below followed by the file name.
  void LoadLocalImage(engine::Image* image, const std::string& filename,
                      const LocalImageCallback& callback);
  static constexpr std::string_view kStatusNoBytes = "存储字符为空:";  // no bytes read
  static constexpr std::string_view kStatusNoSprite = "Sprite为空:";   // bytes, no picture
  static constexpr std::string_view kStatusGood = "正常又合适:";       // a sprite

  // Registers a saved photo with the gallery, which shows the "saved" message; then calls back.
  void SaveImageAndUpdate(const std::string& fileName, const std::function<void()>& callback);
  // Offers one file to the share targets; calls back at once, not when sharing ends.
  void ShareImage(const std::string& filepath, const std::function<void()>& callback);
  // The avatar of `headID` from the avatar table; nothing when it has none.
  void LoadHeadIcon(
      engine::Image* image, int headID,
      const std::function<void(engine::Image*, std::optional<render::Sprite>)>& callback);
  // 1000 to 1000 + Global::local_head_icon_num - 2; the last avatar is never picked.
  int GetRandomHeadIconID();

  // A sprite for `image`: from the built assets when `islocal` and the address is there, else
  // from memory, the file cache or the picture host. Every call gets its own answer.
  void LoadSprite(engine::Image* image, const std::string& filename, bool islocal,
                  SpriteCallback callback);

  // The picture cache folder, made when missing.
  std::filesystem::path GetLocalPath();
  // Writes a downloaded picture's bytes to its cache file, whole or not at all; failures are
  // logged as "图片本地保存失败---" and the reason.
  void Save2LocalPath(const std::string& path, std::string_view bytes);
  static std::string ReplacePathString(std::string_view path);
  // Deletes the file and calls back with `path`, or with "" when there is no such file. An error
  // of the file system is thrown as std::runtime_error with its message.
  void DeleteLocalFile(const std::string& path,
                       const std::function<void(const std::string&)>& callback);

  // Fits a photo narrower than 1070 to the screen: uniform scale (screen width / its width) x
  // 0.64. Wider photos are left as they are.
  static void SetPhotoNewScale(engine::Image& image);
  static constexpr float kFitBelowWidth = 1070;
  static constexpr float kFitShare = 0.64f;

  // The scene object the routines run on.
  engine::Handle<engine::GameObject> MonoStubTemp;

  // Addresses held in memory, for tests and diagnostics.
  bool IsCached(std::string_view address) const { return _dicImg.contains(address); }

 private:
  engine::Routine Screenshot(std::string path, ScreenshotCallback callback);
  engine::Routine Fetch(engine::Handle<engine::Image> image, std::string address, bool full_path,
                        SpriteCallback callback);
  void Download(engine::Handle<engine::Image> image, std::string address, std::string url,
                bool save_to_cache, SpriteCallback callback);
  std::optional<std::filesystem::path> CacheFileOf(std::string_view address);
  std::optional<render::Sprite> SpriteFromBytes(std::string_view bytes, const std::string& name);
  void Keep(const std::string& address, render::Sprite sprite);

  // One sprite over each whole downloaded picture, by picture address.
  std::map<std::string, render::Sprite, std::less<>> _dicImg;
  // Downloads still in flight answer nobody once this tool is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hemline::game
