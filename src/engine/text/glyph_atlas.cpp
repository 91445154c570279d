#include "engine/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/text/font_face.h"

namespace hemline::text {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps linear filtering from picking up the neighbour's pixels

// Thickens the loaded outline by the face's widening, moved right by half of it so that the
// letter keeps its left side bearing within its wider advance.
void Embolden(FontLibrary::Face& face) {
  FT_GlyphSlot slot = face.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
  // FreeType outlines count in 1/64 pixel: a widening of 0.02 em at size 50 is 1 pixel, so across
  // is 64 and the shift below is 32.
  const auto across = static_cast<FT_Pos>(std::lround(face.EmboldenX() * 64));
  const auto up = static_cast<FT_Pos>(std::lround(face.EmboldenY() * 64));
  FT_Outline_EmboldenXY(&slot->outline, across, up);
  FT_Outline_Translate(&slot->outline, across / 2, 0);
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  for (const Page& page : pages_) textures_.Release(page.texture);
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(Page& page, int width, int height) {
  // A row may end exactly at the page edge. At shelf_x 1000 a width of 24 still fits, while 25
  // starts a new row below the tallest glyph of this one.
  if (page.shelf_x + width > kPageSize) {
    page.shelf_y += page.shelf_height;
    page.shelf_x = 0;
    page.shelf_height = 0;
  }
  if (page.shelf_y + height > kPageSize || width > kPageSize) return std::nullopt;
  const glm::ivec2 at{page.shelf_x, page.shelf_y};
  page.shelf_x += width;
  page.shelf_height = std::max(page.shelf_height, height);
  return at;
}

AtlasGlyph GlyphAtlas::Place(int width, int height, const std::uint8_t* coverage, int pitch) {
  const int padded_w = width + 2 * kPadding;
  const int padded_h = height + 2 * kPadding;
  std::optional<glm::ivec2> at;
  // Only the newest page is tried, so space left on earlier ones stays empty.
  if (!pages_.empty()) at = Reserve(pages_.back(), padded_w, padded_h);
  if (!at) {
    pages_.push_back({textures_.Add(render::MakeImage(kPageSize, kPageSize),
                                    {.mipmaps = false, .keep_pixels = true}),
                      0, 0, 0});
    at = Reserve(pages_.back(), padded_w, padded_h);
  }
  AtlasGlyph glyph;
  glyph.texture = pages_.back().texture;
  if (!at) return glyph;  // larger than a page: drawn as nothing
  render::Image* pixels = textures_.Edit(glyph.texture);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t a = coverage[y * pitch + x];
      // Coverage goes into all four channels, which makes white with premultiplied alpha.
      std::fill_n(pixels->Pixel(at->x + kPadding + x, at->y + kPadding + y), 4, a);
    }
  }
  const float page = kPageSize;
  // The padding stays outside the rectangle: a glyph 10 wide reserved at x 0 spans 1/1024 to
  // 11/1024.
  glyph.uv_top_left = {(at->x + kPadding) / page, (at->y + kPadding) / page};
  glyph.uv_bottom_right = {(at->x + kPadding + width) / page, (at->y + kPadding + height) / page};
  glyph.size = {width, height};
  return glyph;
}

const AtlasGlyph& GlyphAtlas::Get(FontLibrary::Face& face, std::uint32_t glyph_index, int size,
                                  int outline_width) {
  const Key key{&face, glyph_index, size, outline_width};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  AtlasGlyph result;
  face.UseSize(size);
  if (FT_Load_Glyph(face.face, glyph_index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
    if (face.emboldened()) Embolden(face);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face.face->glyph, &glyph) == 0) {
      if (outline_width > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(face.face->glyph->library, &stroker);
        FT_Stroker_Set(stroker, outline_width * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the result is the whole letter grown by outline_width
        // pixels on each side, not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
      }
      if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = bitmap_glyph->bitmap;
        if (bitmap.width > 0 && bitmap.rows > 0) {
          result = Place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                         bitmap.buffer, bitmap.pitch);
        }
        // Set for an empty bitmap too, such as a space, which takes no room on a page.
        result.bearing = {bitmap_glyph->left, bitmap_glyph->top};
      }
      FT_Done_Glyph(glyph);
    }
  }
  // Failed loads are cached as empty glyphs, so they are not tried again.
  return glyphs_.emplace(key, result).first->second;
}

}  // namespace hemline::text
