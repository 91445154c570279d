#pragma once
// A post's picture travels as look data: sprite names, shown flags, and the position, rotation and
// scale texts of extra models and stickers. The server keeps it as it came, but only in the record
// shape the game reads, with every member present, in order, and within bounds.

#include <nlohmann/json.hpp>

namespace hemline::server {

inline constexpr std::size_t kMaxLayers = 256;  // entries of one model's look lists
inline constexpr std::size_t kMaxExtraModels = 16;
inline constexpr std::size_t kMaxStickers = 64;
inline constexpr std::size_t kMaxSpriteNameChars = 128;
inline constexpr std::size_t kMaxVectorChars = 64;  // "x,y,z" texts

// The look record (the `img` of a post) in canonical form. Members the record lacks are ignored,
// missing ones take their start values; a wrong type or an oversized list throws a RequestError.
nlohmann::ordered_json NormalizeLook(const nlohmann::json& img);

// The look record of a post without a picture.
nlohmann::ordered_json EmptyLook();

}  // namespace hemline::server
