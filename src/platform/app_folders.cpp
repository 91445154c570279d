/*
 * Creates the game's folders, stopping at the first that fails, and lays them out under a single
 * root.
 */
#include "platform/app_folders.h"

#include <system_error>

namespace hemline::platform {

std::optional<std::string> AppFolders::Create() const {
  for (const std::filesystem::path* folder : {&saves, &cache, &log, &pictures}) {
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error || !std::filesystem::is_directory(*folder)) {
      return "cannot make the folder " + folder->string() + ": " +
             (error ? error.message() : "a file of that name is in the way");
    }
  }
  return std::nullopt;
}

AppFolders FoldersUnder(const std::filesystem::path& data_dir) {
  // Made absolute now, so a later change of working directory cannot move the saves; normalising
  // drops "." and ".." parts.
  const std::filesystem::path root = std::filesystem::absolute(data_dir).lexically_normal();
  return {root, root / "cache", root, root / "pictures"};
}

}  // namespace hemline::platform
