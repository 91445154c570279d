/*
 * Manages the texture behind each cached picture: makes it on demand, reuses it while the pixel
 * size holds, and releases it when the picture is hidden, destroyed or long unshown. The white
 * texture id stands for having none.
 */
#include "engine/ui/cached_picture.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {
namespace {

std::vector<CachedPicture*>& Enabled() {
  static std::vector<CachedPicture*> pictures;
  return pictures;
}

}  // namespace

bool CachedPicture::IsCurrent() const {
  const render::TextureStore* store = UiServices::Get().textures;
  if (!store || texture_.is_white()) return false;
  const render::TextureStore::Entry* entry = store->Find(texture_);
  // Redraw raises stamp_, so a texture drawn under an earlier stamp no longer matches.
  return entry && entry->drawn == stamp_;
}

render::TextureId CachedPicture::TargetFor(glm::vec2 size, glm::ivec2 pixels) {
  // Only the pixel size decides reuse; a size that differs by a fraction keeps the texture.
  if (!texture_.is_white() && pixels == pixels_) {
    size_ = size;
    return texture_;
  }
  ReleaseTexture();
  if (render::TextureStore* store = UiServices::Get().textures)
    texture_ = store->AddTarget(pixels.x, pixels.y);
  size_ = size;
  pixels_ = pixels;
  return texture_;
}

void CachedPicture::ReleaseTexture() {
  if (texture_.is_white()) return;
  if (render::TextureStore* store = UiServices::Get().textures) store->Release(texture_);
  texture_ = {};
}

void CachedPicture::ReleaseUnshown(std::uint64_t walk) {
  for (CachedPicture* picture : Enabled()) {
    // With four walks kept, a picture last shown in walk 10 survives walk 14 and lets go in walk
    // 15.
    if (picture->shown_walk_ + kKeepWalks < walk) picture->ReleaseTexture();
  }
}

void CachedPicture::OnEnable() {
  UiRegistry::Enlist<CachedPicture>(*this, &UiParts::picture);
  Enabled().push_back(this);
}

// A hidden picture lets its texture go; it is drawn again when next shown.
void CachedPicture::OnDisable() {
  UiRegistry::Discharge<CachedPicture>(*this, &UiParts::picture);
  std::erase(Enabled(), this);
  ReleaseTexture();
}

void CachedPicture::OnDestroy() { ReleaseTexture(); }

}  // namespace hemline::engine
