#pragma once
// Starts another program with a list of arguments, straight from fork and exec: no shell sees the
// arguments, so nothing in a web address or a file name can run as a command. The program is left
// to run on its own; the game neither waits for it nor leaves it behind as a zombie.

#include <string>
#include <vector>

namespace hemline::platform::desktop {

// `command` is the program (looked up on PATH) followed by its arguments. True when the program was
// started; false when it could not be found or run.
bool StartDetached(const std::vector<std::string>& command);

}  // namespace hemline::platform::desktop
