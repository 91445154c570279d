#include "engine/text/font_library.h"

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
    if (font.address != nullptr) library->Add(font.address, font.path);
  }
  library->SetFallbacks(kFallbackChain);
  return library;
}

std::shared_ptr<FontLibrary> FontLibrary::FromIndex(const render::AssetIndex& index) {
  auto library = std::make_shared<FontLibrary>();
  for (const auto& [address, entry] : index.fonts()) {
    library->Add(address, index.PathOf(entry.file).string());
  }
  for (const BuildFont& font : kBuildFonts) {
    if (font.address != nullptr && !library->Has(font.address)) {
      library->Add(font.address, font.path);
    }
  }
  library->SetFallbacks(kFallbackChain);
  return library;
}

bool FontLibrary::Add(std::string address, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(state_->library, path.c_str(), 0, &face) != 0) return false;
  auto entry = std::make_unique<Face>();
  entry->address = address;
  entry->face = face;
  FT_Set_Pixel_Sizes(face, 0, 32);
  entry->pixel_size = 32;
  entry->font = hb_ft_font_create_referenced(face);
  state_->faces[std::move(address)] = std::move(entry);
  return true;
}

void FontLibrary::SetFallbacks(std::vector<std::string> addresses) {
  fallbacks_ = std::move(addresses);
}

bool FontLibrary::Has(std::string_view address) const { return Find(address) != nullptr; }

FontLibrary::Face* FontLibrary::Find(std::string_view address) const {
  const auto found = state_->faces.find(address);
  return found == state_->faces.end() ? nullptr : found->second.get();
}

}  // namespace hemline::text
