#pragma once
// Inside the text engine: rasterised glyphs packed on texture pages of the texture store, white
// with the glyph's coverage as premultiplied alpha, so text draws with the ordinary sprite shader.

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/texture_store.h"
#include "engine/text/font_library.h"

namespace hemline::text {

struct AtlasGlyph {
  render::TextureId texture;
  glm::vec2 uv_top_left{0, 0};
  glm::vec2 uv_bottom_right{0, 0};
  glm::ivec2 size{0, 0};     // bitmap pixels; zero for blank glyphs such as spaces
  glm::ivec2 bearing{0, 0};  // from the pen to the bitmap's left edge and top edge, y up
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(render::TextureStore& textures) : textures_(textures) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph at a pixel size, rasterised on first use; an outline width above 0 gives the
  // glyph's stroked outline instead. Glyphs are kept by face, so an emboldened stand-in's
  // letters never take the place of the plain face's.
  const AtlasGlyph& Get(FontLibrary::Face& face, std::uint32_t glyph_index, int size,
                        int outline_width);

  int page_count() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    render::TextureId texture;
    int shelf_x = 0;
    int shelf_y = 0;
    int shelf_height = 0;
  };
  using Key = std::tuple<const void*, std::uint32_t, int, int>;

  AtlasGlyph Place(int width, int height, const std::uint8_t* coverage, int pitch);
  std::optional<glm::ivec2> Reserve(Page& page, int width, int height);

  render::TextureStore& textures_;
  std::vector<Page> pages_;
  std::map<Key, AtlasGlyph> glyphs_;
};

}  // namespace hemline::text
