#pragma once
// The desktop's standard places for an application's files (the XDG base directories and the
// user's pictures folder), read from the environment.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app_folders.h"

namespace hemline::platform::desktop {

// Looks up an environment variable; tests hand in their own.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;
Environment ProcessEnvironment();

// Saves in $XDG_DATA_HOME/hemline, cache in $XDG_CACHE_HOME/hemline, the log in
// $XDG_STATE_HOME/hemline, and photos in a Hemline folder inside the user's pictures folder (as
// user-dirs.dirs names it). Unset or relative variables fall back to the usual places under $HOME.
AppFolders XdgFolders(const Environment& environment = ProcessEnvironment());

// XdgFolders, or all under `data_dir` when one is given.
AppFolders ChooseFolders(const std::optional<std::filesystem::path>& data_dir,
                         const Environment& environment = ProcessEnvironment());

}  // namespace hemline::platform::desktop
