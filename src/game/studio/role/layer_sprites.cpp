/*
 * Routes each picture request to the installed source if there is one, else to the picture tool or
 * the sprite library, and keeps one blank sprite for layers that show nothing. The source and the
 * blank sprite are process-wide state, which Begin empties.
 */
#include "game/studio/role/layer_sprites.h"

#include <utility>

#include "engine/ui/ui_services.h"
#include "game/app/pictures/texture_tool.h"

namespace hemline::game {

namespace {

LayerSprites::Source& CurrentSource() {
  static LayerSprites::Source source;
  return source;
}

struct BlankCache {
  render::SpriteLibrary* library = nullptr;
  render::Sprite sprite;
};

BlankCache& Cache() {
  static BlankCache cache;
  return cache;
}

}  // namespace

void LayerSprites::Load(const std::string& name, bool local, SpriteReady ready) {
  // An installed source takes over both kinds of request, so neither path below runs.
  if (const Source& source = CurrentSource()) {
    source(name, local, std::move(ready));
    return;
  }
  if (!local) {
    // Pictures that do not ship with the game come from the picture host, through the picture
    // tool's memory and file caches.
    TextureTool::getInstance().LoadSprite(
        nullptr, name, false,
        [ready = std::move(ready)](engine::Image*, std::optional<render::Sprite> sprite) {
          ready(sprite);
        });
    return;
  }
  // This answer arrives before Load returns, so the caller must be ready for it by then.
  ready(Find(name));
}

void LayerSprites::SetSource(Source source) { CurrentSource() = std::move(source); }

void LayerSprites::Begin() {
  CurrentSource() = {};
  Cache() = {};
}

std::optional<render::Sprite> LayerSprites::Find(const std::string& name) {
  render::SpriteLibrary* library = engine::UiServices::Get().sprites;
  if (library == nullptr || name.empty()) return std::nullopt;
  return library->Find(name);
}

render::Sprite LayerSprites::Blank() {
  BlankCache& cache = Cache();
  render::SpriteLibrary* library = engine::UiServices::Get().sprites;
  if (library == nullptr) return {};
  // Made again when the library's address changes or the last attempt gave an empty sprite.
  if (cache.library != library || !cache.sprite) {
    cache.library = library;
    cache.sprite = library->FromImage(kBlankName, render::Image{});
  }
  return cache.sprite;
}

bool LayerSprites::IsBlank(render::Sprite sprite) {
  render::SpriteLibrary* library = engine::UiServices::Get().sprites;
  // Without a library every sprite counts as blank.
  return !sprite || library == nullptr || library->Geometry(sprite).blank;
}

}  // namespace hemline::game
