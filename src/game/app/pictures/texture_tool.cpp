/*
 * Moves picture bytes between the screen, files, the picture host and sprites. Static state holds
 * the services, the single instance and the photo folder, so SetServices has to come before work
 * that needs a service. An item picture is sought in memory, then on disk, then by download, after
 * the built assets if it was asked for as local; a downloaded picture goes back into memory and
 * the file cache. Screenshots and item lookups run as routines on a scene object that getInstance
 * renews, so callers go through it instead of holding on to the tool.
 */
#include "game/app/pictures/texture_tool.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/random.h"
#include "engine/time/time_source.h"
#include "engine/ui/ui_services.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/global.h"
#include "game/app/utils.h"
#include "game/data/config_tables.h"
#include "platform/file_io.h"
#include "platform/pictures.h"
#include "platform/web_client.h"

namespace hemline::game {
namespace {

constexpr const char* kStubName = "MonoStubTemp";
constexpr const char* kCacheFolderName = "Pics";
constexpr const char* kPhotoPrefix = "gm";
constexpr const char* kPhotoSuffix = ".jpg";
constexpr const char* kRemoteSuffix = ".png";
constexpr const char* kSaveFailed = "图片本地保存失败---";
constexpr const char* kSavedMessageId = "10043";  // "saved to your gallery"
constexpr int kFirstHeadId = 1000;
// Seconds from 1 January 1601, where file times count from, to 1 January 1970.
constexpr std::int64_t kFileTimeEpochOffset = 11644473600;
// One tick is 100 nanoseconds, hence the division by 100 in GetFileNameToTime.
constexpr std::int64_t kFileTicksPerSecond = 10000000;

struct State {
  TextureTool::Services services;
  std::unique_ptr<TextureTool> instance;
  std::optional<std::string> dcim;
};

State& Shared() {
  static State state;
  return state;
}

// May still be null when neither library is set; callers check before use.
render::SpriteLibrary* Sprites() {
  if (Shared().services.sprites) return Shared().services.sprites;
  return engine::UiServices::Get().sprites;
}

std::string SavedMessage() {
  if (const auto* texts = Global::GetData<LanguageConfig>())
    return texts->Get_Text(kSavedMessageId);
  return kSavedMessageId;
}

}  // namespace

void TextureTool::SetServices(Services services) { Shared().services = std::move(services); }

// The services stay set. References obtained from getInstance or DCIMUrl dangle after this, and
// dropping the instance releases alive_, which owns the downloads in flight.
void TextureTool::Begin() {
  Shared().instance.reset();
  Shared().dcim.reset();
}

TextureTool& TextureTool::getInstance() {
  State& state = Shared();
  if (!state.instance) state.instance = std::make_unique<TextureTool>();
  TextureTool& tool = *state.instance;
  // The stub can go while the instance and its memory cache live on, so it is checked on each
  // call. ScreenshotStart and LoadSprite use it unchecked and rely on this having run just before.
  if (!tool.MonoStubTemp) {
    engine::GameObject& stub = engine::GameObject::Create(kStubName);
    stub.AddComponent<MonoStub>();
    tool.MonoStubTemp = stub;
  }
  return tool;
}

const std::string& TextureTool::DCIMUrl() {
  State& state = Shared();
  // An unset optional means "not asked yet", an empty string "asked, and there is none". Both
  // outcomes are remembered, so a failed lookup is not repeated until Begin.
  if (!state.dcim) {
    std::optional<std::filesystem::path> folder;
    if (state.services.pictures) folder = state.services.pictures->Folder();
    state.dcim = folder ? folder->string() : std::string();
  }
  return *state.dcim;
}

// Whole seconds come from the local time and the fraction from the engine's clock. Local time 0
// with a fraction of 0.25 s gives 116444736000000000 + 2500000, so the name is
// "gm116444736002500000.jpg".
std::string TextureTool::GetFileNameToTime() {
  using namespace std::chrono;
  const std::int64_t local_seconds = Utils::GetNowTime().time_since_epoch().count();
  const auto now = engine::Engine::Current().time_source().Now().time_since_epoch();
  const std::int64_t sub_second_ticks =
      (duration_cast<nanoseconds>(now).count() % 1000000000) / 100;
  const std::int64_t ticks =
      (local_seconds + kFileTimeEpochOffset) * kFileTicksPerSecond + sub_second_ticks;
  return kPhotoPrefix + std::to_string(ticks) + kPhotoSuffix;
}

void TextureTool::ScreenshotStart(ScreenshotCallback callback) {
  const std::string& folder = DCIMUrl();
  const std::string name = GetFileNameToTime();
  const std::string path = folder + "/" + name;
  // Answered before this call returns. The path handed over is then just "/" and the file name, so
  // the missing bytes are what tells the caller of the failure.
  if (folder.empty()) {
    if (callback) callback(path, std::nullopt);
    return;
  }
  MonoStubTemp->GetComponent<MonoStub>()->StartRoutine(Screenshot(name, std::move(callback)));
}

engine::Routine TextureTool::Screenshot(std::string name, ScreenshotCallback callback) {
  const std::string path = DCIMUrl() + "/" + name;
  // The capture has to wait until the frame is drawn. Name and callback are taken by value so that
  // they outlive this wait.
  co_await engine::EndOfFrame();
  std::optional<render::Image> shot;
  // Without a capture service, or with an empty image, the callback still runs but gets no bytes,
  // and nothing is logged.
  if (Shared().services.capture_screen) shot = Shared().services.capture_screen();
  std::optional<std::string> bytes;
  if (shot && !shot->empty()) {
    const std::vector<std::uint8_t> png = render::EncodePng(*shot);
    std::string encoded(png.begin(), png.end());
    // Bytes are reported only for a photo that really is in the folder.
    if (Shared().services.pictures && Shared().services.pictures->Save(name, encoded)) {
      bytes = std::move(encoded);
    } else {
      engine::log::Error("screenshot could not be written: {}", path);
    }
  }
  if (callback) callback(path, bytes);
}

std::optional<render::Sprite> TextureTool::GetSpriteByFiLeBytes(std::string_view bytes) {
  return SpriteFromBytes(bytes, "photo");
}

// Photos, local files, cached files and downloads all become sprites here. Empty bytes,
// undecodable bytes and a missing sprite library give the same empty result, so callers cannot
// tell them apart.
std::optional<render::Sprite> TextureTool::SpriteFromBytes(std::string_view bytes,
                                                           const std::string& name) {
  if (bytes.empty()) return std::nullopt;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::optional<render::Image> picture = render::DecodeImage(std::span(data, bytes.size()));
  render::SpriteLibrary* sprites = Sprites();
  if (!picture || picture->empty() || !sprites) return std::nullopt;
  return sprites->FromImage(name, std::move(*picture));
}

void TextureTool::LoadLocalImage(engine::Image* image, const std::string& filename,
                                 const LocalImageCallback& callback) {
  const std::optional<std::string> bytes = platform::ReadFileWhole(filename);
  std::optional<render::Sprite> sprite;
  std::string status;
  // An unreadable file and an empty one share this status. The image is not touched here, only
  // passed on for the callback to fill.
  if (!bytes || bytes->empty()) {
    status = std::string(kStatusNoBytes) + filename;
  } else if (sprite = SpriteFromBytes(*bytes, filename); !sprite) {
    status = std::string(kStatusNoSprite) + filename;
  } else {
    status = std::string(kStatusGood) + filename;
  }
  if (callback) callback(image, sprite, status);
}

// The callback runs even without a picture service, so it is no sign that the photo was
// registered.
void TextureTool::SaveImageAndUpdate(const std::string& fileName,
                                     const std::function<void()>& callback) {
  if (Shared().services.pictures) {
    Shared().services.pictures->RegisterWithGallery(fileName, SavedMessage());
  }
  if (callback) callback();
}

void TextureTool::ShareImage(const std::string& filepath, const std::function<void()>& callback) {
  if (Shared().services.pictures && !Shared().services.pictures->Share(filepath)) {
    engine::log::Warn("nothing took the shared picture {}", filepath);
  }
  if (callback) callback();
}

// The callback is told of failure by an empty sprite, whether the table, the library, the avatar's
// entry or the picture is missing.
void TextureTool::LoadHeadIcon(
    engine::Image* image, int headID,
    const std::function<void(engine::Image*, std::optional<render::Sprite>)>& callback) {
  std::optional<render::Sprite> sprite;
  const auto* heads = Global::GetData<HeadConfig>();
  render::SpriteLibrary* sprites = Sprites();
  if (heads && sprites) {
    if (const std::optional<SpriteName> name = heads->GetHead(headID)) {
      // The avatar atlas comes first; the library at large is searched only when the atlas lacks
      // the name.
      sprite = sprites->FindInAtlas(heads->headSpriteAtlas.address, *name);
      if (!sprite) sprite = sprites->Find(*name);
    }
  }
  if (callback) callback(image, sprite);
}

int TextureTool::GetRandomHeadIconID() {
  return kFirstHeadId + engine::Random::Int(0, Global::local_head_icon_num - 1);
}

void TextureTool::LoadSprite(engine::Image* image, const std::string& filename, bool islocal,
                             SpriteCallback callback) {
  std::string address;
  bool full_path = false;
  if (islocal) {
    if (render::SpriteLibrary* sprites = Sprites()) {
      // A built-in picture is answered before LoadSprite returns, so the callback must not count
      // on running later.
      if (const std::optional<render::Sprite> sprite = sprites->Find(filename)) {
        // Asked for without a taker, the picture is wanted soon: it is read in the background.
        if (!callback) sprites->Prefetch(*sprite);
        if (callback) callback(image, sprite);
        return;
      }
    }
    // A built-in picture that is missing is looked for as a file path, then on the host.
    for (const char c : filename) address += c == '/' ? std::string("\\\\") : std::string(1, c);
    // Makes Fetch use the address as the file path itself instead of mapping it into the cache
    // folder.
    full_path = true;
  } else {
    // For "items/hat" the address is "items/hat.png". It serves as the memory key and the end of
    // the URL, and the cache file becomes "items-hat.png".
    address = filename + kRemoteSuffix;
  }
  // The image crosses the wait as a handle, resolved when the answer is given; a raw pointer could
  // dangle by then.
  MonoStubTemp->GetComponent<MonoStub>()->StartRoutine(Fetch(
      engine::Handle<engine::Image>(image), std::move(address), full_path, std::move(callback)));
}

engine::Routine TextureTool::Fetch(engine::Handle<engine::Image> image, std::string address,
                                   bool full_path, SpriteCallback callback) {
  if (const auto cached = _dicImg.find(address); cached != _dicImg.end()) {
    if (callback) callback(image.Get(), cached->second);
    co_return;
  }
  // Empty when the address cannot be a cache file name; the lookup then goes straight to the
  // download.
  const std::optional<std::filesystem::path> file =
      full_path ? std::optional<std::filesystem::path>(address) : CacheFileOf(address);
  std::error_code error;
  // The error_code overload does not throw: a path that cannot be examined counts as no file.
  if (file && std::filesystem::is_regular_file(*file, error)) {
    co_await engine::NextFrame();  // answered on a later frame, like a download
    std::optional<std::string> bytes = platform::ReadFileWhole(*file);
    std::optional<render::Sprite> sprite;
    if (bytes) sprite = SpriteFromBytes(*bytes, address);
    if (callback) callback(image.Get(), sprite);
    if (sprite) Keep(address, *sprite);
    co_return;
  }
  Download(image, address, Global::ResBaseUrl + address, true, std::move(callback));
}

// Answers at once with no sprite when there is no web client. Otherwise the response handler
// answers first and stores afterwards.
void TextureTool::Download(engine::Handle<engine::Image> image, std::string address,
                           std::string url, bool save_to_cache, SpriteCallback callback) {
  platform::WebClient* web = Shared().services.web;
  if (!web) {
    if (callback) callback(image.Get(), std::nullopt);
    return;
  }
  // The handler uses `this`, so its answer is tied to alive_, which ends with the tool.
  web->Send(platform::WebRequest::Get(std::move(url)), platform::Owner(alive_),
            [this, image, address = std::move(address), save_to_cache,
             callback = std::move(callback)](const platform::WebResponse& response) {
              const bool ok = response.status >= 200 && response.status < 300;
              std::optional<render::Sprite> sprite;
              if (ok) sprite = SpriteFromBytes(response.body, address);
              if (callback) callback(image.Get(), sprite);
              // Only a picture that decoded is stored. An error page sent with status 200 reaches
              // neither memory nor disk, and a later request tries the host again.
              if (!sprite) return;
              Keep(address, *sprite);
              if (save_to_cache) Save2LocalPath(address, response.body);
            });
}

// An entry already there is left alone. When two downloads of one address overlap, both callers
// get their own sprite and the first stored stays.
void TextureTool::Keep(const std::string& address, render::Sprite sprite) {
  _dicImg.try_emplace(address, sprite);
}

// A folder that cannot be made is not reported here; it shows up later as a failed write in
// Save2LocalPath.
std::filesystem::path TextureTool::GetLocalPath() {
  const std::filesystem::path folder = Shared().services.data_folder / kCacheFolderName;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

// Slashes are replaced before the check, so "a/../b.png" becomes the single name "a-..-b.png" and
// cannot climb out of the folder. Backslashes are not replaced but refused.
std::optional<std::filesystem::path> TextureTool::CacheFileOf(std::string_view address) {
  const std::string name = ReplacePathString(address);
  if (!platform::IsPlainFileName(name) || name.find('\\') != std::string::npos) return std::nullopt;
  return GetLocalPath() / name;
}

// Failures end in the log, as the download's caller has already had its sprite by now.
void TextureTool::Save2LocalPath(const std::string& path, std::string_view bytes) {
  const std::optional<std::filesystem::path> file = CacheFileOf(path);
  if (!file) {
    engine::log::Error("{}not a cache file name: {}", kSaveFailed, path);
    return;
  }
  std::string error;
  if (!platform::WriteFileWhole(*file, bytes, &error)) {
    engine::log::Error("{}{}", kSaveFailed, error);
  }
}

std::string TextureTool::ReplacePathString(std::string_view path) {
  std::string replaced(path);
  std::replace(replaced.begin(), replaced.end(), '/', '-');
  return replaced;
}

void TextureTool::DeleteLocalFile(const std::string& path,
                                  const std::function<void(const std::string&)>& callback) {
  try {
    if (!std::filesystem::exists(path)) {
      if (callback) callback("");
      return;
    }
    std::filesystem::remove(path);
  } catch (const std::filesystem::filesystem_error& error) {
    throw std::runtime_error(error.what());
  }
  // Outside the try, so an exception from this callback passes through unchanged. After a file
  // system error no callback runs.
  if (callback) callback(path);
}

void TextureTool::SetPhotoNewScale(engine::Image& image) {
  const engine::RectTransform* rect = image.rectTransform();
  if (!rect) return;
  const float width = rect->rect().width;
  // The lower bound keeps the division below from a zero width. A width of exactly 1070 is left
  // alone too.
  if (width >= kFitBelowWidth || width <= 0) return;
  // The click overlay spans the whole interface, so its width is the screen's.
  float screen = Global::ScreenSize.x;
  if (const ClickEffView* overlay = ClickEffView::Current()) {
    if (const engine::RectTransform* full = overlay->rectTransform()) screen = full->rect().width;
  }
  // The photo ends up 64% of the screen wide: with a screen of 1080 and a photo of 540, the scale
  // is 1080 / 540 x 0.64 = 1.28, giving 691.2.
  const float scale = screen / width * kFitShare;
  image.transform().SetLocalScale(glm::vec3(scale, scale, 1));
}

}  // namespace hemline::game
