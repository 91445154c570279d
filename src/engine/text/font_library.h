#pragma once
// The fonts a run can draw with, by address, and the order in which other fonts are searched for
// characters the asked-for font lacks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/asset_index.h"

namespace hemline::text {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The fonts the build found on this machine under their usual addresses ("Quicksand-Bold",
  // "Comfortaa-Bold", "EBGaramond-Regular", "NotoSansDevanagari-Bold", "NotoSansCJK-Bold",
  // "WenQuanYiMicroHei", ...), with the fallback chain set for the game's eleven languages.
  static std::shared_ptr<FontLibrary> FromBuild();
  // The fonts of the built assets, with the build's fonts filling in any address they lack.
  static std::shared_ptr<FontLibrary> FromIndex(const render::AssetIndex& index);

  // Registers a font file under an address; false when the file is no font. A collection file
  // (.ttc) holds several faces; `face` picks one.
  bool Add(std::string address, const std::string& path, int face = 0);
  // Registers every face of a collection under `address` + "-" + its regional suffix ("SC",
  // "TC", "JP", "KR"), read from the faces' names, and face 0 under `address` itself.
  void AddCollection(const std::string& address, const std::string& path);
  // The address to use for `address` in a language, when a regional face of it is registered:
  // "NotoSansCJK-Bold" in "zh-Hans" is "NotoSansCJK-Bold-SC".
  std::string RegionalFace(std::string_view address, std::string_view language) const;
  // Fonts tried, in order, for characters the asked-for font lacks.
  void SetFallbacks(std::vector<std::string> addresses);

  // The address of `regular` drawn as heavy as `bold`, for texts the bold face lacks letters
  // of; registered on first use. The plain regular face stays as it is. `regular` itself when
  // either is not registered.
  std::string BoldStandIn(std::string_view regular, std::string_view bold);

  bool Has(std::string_view address) const;
  const std::vector<std::string>& fallbacks() const { return fallbacks_; }

  // A loaded font. Opaque outside the text engine.
  struct Face;
  Face* Find(std::string_view address) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::vector<std::string> fallbacks_;
};

}  // namespace hemline::text
