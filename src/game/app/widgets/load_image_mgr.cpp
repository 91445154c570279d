/*
 * Looks for a picture in memory, then in the picture folder, then on the host, and fills the
 * faster stores on the way back. The short address is the key in memory and, with its slashes
 * flattened, the file name; only the download puts the host's base address in front. The helper
 * component wraps the shared manager with a default address and a check that it still exists when
 * the picture arrives.
 */
#include "game/app/widgets/load_image_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
#include "game/app/global.h"
#include "game/app/launch_context.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/web_client.h"

namespace hemline::game {

namespace {
constexpr const char* kPictureFolder = "pics";
constexpr int kHttpOk = 200;
}  // namespace

LoadImageMgr& LoadImageMgr::Instance() {
  if (!instance) instance = std::make_unique<LoadImageMgr>();
  return *instance;
}

// Destroys the manager, so a reference from Instance must not be kept across a launch; the next
// Instance call makes a fresh one.
void LoadImageMgr::Begin() { instance.reset(); }

void LoadImageMgr::Use(platform::WebClient* web, std::filesystem::path folder,
                       render::SpriteLibrary* sprites) {
  web_ = web;
  folder_ = std::move(folder);
  sprites_ = sprites;
}

// A client given through Use wins over the launch's own; with neither the result is null, which
// DownloadImage reports as a failure.
platform::WebClient* LoadImageMgr::Web() const {
  if (web_) return web_;
  platform::Services* services = LaunchContext::Services();
  return services ? &services->web : nullptr;
}

std::filesystem::path LoadImageMgr::Folder() const {
  if (!folder_.empty()) return folder_;
  platform::Services* services = LaunchContext::Services();
  return services ? services->folders.cache / kPictureFolder : std::filesystem::path();
}

render::SpriteLibrary* LoadImageMgr::Sprites() const {
  return sprites_ ? sprites_ : engine::UiServices::Get().sprites;
}

std::string LoadImageMgr::LocalName(const std::string& url) {
  std::string name = url;
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

// Gives nothing both when there is no sprite library and when the bytes are no picture, so callers
// treat the two alike.
std::optional<render::Sprite> LoadImageMgr::Decode(const std::string& name,
                                                   const std::string& bytes) {
  render::SpriteLibrary* sprites = Sprites();
  if (!sprites) return std::nullopt;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  auto picture = render::DecodeImage(std::span<const std::uint8_t>(data, bytes.size()));
  if (!picture) return std::nullopt;
  return sprites->FromImage(name, std::move(*picture));
}

void LoadImageMgr::LoadImage(engine::Handle<engine::Image> image, const std::string& url,
                             LoadEnd loadEnd) {
  // On a hit loadEnd runs before LoadImage returns, so a caller must have its own state ready
  // before the call.
  if (auto known = imageDic.find(url); known != imageDic.end()) {
    if (loadEnd) loadEnd(image, known->second);
    return;
  }
  const std::string name = LocalName(url);
  engine::log::Info("替换之后的保存路径---{}", name);
  const std::filesystem::path folder = Folder();
  // The name is checked before it is joined to the folder, since it comes from an address and must
  // not lead elsewhere.
  if (platform::IsPlainFileName(name) && !folder.empty()) {
    // A folder that can't be made needs no handling here: the read then finds nothing and the
    // picture is downloaded.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (auto bytes = platform::ReadFileWhole(folder / name)) {
      // A stored file that does not decode is passed over, and the download that follows saves the
      // picture under the same name again.
      if (auto sprite = Decode(url, *bytes)) {
        imageDic.emplace(url, *sprite);
        if (loadEnd) loadEnd(image, *sprite);
        return;
      }
    }
  }
  DownloadFromHost(image, url, std::move(loadEnd));
}

void LoadImageMgr::DownloadFromHost(engine::Handle<engine::Image> image, const std::string& url,
                                    LoadEnd loadEnd) {
  DownloadImage(Global::ResBaseUrl + url,
                [this, image, url, loadEnd = std::move(loadEnd)](
                    bool ok, std::optional<render::Sprite> sprite, const std::string& bytes) {
                  // The caller hears nothing of a failure; DownloadImage has already logged the
                  // reason.
                  if (!ok || !sprite) return;
                  // When two loads of one address overlap, the first sprite stays in the map,
                  // while each caller still gets the one from its own download.
                  imageDic.emplace(url, *sprite);
                  if (loadEnd) loadEnd(image, *sprite);
                  // Saved last, from the bytes as received, so a failed write does not keep the
                  // picture from being shown; it is only logged.
                  Save2LocalPath(url, bytes);
                });
}

void LoadImageMgr::DownloadImage(const std::string& url, DownloadEnd downloadEnd) {
  // Holds its own copy of downloadEnd because the reply handler may need it after this method has
  // returned.
  auto fail = [downloadEnd](const std::string& reason) {
    engine::log::Error("{}", reason);
    if (downloadEnd) downloadEnd(false, std::nullopt, "");
  };
  platform::WebClient* web = Web();
  if (!web) {
    fail("no web client for picture " + url);
    return;
  }
  // The handler uses this manager, so the request carries a token from the manager's own lifetime;
  // keep the two together.
  web->Send(platform::WebRequest::Get(url), lifetime_.Token(),
            [this, url, fail, downloadEnd](const platform::WebResponse& reply) {
              // Any status but 200 counts as a failure, even another success code such as 204.
              if (reply.status != kHttpOk) {
                fail(fmt::format("picture {} failed: {} {}", url, reply.status, reply.error));
                return;
              }
              std::optional<render::Sprite> sprite = Decode(url, reply.body);
              if (!sprite) {
                fail("picture " + url + " is no picture");
                return;
              }
              if (downloadEnd) downloadEnd(true, sprite, reply.body);
            });
}

void LoadImageMgr::Save2LocalPath(const std::string& path, const std::string& bytes) {
  const std::filesystem::path folder = Folder();
  engine::log::Info("存储路径savePath--{}/{}", folder.string(), path);
  const std::string name = LocalName(path);
  // The same test as before reading, so what is written here can be found again by LoadImage.
  if (folder.empty() || !platform::IsPlainFileName(name)) {
    engine::log::Error("图片本地保存失败---{} would leave the picture folder", path);
    return;
  }
  std::string error;
  if (!platform::WriteFileWhole(folder / name, bytes, &error)) {
    engine::log::Error("图片本地保存失败---{}", error);
  }
}

void LoadImageHelper::LoadImage(
    engine::Handle<engine::Image> img, const std::string& url,
    std::function<void(engine::Handle<engine::Image>, render::Sprite)> cb) {
  // The download may outlast this component, so the callback holds a handle rather than a bare
  // pointer. If the component has gone, cb is skipped, but the manager has the picture in memory
  // by then.
  engine::Handle<LoadImageHelper> self = *this;
  LoadImageMgr::Instance().LoadImage(
      img, url.empty() ? defaultUrl : url,
      [self, cb = std::move(cb)](engine::Handle<engine::Image> image, render::Sprite sprite) {
        if (!self) return;
        engine::log::Info("图片下载或者本地加载成功");
        if (cb) cb(image, sprite);
      });
}

void LoadImageTest::OnStart() {
  if (!btnLoadImg) return;
  btnLoadImg->onClick.Add(id(), [this] {
    engine::log::Info("点击了按钮");
    auto& loader = gameObject().AddComponent<LoadImageHelper>();
    loader.LoadImage(image, kSample, [](engine::Handle<engine::Image> img, render::Sprite s) {
      // The image may have been destroyed while the picture was on its way, so the handle is
      // tested first.
      if (img) img->SetSprite(s);
    });
  });
}

void LoadImageTest::SetTheText(const std::string& str) {
  if (TisText) TisText->SetText(str);
}

}  // namespace hemline::game
