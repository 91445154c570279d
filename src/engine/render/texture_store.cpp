#include "engine/render/texture_store.h"

namespace hemline::render {

TextureId TextureStore::Add(Image premultiplied, TextureOptions options) {
  const TextureId id{next_id_++};
  entries_.emplace(id.value, Entry{std::move(premultiplied), options, 1});
  return id;
}

void TextureStore::Update(TextureId id, Image premultiplied) {
  if (Image* pixels = Edit(id)) *pixels = std::move(premultiplied);
}

Image* TextureStore::Edit(TextureId id) {
  const auto found = entries_.find(id.value);
  if (found == entries_.end()) return nullptr;
  ++found->second.version;
  return &found->second.pixels;
}

void TextureStore::Release(TextureId id) {
  if (entries_.erase(id.value) > 0) ++releases_;
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const {
  const auto found = entries_.find(id.value);
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace hemline::render
