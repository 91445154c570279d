#pragma once
// Inside the text engine: a FreeType face with its HarfBuzz font. Not for screens.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <string>

#include "engine/text/font_library.h"

namespace hemline::text {

struct FontLibrary::Face {
  std::string address;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int pixel_size = 0;  // the size FreeType and HarfBuzz are set to now

  // Sets both to a whole pixel size; cheap when it is already set.
  void UseSize(int size);
  bool HasGlyph(char32_t code_point) const { return FT_Get_Char_Index(face, code_point) != 0; }
};

}  // namespace hemline::text
