/*
 * Works out the application's folders through a lookup function passed in by the caller.
 * XdgFolders finds the home folder first, because every fallback hangs off it, then the base
 * directories, and last the pictures folder, whose name is read from a file in the config
 * directory.
 */
#include "platform/desktop/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "hemline";
constexpr std::string_view kPicturesFolder = "Hemline";

// An empty HOME counts as unset. The user database is asked next, and the temporary folder is the
// last resort.
fs::path Home(const Environment& environment) {
  if (auto home = environment("HOME"); home && !home->empty()) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::temp_directory_path();
}

// The base directories must be absolute; anything else is ignored, as the desktop's rules say.
fs::path BaseDirectory(const Environment& environment, std::string_view variable,
                       const fs::path& fallback) {
  // An empty value is not an absolute path, so it falls back as well.
  if (auto value = environment(variable); value && fs::path(*value).is_absolute()) return *value;
  return fallback;
}

// Reads XDG_PICTURES_DIR from user-dirs.dirs, whose lines look like
// XDG_PICTURES_DIR="$HOME/Pictures". Only $HOME at the start is expanded; nothing is run.
std::optional<fs::path> UserPicturesFolder(const fs::path& config, const fs::path& home) {
  // If the file is missing, the first getline fails and the result is nothing, which XdgFolders
  // turns into home / "Pictures".
  std::ifstream file(config / "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
    // Drops the 18 characters of the key and the closing quote: a 33-character line ending in
    // "$HOME/Pictures" leaves 14, and with the home /home/player gives /home/player/Pictures. A
    // relative value is passed over and the search goes on.
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.starts_with(kHome)) return home.string() + value.substr(kHome.size());
    if (fs::path(value).is_absolute()) return fs::path(value);
  }
  return std::nullopt;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a NUL-terminated name, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

AppFolders XdgFolders(const Environment& environment) {
  const fs::path home = Home(environment);
  const fs::path data = BaseDirectory(environment, "XDG_DATA_HOME", home / ".local/share");
  const fs::path cache = BaseDirectory(environment, "XDG_CACHE_HOME", home / ".cache");
  const fs::path state = BaseDirectory(environment, "XDG_STATE_HOME", home / ".local/state");
  const fs::path config = BaseDirectory(environment, "XDG_CONFIG_HOME", home / ".config");
  const fs::path pictures = UserPicturesFolder(config, home).value_or(home / "Pictures");
  return {data / kAppFolder, cache / kAppFolder, state / kAppFolder, pictures / kPicturesFolder};
}

AppFolders ChooseFolders(const std::optional<fs::path>& data_dir, const Environment& environment) {
  return data_dir ? FoldersUnder(*data_dir) : XdgFolders(environment);
}

}  // namespace hemline::platform::desktop
