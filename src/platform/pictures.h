#pragma once
// Photos the player keeps: the device's picture folder, the gallery that lists them, and the
// share sheet that hands one to another application.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hemline::platform {

class Pictures {
 public:
  virtual ~Pictures() = default;

  // The folder photos go to, made when missing; nothing when it cannot be had.
  virtual std::optional<std::filesystem::path> Folder() = 0;

  // Writes a photo into the folder under `file_name`, whole or not at all. The path it was written
  // to, or nothing when there is no folder, the name is not a plain file name, or the write failed.
  virtual std::optional<std::filesystem::path> Save(std::string_view file_name,
                                                    std::string_view bytes) = 0;

  // Registers a saved photo with the gallery, which tells the player `message`.
  virtual void RegisterWithGallery(const std::filesystem::path& file, std::string_view message) = 0;

  // Where the gallery's message is shown when the device shows none itself (the desktop: the game
  // sets this to show a toast).
  virtual void SetGalleryMessageHandler(std::function<void(const std::string& message)> show) = 0;

  // Offers one file to the device's share targets. False when it is no file or nothing could take
  // it.
  virtual bool Share(const std::filesystem::path& file) = 0;
};

}  // namespace hemline::platform
