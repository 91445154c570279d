/*
 * Keeps the textures in a map under ids counted up from 1, which leaves 0 to the white texture, so
 * looking that one up finds nothing. A change goes through Edit, which raises the version and
 * clears the sent flag that MarkSent sets again after upload. Release does not take an id out of
 * the added and hurried lists, so whoever takes those must expect Find to give nullptr.
 */
#include "engine/render/texture_store.h"

namespace hemline::render {

TextureId TextureStore::Add(Image premultiplied, TextureOptions options,
                            std::vector<Image> levels) {
  const TextureId id{next_id_++};
  entries_.emplace(id.value, Entry{std::move(premultiplied), std::move(levels), options, 1});
  // A texture added before TrackAdded was called is not listed afterwards.
  if (track_added_) added_.push_back(id);
  return id;
}

void TextureStore::Update(TextureId id, Image premultiplied) {
  if (Image* pixels = Edit(id)) *pixels = std::move(premultiplied);
}

Image* TextureStore::Edit(TextureId id) {
  const auto found = entries_.find(id.value);
  if (found == entries_.end()) return nullptr;
  // Both marks change before the caller has written anything, so the edit must be finished before
  // a renderer next looks at this entry. The returned pointer lasts until the texture is released:
  // adding others does not move the elements of an unordered_map.
  ++found->second.version;
  found->second.sent = false;
  return &found->second.pixels;
}

void TextureStore::Release(TextureId id) {
  if (entries_.erase(id.value) > 0) ++releases_;
}

TextureId TextureStore::AddTarget(int width, int height) {
  const TextureId id{next_id_++};
  Entry entry;
  entry.pixels.width = width;
  entry.pixels.height = height;
  entry.options.mipmaps = false;  // drawn at the size it shows
  entry.version = 1;
  entry.target = true;
  entries_.emplace(id.value, std::move(entry));
  return id;
}

void TextureStore::MarkDrawn(TextureId id, std::uint32_t stamp) {
  const auto found = entries_.find(id.value);
  if (found != entries_.end() && found->second.target) found->second.drawn = stamp;
}

void TextureStore::DropUploadedPixels(TextureId id) {
  const auto found = entries_.find(id.value);
  if (found == entries_.end() || found->second.options.keep_pixels) return;
  // The size stays, so the entry still says what it holds; the bytes go.
  std::vector<std::uint8_t>().swap(found->second.pixels.rgba);
  // Swapping with an empty temporary gives the storage back, where clear() would keep the
  // capacity.
  std::vector<Image>().swap(found->second.levels);
}

bool TextureStore::IsWaitingToSend(TextureId id) const {
  if (!track_added_) return false;
  const Entry* entry = Find(id);
  return entry != nullptr && !entry->sent;
}

void TextureStore::MarkSent(TextureId id) {
  if (const auto found = entries_.find(id.value); found != entries_.end()) {
    found->second.sent = true;
  }
}

void TextureStore::Hurry(TextureId id) {
  if (track_added_) hurried_.push_back(id);
}

std::size_t TextureStore::pixel_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [id, entry] : entries_) {
    bytes += entry.pixels.rgba.size();
    for (const Image& level : entry.levels) bytes += level.rgba.size();
  }
  return bytes;
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const {
  const auto found = entries_.find(id.value);
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace hemline::render
