#pragma once
// Reading and writing whole files. A write goes to a temporary file beside the target and is then
// renamed over it, so a reader (or the next launch, after a crash) finds the old file or the new
// one, never half of one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hemline::platform {

// False, with the target untouched and the reason in `error` when one is given, on failure.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes,
                    std::string* error = nullptr);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& file);

// True for a name that stays inside the folder it is joined to: not empty, not "." or "..", and
// with no folder separator or NUL in it.
bool IsPlainFileName(std::string_view name);

}  // namespace hemline::platform
