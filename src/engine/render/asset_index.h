#pragma once
// The built-asset index: every asset by its address, merged from the index files of all asset
// builders. Addresses are looked up here and never joined into a path, because some arrive from
// other players.

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hemline::render {

struct SpriteEntry {
  std::string file;              // relative to the asset folder; empty for a blank sprite
  glm::ivec2 size{0, 0};         // the full rectangle layout uses, pixels
  glm::ivec4 trim{0, 0, 0, 0};   // x, y, width, height of the stored pixels, from the top-left
  glm::vec2 pivot{0.5f, 0.5f};   // fraction of the full rectangle from its bottom-left corner
  glm::vec4 border{0, 0, 0, 0};  // nine-slice border: left, bottom, right, top, pixels
};

struct FileEntry {
  std::string file;
  bool loop = false;  // sounds only
};

class AssetIndex {
 public:
  // Reads every index/*.json under the asset folder. Throws std::runtime_error naming the file
  // for a damaged index, a file outside the folder, or an address that two indexes claim.
  static AssetIndex Load(const std::filesystem::path& asset_folder);

  // Adds one index file's text; `origin` names it in errors.
  void Merge(std::string_view json, std::string_view origin);

  const SpriteEntry* FindSprite(std::string_view address) const;
  const FileEntry* FindSound(std::string_view address) const;
  const FileEntry* FindTable(std::string_view address) const;
  const FileEntry* FindTemplate(std::string_view address) const;
  // The sprite names of an atlas group; nothing for an unknown group.
  const std::vector<std::string>* FindAtlas(std::string_view name) const;

  const std::map<std::string, SpriteEntry, std::less<>>& sprites() const { return sprites_; }
  const std::map<std::string, FileEntry, std::less<>>& fonts() const { return fonts_; }

  // The full path of a file named by an entry.
  std::filesystem::path PathOf(const std::string& file) const { return folder_ / file; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, SpriteEntry, std::less<>> sprites_;
  std::map<std::string, FileEntry, std::less<>> sounds_;
  std::map<std::string, FileEntry, std::less<>> fonts_;
  std::map<std::string, FileEntry, std::less<>> tables_;
  std::map<std::string, FileEntry, std::less<>> templates_;
  std::map<std::string, std::vector<std::string>, std::less<>> atlases_;
};

}  // namespace hemline::render
