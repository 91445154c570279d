#pragma once
// Where the model's layer pictures come from. A load names a sprite and says whether its picture
// ships with the game; the answer comes at once or on a later frame, with no sprite on failure.
// The default source looks names of shipped pictures up in the interface's sprite library at once,
// and asks the picture tool for the others (its memory cache, its file cache, then the picture
// host); another source can be installed in its place.

#include <functional>
#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace hemline::game {

using SpriteReady = std::function<void(std::optional<render::Sprite>)>;

class LayerSprites {
 public:
  using Source = std::function<void(const std::string& name, bool local, SpriteReady ready)>;

  static void Load(const std::string& name, bool local, SpriteReady ready);
  // Forgets the source and the blank sprite, for a new launch with a new sprite library.
  static void Begin();
  // Replaces the source; an empty one restores the default.
  static void SetSource(Source source);
  // A sprite of the library by name, at once; nothing without a library or for an unknown name.
  static std::optional<render::Sprite> Find(const std::string& name);
  // The sprite that draws nothing, made once per sprite library. Empty without a library.
  static render::Sprite Blank();
  // Whether a sprite is missing or draws nothing.
  static bool IsBlank(render::Sprite sprite);

  // The blank sprite's name, which looks and snapshots never hold.
  static constexpr const char* kBlankName = "role_space";
};

}  // namespace hemline::game
