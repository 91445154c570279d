#pragma once
// Pictures in memory: 8-bit RGBA rows from the top, and the codecs that read and write them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hemline::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, first row at the top

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// A blank (transparent black) picture of the given size.
Image MakeImage(int width, int height);

// Straight alpha to premultiplied alpha, in place. Every texture the renderer samples is
// premultiplied, so this runs once when a picture file is loaded.
void Premultiply(Image& image);
// The inverse, for pictures that leave the game (PNG files keep straight alpha).
void Unpremultiply(Image& image);
// Whether every pixel is fully opaque, so whatever lies beneath it never shows through. False for
// an empty picture.
bool IsOpaque(const Image& image);
// The same for the pixels from (x0, y0) up to but not including (x1, y1), rows from the top;
// false when that reaches outside the picture or holds nothing.
bool IsOpaque(const Image& image, int x0, int y0, int x1, int y1);

// The smaller mipmap levels of a premultiplied picture, each half the one before (rounded
// down, at least 1), down to 1 x 1, each pixel the mean of the up to four it covers.
std::vector<Image> MakeMipLevels(const Image& premultiplied);

// PNG or JPEG bytes to straight-alpha RGBA; nothing for bytes that are no picture.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes);
std::optional<Image> LoadImageFile(const std::string& path);
// A picture file read straight into premultiplied RGBA, as textures want it. PNG files are
// decoded row by row into the picture itself, each row premultiplied while it is fresh, with no
// copy between; other formats go through DecodeImage's path and are premultiplied after.
std::optional<Image> LoadPremultipliedFile(const std::string& path);

// Frees what the decoding library keeps for the calling thread (its error text, for one). Threads
// the library did not start itself must call it before they end, or that memory is lost.
void EndDecodingOnThisThread();
// Straight-alpha RGBA to PNG bytes; empty for an empty picture.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace hemline::render
