/*
 * Turns a requested picture name into a file below the root in two stages. The name's text is
 * checked first, without touching the disk; then links are resolved and the real location is
 * compared with the real root. Failures at either stage give the same empty result.
 */
#include "server/pictures.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace hemline::server {
namespace {

constexpr std::size_t kMaxNameBytes = 512;

// Each segment must be an ordinary file or folder name.
bool IsPlainRelativeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/') return false;
  std::size_t start = 0;
  // "<=" gives a trailing slash one more round: "a/" ends in an empty segment and is refused.
  while (start <= name.size()) {
    auto end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    auto segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  for (unsigned char c : name)
    if (c < 0x20 || c == '\\' || c == 0x7F) return false;
  return true;
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
  // Compares whole path components, so /data/pictures-old is not taken to be inside
  // /data/pictures, as a text prefix would suggest.
  auto [root_end, file_it] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return root_end == root.end();
}

}  // namespace

std::optional<std::filesystem::path> ResolvePicture(const std::filesystem::path& root,
                                                    const std::string& name) {
  if (!IsPlainRelativeName(name)) return std::nullopt;
  std::error_code error;
  // The root is resolved too; if it were itself reached through a link, no resolved file would
  // appear to be inside it.
  auto real_root = std::filesystem::canonical(root, error);
  if (error) return std::nullopt;
  // canonical needs an existing file, so a missing picture ends up in the error case.
  auto real_file = std::filesystem::canonical(real_root / name, error);
  if (error || !IsInside(real_root, real_file)) return std::nullopt;
  if (!std::filesystem::is_regular_file(real_file, error)) return std::nullopt;
  return real_file;
}

std::string PictureContentType(const std::filesystem::path& file) {
  auto extension = file.extension().string();
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

}  // namespace hemline::server
