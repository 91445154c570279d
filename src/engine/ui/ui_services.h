#pragma once
// What interface components need from outside the scene: the sprite library, the text engine and
// the game's language table. The game sets them once at start-up; each stays owned by whoever
// made it and must outlive the interface. Tests that draw nothing may leave any of them unset.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hemline::render {
class SpriteLibrary;
class TextureStore;
}  // namespace hemline::render
namespace hemline::text {
class TextEngine;
}

namespace hemline::engine {

// Turns a text id ("10037") into the text of the current language.
class TextResolver {
 public:
  virtual ~TextResolver() = default;
  // Nothing for an id the table lacks.
  virtual std::optional<std::string> Find(std::string_view id) const = 0;
};

struct UiServices {
  render::SpriteLibrary* sprites = nullptr;
  text::TextEngine* text = nullptr;
  const TextResolver* texts = nullptr;
  render::TextureStore* textures = nullptr;  // where cached pictures keep their textures

  static UiServices& Get();
  // Call after the language changes: every text shown by id looks its text up again.
  static void LanguageChanged() { ++Get().language_version; }

  std::uint32_t language_version = 1;
};

}  // namespace hemline::engine
