#include "platform/desktop/opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace hemline::platform::desktop {
namespace {

// Between fork and exec only async-signal-safe calls are made: the game has other threads.
[[noreturn]] void RunGrandchild(char* const* argv, int report) {
  const int quiet = open("/dev/null", O_RDWR);
  if (quiet >= 0) {
    dup2(quiet, STDIN_FILENO);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
  }
  setsid();
  execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t wrote = write(report, &error, sizeof error);
  _exit(127);
}

}  // namespace

bool StartDetached(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; a successful exec closes it silently.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    // The middle process exits at once, so the program is adopted by init and reaped there.
    const pid_t grandchild = fork();
    if (grandchild == 0) RunGrandchild(argv.data(), report[1]);
    if (grandchild < 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t wrote = write(report[1], &error, sizeof error);
    }
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int exec_error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &exec_error, sizeof exec_error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return got == 0;
}

}  // namespace hemline::platform::desktop
