/*
 * Builds the address tables for assets from JSON index files. Load finds the files and passes each
 * text to Merge, which checks every entry and claims its address in the map of its section. Any
 * damage ends in a std::runtime_error that starts with the origin. The Find methods then only look
 * up, and return null for an unknown address.
 */
#include "engine/render/asset_index.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace hemline::render {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view origin, const std::string& what) {
  throw std::runtime_error(std::string(origin) + ": " + what);
}

// Files named by an index stay inside the asset folder.
std::string CheckedFile(const Json& entry, std::string_view origin, const std::string& address) {
  // No file is allowed and gives an empty name.
  if (!entry.contains("file")) return {};
  const std::string file = entry.at("file").get<std::string>();
  const std::filesystem::path path(file);
  // PathOf joins with the / operator, where an absolute path would replace the folder. The root
  // name check also catches drive-relative Windows paths such as C:x, which are not absolute.
  bool escapes = path.is_absolute() || path.has_root_name();
  // Any .. part is refused, even in a/../b, which would stay inside.
  for (const auto& part : path) escapes = escapes || part == "..";
  if (escapes) Fail(origin, "\"" + address + "\" names a file outside the asset folder: " + file);
  return file;
}

template <typename Map>
void Claim(Map& map, const std::string& address, typename Map::mapped_type value,
           std::string_view origin) {
  // emplace never overwrites, so a duplicate shows up as a failed insert. Each section has its own
  // map: a sprite and a sound may share an address.
  if (!map.emplace(address, std::move(value)).second) {
    Fail(origin, "address \"" + address + "\" is claimed twice");
  }
}

SpriteEntry ReadSprite(const Json& j, std::string_view origin, const std::string& address) {
  SpriteEntry sprite;
  sprite.file = CheckedFile(j, origin, address);
  // The one required field; without it, at throws a JSON exception that Merge turns into an error
  // naming the file.
  const auto size = j.at("size");
  sprite.size = {size.at(0).get<int>(), size.at(1).get<int>()};
  if (j.contains("trim")) {
    const auto t = j.at("trim");
    sprite.trim = {t.at(0).get<int>(), t.at(1).get<int>(), t.at(2).get<int>(), t.at(3).get<int>()};
  } else {
    // Without a trim, the stored pixels are the full rectangle: size 64 by 32 gives 0, 0, 64, 32.
    sprite.trim = {0, 0, sprite.size.x, sprite.size.y};
  }
  if (j.contains("pivot")) {
    sprite.pivot = {j.at("pivot").at(0).get<float>(), j.at("pivot").at(1).get<float>()};
  }
  if (j.contains("border")) {
    const auto b = j.at("border");
    sprite.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(),
                     b.at(3).get<float>()};
  }
  return sprite;
}

}  // namespace

AssetIndex AssetIndex::Load(const std::filesystem::path& asset_folder) {
  AssetIndex index;
  index.folder_ = asset_folder;
  const std::filesystem::path folder = asset_folder / "index";
  std::error_code error;
  // A missing index folder is no error: the index is just empty.
  if (!std::filesystem::is_directory(folder, error)) return index;
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.path().extension() == ".json") files.push_back(item.path());
  }
  // Directory order is unspecified; sorting fixes the merge order, and so which file is blamed for
  // a duplicate address.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened gives empty text, which the parser rejects, so it is reported
    // rather than skipped.
    text << in.rdbuf();
    index.Merge(text.str(), file.string());
  }
  return index;
}

// Sections are optional. A failure part way leaves the entries claimed so far in the maps.
void AssetIndex::Merge(std::string_view json, std::string_view origin) {
  try {
    const Json root = Json::parse(json);
    if (root.contains("sprites")) {
      for (const auto& [address, entry] : root.at("sprites").items()) {
        Claim(sprites_, address, ReadSprite(entry, origin, address), origin);
      }
    }
    const auto files = [&](const char* section, auto& map) {
      if (!root.contains(section)) return;
      for (const auto& [address, entry] : root.at(section).items()) {
        FileEntry file{CheckedFile(entry, origin, address), entry.value("loop", false)};
        Claim(map, address, std::move(file), origin);
      }
    };
    files("sounds", sounds_);
    files("fonts", fonts_);
    files("tables", tables_);
    files("templates", templates_);
    if (root.contains("atlases")) {
      for (const auto& [name, members] : root.at("atlases").items()) {
        Claim(atlases_, name, members.get<std::vector<std::string>>(), origin);
      }
    }
  } catch (const Json::exception& e) {
    // Only JSON errors are caught here; errors already raised by Fail pass through without a
    // second origin prefix.
    Fail(origin, e.what());
  }
}

namespace {
template <typename Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view address) {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  // Map nodes do not move, so the pointer stays valid when more files are merged.
  const auto found = map.find(address);
  return found == map.end() ? nullptr : &found->second;
}
}  // namespace

const SpriteEntry* AssetIndex::FindSprite(std::string_view a) const { return FindIn(sprites_, a); }
const FileEntry* AssetIndex::FindSound(std::string_view a) const { return FindIn(sounds_, a); }
const FileEntry* AssetIndex::FindTable(std::string_view a) const { return FindIn(tables_, a); }
const FileEntry* AssetIndex::FindTemplate(std::string_view a) const {
  return FindIn(templates_, a);
}
const std::vector<std::string>* AssetIndex::FindAtlas(std::string_view name) const {
  return FindIn(atlases_, name);
}

}  // namespace hemline::render
