/*
 * Keeps photos as files in one folder and passes them on through two functions given from outside,
 * one that opens a file and one that shows a message. Failures are logged or returned as an empty
 * result or false.
 */
#include "platform/desktop/desktop_pictures.h"

#include <spdlog/spdlog.h>

#include "platform/file_io.h"

namespace hemline::platform::desktop {

namespace fs = std::filesystem;

DesktopPictures::DesktopPictures(fs::path folder, std::function<bool(const fs::path&)> open_file)
    : folder_(std::move(folder)), open_file_(std::move(open_file)) {}

std::optional<fs::path> DesktopPictures::Folder() {
  std::error_code error;
  // Made on every call, so a folder deleted while the game runs comes back. The error is not read,
  // because the directory test below decides and also covers a folder that was there already.
  fs::create_directories(folder_, error);
  if (!fs::is_directory(folder_, error)) {
    spdlog::warn("no picture folder at {}", folder_.string());
    return std::nullopt;
  }
  return folder_;
}

std::optional<fs::path> DesktopPictures::Save(std::string_view file_name, std::string_view bytes) {
  // Checked before the join, because joining an absolute path with / would drop the folder
  // altogether.
  if (!IsPlainFileName(file_name)) {
    spdlog::warn("refused to save a photo under the name {:?}", file_name);
    return std::nullopt;
  }
  const std::optional<fs::path> folder = Folder();
  if (!folder) return std::nullopt;
  const fs::path file = *folder / file_name;
  std::string error;
  if (!WriteFileWhole(file, bytes, &error)) {
    spdlog::error("photo not saved: {}", error);
    return std::nullopt;
  }
  return file;
}

void DesktopPictures::RegisterWithGallery(const fs::path& file, std::string_view message) {
  // The folder is the desktop's gallery already; what is left is to tell the player.
  spdlog::info("photo kept at {}", file.string());
  if (show_message_) show_message_(std::string(message));
}

void DesktopPictures::SetGalleryMessageHandler(std::function<void(const std::string&)> show) {
  show_message_ = std::move(show);
}

bool DesktopPictures::Share(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  // Calling an empty std::function throws, so without an opener sharing just reports false.
  return open_file_ && open_file_(file);
}

}  // namespace hemline::platform::desktop
