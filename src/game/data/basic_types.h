#pragma once
// Small value types that rows and records hold: vectors, a colour, a sprite atlas and the
// insertion-ordered dictionary that looks use.

#include <algorithm>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hemline::game {

struct Vec2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vec2&) const = default;
};
BOOST_DESCRIBE_STRUCT(Vec2, (), (x, y))

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};
BOOST_DESCRIBE_STRUCT(Vec3, (), (x, y, z))

// A colour as four bytes.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  bool operator==(const Color32&) const = default;
};
BOOST_DESCRIBE_STRUCT(Color32, (), (r, g, b, a))

// A sprite field holds the sprite's address in the asset index; empty for none.
using SpriteName = std::string;

// A group of sprites asked for by name: `address` is the atlas's own address, `sprites` the names
// it holds.
struct SpriteAtlas {
  std::string address;
  std::vector<SpriteName> sprites;

  // The sprite of that name, or none when the atlas does not hold it.
  std::optional<SpriteName> Find(std::string_view name) const {
    auto it = std::find(sprites.begin(), sprites.end(), name);
    if (it == sprites.end()) return std::nullopt;
    return *it;
  }
};
BOOST_DESCRIBE_STRUCT(SpriteAtlas, (), (address, sprites))

// A dictionary that enumerates its entries in the order their keys were first added. Looks are
// compared entry by entry in that order, and saved in it.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // The value for `key`, added with a value-initialised value when absent.
  V& operator[](const K& key) {
    if (auto* found = Find(key)) return *found;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  V* Find(const K& key) {
    for (auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  const V* Find(const K& key) const {
    for (const auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // The value for `key`, or `fallback` when absent.
  V Get(const K& key, V fallback = V{}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  // Copies every entry of `other` over this one in `other`'s order.
  void MergeFrom(const OrderedMap& other) {
    for (const auto& [key, value] : other.entries_) (*this)[key] = value;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace hemline::game
