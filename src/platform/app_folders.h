#pragma once
// Where the game keeps its files. The game is handed one of these at launch and joins no folder
// names of its own onto a home directory.

#include <filesystem>
#include <optional>
#include <string>

namespace hemline::platform {

struct AppFolders {
  std::filesystem::path saves;     // preferences and the rest of the player's saved state
  std::filesystem::path cache;     // downloaded pictures; safe to delete while the game is closed
  std::filesystem::path log;       // the log file, hemline.log
  std::filesystem::path pictures;  // photos the player keeps, in the user's own pictures folder

  std::filesystem::path LogFile() const { return log / "hemline.log"; }

  // Makes every folder that is missing. The error names the folder that could not be made.
  std::optional<std::string> Create() const;
};

// Everything under one folder, as --data-dir asks: the saves and the log in it, the cache and the
// pictures in sub-folders of it.
AppFolders FoldersUnder(const std::filesystem::path& data_dir);

}  // namespace hemline::platform
