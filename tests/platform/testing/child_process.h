#pragma once
// Runs a function in a forked child and reports how the child ended, for tests that need a second
// process or a process that can be killed.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace hemline::platform::testing {

// Returns the child's id; the child runs `body` and leaves with its result as exit status.
inline pid_t StartChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  return pid;
}

// The exit status, or -1 when the child did not exit normally.
inline int WaitChild(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunInChild(const std::function<int()>& body) { return WaitChild(StartChild(body)); }

}  // namespace hemline::platform::testing
