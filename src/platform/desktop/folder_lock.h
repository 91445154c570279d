#pragma once
// An exclusive hold on a lock file, so that two copies of the game never write the same saves. The
// operating system lets go of it when the process ends in any way, kill -9 included, so a crash
// never leaves a stale lock behind.

#include <filesystem>
#include <optional>
#include <string>

namespace hemline::platform::desktop {

class FolderLock {
 public:
  // Takes the lock at `file`, or says why not: held by another process (named by its id when it
  // wrote one) or a file that cannot be made.
  struct Taking;
  static Taking Take(const std::filesystem::path& file);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct FolderLock::Taking {
  std::optional<FolderLock> lock;
  std::string error;
};

}  // namespace hemline::platform::desktop
