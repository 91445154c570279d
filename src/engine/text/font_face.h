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
  std::string path;    // the file, and the face within it, it was read from
  int index = 0;
  // A regular face standing in for its family's bold one draws its outlines thicker by these
  // shares of the em, across and up, and each letter's advance wider by the first.
  float embolden_x = 0;
  float embolden_y = 0;

  // Sets both to a whole pixel size; cheap when it is already set.
  void UseSize(int size);
  bool HasGlyph(char32_t code_point) const { return FT_Get_Char_Index(face, code_point) != 0; }
  bool emboldened() const { return embolden_x > 0 || embolden_y > 0; }
  // The widening at the size set now, in pixels.
  float EmboldenX() const { return embolden_x * static_cast<float>(pixel_size); }
  float EmboldenY() const { return embolden_y * static_cast<float>(pixel_size); }
};

}  // namespace hemline::text
