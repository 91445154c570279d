#pragma once
// The picture host: files under one folder, by relative name. A name that would lead out of the
// folder (a "..", an absolute path, a link pointing elsewhere) finds nothing.

#include <filesystem>
#include <optional>
#include <string>

namespace hemline::server {

// The regular file that `name` (a URL path below the host, already decoded) names inside `root`.
std::optional<std::filesystem::path> ResolvePicture(const std::filesystem::path& root,
                                                    const std::string& name);

std::string PictureContentType(const std::filesystem::path& file);

}  // namespace hemline::server
