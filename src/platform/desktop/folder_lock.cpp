/*
 * Holds a folder by an flock on an open descriptor, which the FolderLock object owns and closes.
 * The text in the file is only the holder's process id, used to word the refusal; the lock itself
 * does not depend on it.
 */
#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace hemline::platform::desktop {
namespace {

std::string ReadHolder(int fd) {
  char text[32] = {};
  // Reads at most 31 bytes, which leaves room for the closing zero. An empty file or a failed read
  // gives an empty name.
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return {};
  std::string holder(text, static_cast<size_t>(got));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

void WriteHolder(int fd) {
  const std::string pid = std::to_string(getpid()) + "\n";
  // Emptied first, or a shorter id would leave old digits behind: "99" written over "12345" would
  // leave "45" on a second line.
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t wrote = pwrite(fd, pid.data(), pid.size(), 0);
  }
}

}  // namespace

FolderLock::Taking FolderLock::Take(const std::filesystem::path& file) {
  // Close-on-exec, so that a browser started from the game does not keep the lock after it quits.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return {std::nullopt,
            "cannot make the lock file " + file.string() + ": " + std::strerror(errno)};
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since reading the holder and closing the file may change errno.
    const int error = errno;
    const std::string holder = ReadHolder(fd);
    close(fd);
    if (error != EWOULDBLOCK) {
      return {std::nullopt, "cannot lock " + file.string() + ": " + std::strerror(error)};
    }
    std::string who = holder.empty() ? "another copy of the game" : "process " + holder;
    return {std::nullopt, "the saves in " + file.parent_path().string() + " are in use by " + who +
                              "; close it first, or start with another --data-dir"};
  }
  // Written only once the lock is held, so a copy that is refused never overwrites the holder's
  // id.
  WriteHolder(fd);
  return {FolderLock(fd), {}};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The lock held until now is released before the other one is taken over.
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace hemline::platform::desktop
