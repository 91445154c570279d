#include "engine/text/font_library.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/text/font_face.h"

namespace hemline::text {
namespace {

struct BuildFont {
  const char* address;
  const char* path;
};

// Written by the build from what fontconfig found.
constexpr BuildFont kBuildFonts[] = {
#include "build_fonts.inc"
    {nullptr, nullptr}};

// After the asked-for font: Cyrillic in the interface's style, then Devanagari, then Chinese,
// Japanese and Korean, then anything else.
const std::vector<std::string> kFallbackChain = {"Quicksand-Bold",          "Comfortaa-Bold",
                                                 "NotoSansDevanagari-Bold", "NotoSansCJK-Bold",
                                                 "WenQuanYiMicroHei",       "NotoSans-Regular"};

// Han characters are drawn in the forms each region reads: simplified, traditional, Japanese and
// Korean.
constexpr const char* kRegions[] = {"SC", "TC", "JP", "KR"};

bool IsCollection(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".ttc") == 0;
}

// A collection file holds several faces; any other file holds one.
void AddFontFile(FontLibrary& library, const std::string& address, const std::string& path) {
  if (IsCollection(path)) {
    library.AddCollection(address, path);
  } else {
    library.Add(address, path);
  }
}

// A stand-in's weight is read from a vertical stem (the l) and a horizontal one (the H's bar),
// rasterised large enough for a pixel to be a small share of the stem.
constexpr int kStemProbeSize = 256;
constexpr char32_t kVerticalStem = U'l';
constexpr char32_t kHorizontalStem = U'H';
constexpr std::uint8_t kInked = 128;  // coverage from which a pixel counts as ink
constexpr const char* kStandInSuffix = "~emboldened";

// The longest run of ink across the middle row of a letter (or down its middle column), in
// pixels at kStemProbeSize; 0 when the face lacks the letter.
int StemOf(FontLibrary::Face& face, char32_t letter, bool across) {
  if (!face.HasGlyph(letter)) return 0;
  face.UseSize(kStemProbeSize);
  if (FT_Load_Char(face.face, letter, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return 0;
  const FT_Bitmap& bitmap = face.face->glyph->bitmap;
  const int rows = static_cast<int>(bitmap.rows);
  const int width = static_cast<int>(bitmap.width);
  if (rows == 0 || width == 0) return 0;
  const int steps = across ? width : rows;
  int longest = 0;
  int run = 0;
  for (int i = 0; i < steps; ++i) {
    const int x = across ? i : width / 2;
    const int y = across ? rows / 2 : i;
    run = bitmap.buffer[y * bitmap.pitch + x] >= kInked ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// How much thicker the bold face's stem is than the regular one's, as a share of the em.
float ExtraWeight(FontLibrary::Face& regular, FontLibrary::Face& bold, char32_t letter,
                  bool across) {
  const int thin = StemOf(regular, letter, across);
  const int thick = StemOf(bold, letter, across);
  if (thin == 0 || thick <= thin) return 0;
  return static_cast<float>(thick - thin) / kStemProbeSize;
}

}  // namespace

void FontLibrary::Face::UseSize(int size) {
  if (size == pixel_size) return;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
  hb_ft_font_changed(font);
  pixel_size = size;
}

struct FontLibrary::State {
  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces;

  State() { FT_Init_FreeType(&library); }
  ~State() {
    for (auto& [address, face] : faces) {
      hb_font_destroy(face->font);
      FT_Done_Face(face->face);
    }
    FT_Done_FreeType(library);
  }
};

FontLibrary::FontLibrary() : state_(std::make_unique<State>()) {}
FontLibrary::~FontLibrary() = default;

std::shared_ptr<FontLibrary> FontLibrary::FromBuild() {
  auto library = std::make_shared<FontLibrary>();
  for (const BuildFont& font : kBuildFonts) {
    if (font.address == nullptr) continue;
    AddFontFile(*library, font.address, font.path);
  }
  library->SetFallbacks(kFallbackChain);
  return library;
}

std::shared_ptr<FontLibrary> FontLibrary::FromIndex(const render::AssetIndex& index) {
  auto library = std::make_shared<FontLibrary>();
  for (const auto& [address, entry] : index.fonts()) {
    const std::string path = index.PathOf(entry.file).string();
    AddFontFile(*library, address, path);
  }
  for (const BuildFont& font : kBuildFonts) {
    if (font.address == nullptr || library->Has(font.address)) continue;
    AddFontFile(*library, font.address, font.path);
  }
  library->SetFallbacks(kFallbackChain);
  return library;
}

bool FontLibrary::Add(std::string address, const std::string& path, int face_index) {
  FT_Face face = nullptr;
  if (FT_New_Face(state_->library, path.c_str(), face_index, &face) != 0) return false;
  auto entry = std::make_unique<Face>();
  entry->address = address;
  entry->face = face;
  entry->path = path;
  entry->index = face_index;
  FT_Set_Pixel_Sizes(face, 0, 32);
  entry->pixel_size = 32;
  entry->font = hb_ft_font_create_referenced(face);
  state_->faces[std::move(address)] = std::move(entry);
  return true;
}

void FontLibrary::AddCollection(const std::string& address, const std::string& path) {
  if (!Add(address, path, 0)) return;
  const FT_Long faces = Find(address)->face->num_faces;
  for (FT_Long i = 0; i < faces; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(state_->library, path.c_str(), i, &face) != 0) continue;
    const std::string family = face->family_name != nullptr ? face->family_name : "";
    FT_Done_Face(face);
    if (family.find("Mono") != std::string::npos) continue;
    for (const char* region : kRegions) {
      const std::string suffix = std::string(" ") + region;
      const bool named = family.size() > suffix.size() &&
                         family.compare(family.size() - suffix.size(), suffix.size(), suffix) == 0;
      const std::string regional = address + "-" + region;
      if (named && !Has(regional)) Add(regional, path, static_cast<int>(i));
    }
  }
}

std::string FontLibrary::RegionalFace(std::string_view address, std::string_view language) const {
  const auto starts = [&](std::string_view prefix) { return language.rfind(prefix, 0) == 0; };
  const char* region = nullptr;
  if (starts("zh-Hant") || starts("zh-TW") || starts("zh-HK") || starts("zh_TW") ||
      starts("zh_HK")) {
    region = "TC";
  } else if (starts("zh")) {
    region = "SC";
  } else if (starts("ja")) {
    region = "JP";
  } else if (starts("ko")) {
    region = "KR";
  }
  std::string regional(address);
  if (region == nullptr) return regional;
  regional += std::string("-") + region;
  return Has(regional) ? regional : std::string(address);
}

void FontLibrary::SetFallbacks(std::vector<std::string> addresses) {
  fallbacks_ = std::move(addresses);
}

std::string FontLibrary::BoldStandIn(std::string_view regular, std::string_view bold) {
  const std::string address = std::string(regular) + kStandInSuffix;
  if (Has(address)) return address;
  Face* plain = Find(regular);
  Face* heavy = Find(bold);
  if (plain == nullptr || heavy == nullptr) return std::string(regular);
  const float across = ExtraWeight(*plain, *heavy, kVerticalStem, true);
  const float up = ExtraWeight(*plain, *heavy, kHorizontalStem, false);
  if (!Add(address, plain->path, plain->index)) return std::string(regular);
  Face* stand_in = Find(address);
  stand_in->embolden_x = across;
  stand_in->embolden_y = up;
  return address;
}

bool FontLibrary::Has(std::string_view address) const { return Find(address) != nullptr; }

FontLibrary::Face* FontLibrary::Find(std::string_view address) const {
  const auto found = state_->faces.find(address);
  return found == state_->faces.end() ? nullptr : found->second.get();
}

}  // namespace hemline::text
