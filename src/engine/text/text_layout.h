#pragma once
// Text set into a rectangle: shaping (so Hindi's letters join and its marks sit right), line
// breaking by Unicode's rules, alignment, line spacing, an outline, shrink-to-fit, and a
// font fallback chain so that a text in any of the game's eleven languages finds its glyphs.
// The result is glyph quads in the rectangle's own space, ready for a draw list.

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"

namespace hemline::text {

enum class HorizontalAlign : std::uint8_t { kLeft, kCenter, kRight };
enum class VerticalAlign : std::uint8_t { kTop, kMiddle, kBottom };

// What happens to text that does not fit its rectangle.
enum class Overflow : std::uint8_t {
  kOverflow,     // lines run on past the rectangle's bottom
  kTruncate,     // lines that do not fit whole are left out
  kShrinkToFit,  // the size goes down (not below min_size) until everything fits
};

struct Outline {
  glm::vec4 colour{0, 0, 0, 1};  // straight alpha
  float width = 2;               // pixels at the text's size
};

struct TextStyle {
  std::string font = "Quicksand-Bold";  // font address; the fallback chain follows it
  // The font's em in whole pixels, and the largest size when shrinking; a line is as tall as
  // the first font says.
  float size = 36;
  float min_size = 10;     // smallest size shrink-to-fit may use
  float line_spacing = 1;  // a factor of the line height
  HorizontalAlign align = HorizontalAlign::kLeft;
  VerticalAlign vertical_align = VerticalAlign::kTop;
  bool wrap = true;  // break lines at the rectangle's width
  Overflow overflow = Overflow::kOverflow;
  glm::vec4 colour{1, 1, 1, 1};  // straight alpha
  std::optional<Outline> outline;
  // Language tag ("ja", "zh-Hans", "zh-Hant", "ko", ...): line-breaking rules, and the regional
  // forms of Han characters. Empty for the general rules and Japanese forms.
  std::string language;
};

// One glyph's rectangle in the text rectangle's space: (0, 0) its bottom-left corner, y up.
struct GlyphQuad {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uv_min;  // at min
  glm::vec2 uv_max;  // at max
  render::TextureId texture;
  render::Rgba8 colour;
  std::size_t character = 0;  // the index of the character (code point) the glyph starts at
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // outlines first, then the glyphs over them
  float size = 0;                // the size used, after shrinking
  glm::vec2 extent{0, 0};        // width of the longest line, height of all lines
  int lines = 0;
  bool fits = true;  // false when lines or width run past the rectangle
};

class FontLibrary;

class TextEngine {
 public:
  // Glyph pages are added to `textures`, which must outlive the engine.
  TextEngine(std::shared_ptr<FontLibrary> fonts, render::TextureStore& textures);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Sets the text into a rectangle of `box` pixels. Invalid UTF-8 shows as U+FFFD.
  TextLayout Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box);

  // The size the text would like: its width unwrapped, or wrapped at max_width, and its height.
  glm::vec2 Measure(std::string_view utf8, const TextStyle& style,
                    float max_width = std::numeric_limits<float>::infinity());

  // Adds a layout to a draw list, its rectangle's bottom-left corner at `origin`.
  static void Append(const TextLayout& layout, glm::vec2 origin, render::DrawList& list,
                     const render::DrawState& state = {});

  // True when the fallback chain of `font` has a glyph for every character of the text.
  bool CanDraw(std::string_view utf8, std::string_view font = "Quicksand-Bold");

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Characters, not bytes: the count of code points of a UTF-8 text (invalid bytes count one each).
std::size_t CountCharacters(std::string_view utf8);
// The first `count` characters of a text.
std::string FirstCharacters(std::string_view utf8, std::size_t count);
// Canonical composition (NFC), so typed and stored texts compare equal; invalid bytes become
// U+FFFD.
std::string Normalise(std::string_view utf8);

}  // namespace hemline::text
