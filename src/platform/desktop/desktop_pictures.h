#pragma once
// Photos on the desktop: a folder inside the user's pictures folder is the gallery, its message is
// shown by the game (as a toast), and sharing opens the photo with the desktop's opener, where the
// player can send it on.

#include <functional>

#include "platform/pictures.h"

namespace hemline::platform::desktop {

class DesktopPictures final : public Pictures {
 public:
  // `open_file` hands a file to the desktop (the device's OpenFile).
  DesktopPictures(std::filesystem::path folder,
                  std::function<bool(const std::filesystem::path&)> open_file);

  std::optional<std::filesystem::path> Folder() override;
  std::optional<std::filesystem::path> Save(std::string_view file_name,
                                            std::string_view bytes) override;
  void RegisterWithGallery(const std::filesystem::path& file, std::string_view message) override;
  void SetGalleryMessageHandler(std::function<void(const std::string& message)> show) override;
  bool Share(const std::filesystem::path& file) override;

 private:
  std::filesystem::path folder_;
  std::function<bool(const std::filesystem::path&)> open_file_;
  std::function<void(const std::string&)> show_message_;
};

}  // namespace hemline::platform::desktop
