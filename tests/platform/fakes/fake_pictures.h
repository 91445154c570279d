#pragma once
// Photos kept in memory, for tests of the game: what was saved, registered and shared is written
// down, and the folder can be made missing.

#include <map>
#include <vector>

#include "platform/file_io.h"
#include "platform/pictures.h"

namespace hemline::platform::fakes {

class FakePictures final : public Pictures {
 public:
  // Nothing means there is no picture folder.
  std::optional<std::filesystem::path> folder = std::filesystem::path("/pictures");
  std::map<std::filesystem::path, std::string> saved;
  std::vector<std::filesystem::path> registered;
  std::vector<std::filesystem::path> shared;

  std::optional<std::filesystem::path> Folder() override { return folder; }
  std::optional<std::filesystem::path> Save(std::string_view file_name,
                                            std::string_view bytes) override {
    if (!folder || !IsPlainFileName(file_name)) return std::nullopt;
    const std::filesystem::path file = *folder / file_name;
    saved.insert_or_assign(file, std::string(bytes));
    return file;
  }
  void RegisterWithGallery(const std::filesystem::path& file, std::string_view message) override {
    registered.push_back(file);
    if (show_) show_(std::string(message));
  }
  void SetGalleryMessageHandler(std::function<void(const std::string&)> show) override {
    show_ = std::move(show);
  }
  bool Share(const std::filesystem::path& file) override {
    if (!saved.contains(file)) return false;
    shared.push_back(file);
    return true;
  }

 private:
  std::function<void(const std::string&)> show_;
};

}  // namespace hemline::platform::fakes
