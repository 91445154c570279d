/*
 * Writes through a POSIX descriptor, because fsync and exclusive creation need one, and reads
 * through a standard stream.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace hemline::platform {
namespace {

void Report(std::string* error, const std::string& what, int code) {
  if (error) *error = what + ": " + std::strerror(code);
}

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is tried again; a result of 0 counts as failure, so the loop cannot spin. Empty input
// succeeds at once.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

}  // namespace

bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  std::random_device random;
  const std::string temporary =
      file.string() + ".part-" + std::to_string(getpid()) + "-" + std::to_string(random());
  // O_EXCL refuses a name that already exists, so two writers cannot share a temporary file.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Report(error, "cannot create " + temporary, errno);
    return false;
  }
  std::string failure = "cannot write " + file.string();
  // The data must reach the disk before the rename, or a crash could leave the new name on missing
  // bytes.
  bool done = WriteAll(fd, bytes) && fsync(fd) == 0;
  // Kept now because close and unlink may overwrite errno.
  int code = errno;
  close(fd);
  if (done && std::rename(temporary.c_str(), file.c_str()) != 0) {
    done = false;
    code = errno;
    failure = "cannot replace " + file.string();
  }
  if (!done) {
    unlink(temporary.c_str());
    Report(error, failure, code);
  }
  return done;
}

std::optional<std::string> ReadFileWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 2 keeps the NUL in the search set; without it the view would end at the
  // slash.
  return name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace hemline::platform
