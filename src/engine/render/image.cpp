#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// Exported by the library (it calls it as its own threads end) but not declared by its headers
// here.
extern "C" void SDL_TLSCleanup(void);

namespace hemline::render {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::optional<Image> FromSurface(SDL_Surface* loaded) {
  if (loaded == nullptr) return std::nullopt;
  const Surface original(loaded);
  const Surface rgba(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // Rows are appended straight from the surface: clearing the buffer first would touch every
  // byte of a large picture twice.
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  const auto row_bytes = static_cast<std::size_t>(rgba->w) * 4;
  image.rgba.reserve(row_bytes * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    image.rgba.insert(image.rgba.end(), row, row + row_bytes);
  }
  return image;
}

std::uint8_t Scale(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Image MakeImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  return image;
}

namespace {

void PremultiplyBytes(std::uint8_t* rgba, std::size_t bytes) {
  for (std::size_t i = 0; i + 3 < bytes; i += 4) {
    const std::uint8_t a = rgba[i + 3];
    if (a == 255) continue;  // most pixels of a picture are opaque and stay as they are
    for (int c = 0; c < 3; ++c) rgba[i + c] = Scale(rgba[i + c], a);
  }
}

}  // namespace

void Premultiply(Image& image) { PremultiplyBytes(image.rgba.data(), image.rgba.size()); }

namespace {

Image HalfOf(const Image& from) {
  Image half = MakeImage(std::max(1, from.width / 2), std::max(1, from.height / 2));
  for (int y = 0; y < half.height; ++y) {
    const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int x0 = std::min(2 * x, from.width - 1), x1 = std::min(2 * x + 1, from.width - 1);
      const std::uint8_t* a = from.Pixel(x0, y0);
      const std::uint8_t* b = from.Pixel(x1, y0);
      const std::uint8_t* c = from.Pixel(x0, y1);
      const std::uint8_t* d = from.Pixel(x1, y1);
      std::uint8_t* out = half.Pixel(x, y);
      for (int k = 0; k < 4; ++k)
        out[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  }
  return half;
}

}  // namespace

std::vector<Image> MakeMipLevels(const Image& premultiplied) {
  std::vector<Image> levels;
  if (premultiplied.empty()) return levels;
  const Image* last = &premultiplied;
  while (last->width > 1 || last->height > 1) {
    levels.push_back(HalfOf(*last));
    last = &levels.back();
  }
  return levels;
}

void Unpremultiply(Image& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const int a = image.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c) {
      const int straight = (image.rgba[i + c] * 255 + a / 2) / a;
      image.rgba[i + c] = static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
    }
  }
}

bool IsOpaque(const Image& image) {
  if (image.empty() || image.rgba.empty()) return false;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 255) return false;
  }
  return true;
}

bool IsOpaque(const Image& image, int x0, int y0, int x1, int y1) {
  if (x0 < 0 || y0 < 0 || x1 > image.width || y1 > image.height || x1 <= x0 || y1 <= y0 ||
      image.rgba.empty()) {
    return false;
  }
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (image.Pixel(x, y)[3] != 255) return false;
    }
  }
  return true;
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return FromSurface(IMG_Load_RW(stream, 1));
}

std::optional<Image> LoadImageFile(const std::string& path) {
  return FromSurface(IMG_Load(path.c_str()));
}

namespace {

constexpr std::size_t kPngSignatureBytes = 8;

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

// The decoder reports a broken file by jumping back to where reading began; nothing that needs
// tidying is made between that point and the jump, so only plain values live here.
void OnPngError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Asks the decoder for 8-bit RGBA whatever the file holds: palettes, grey, 16-bit channels and
// transparent-colour chunks are turned into it. False for interlaced files, which are read in
// passes over the whole picture rather than a row at a time.
bool AskForRgba8(png_structp png, png_infop info) {
  const png_byte type = png_get_color_type(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) ==
         static_cast<std::size_t>(png_get_image_width(png, info)) * 4;
}

enum class PngRead { kDone, kBroken, kOtherKind };

// Reads a PNG file's rows into `out`, premultiplying each as it arrives.
PngRead ReadPngRows(std::FILE* file, png_structp png, png_infop info, Image& out) {
  if (setjmp(png_jmpbuf(png))) return PngRead::kBroken;
  png_init_io(png, file);
  png_set_sig_bytes(png, static_cast<int>(kPngSignatureBytes));
  png_read_info(png, info);
  if (!AskForRgba8(png, info)) return PngRead::kOtherKind;
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  const std::size_t row_bytes = static_cast<std::size_t>(out.width) * 4;
  out.rgba.resize(row_bytes * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    std::uint8_t* row = out.rgba.data() + row_bytes * static_cast<std::size_t>(y);
    png_read_row(png, row, nullptr);
    PremultiplyBytes(row, row_bytes);
  }
  png_read_end(png, nullptr);
  return PngRead::kDone;
}

// Nothing when the file is no PNG this reader takes (the caller then uses the general path);
// an empty picture when it is a PNG that is broken.
std::optional<Image> ReadPremultipliedPng(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  png_byte signature[kPngSignatureBytes];
  if (!file || std::fread(signature, 1, kPngSignatureBytes, file.get()) != kPngSignatureBytes ||
      png_sig_cmp(signature, 0, kPngSignatureBytes) != 0) {
    return std::nullopt;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Image image;
  const PngRead read = info ? ReadPngRows(file.get(), png, info, image) : PngRead::kBroken;
  png_destroy_read_struct(&png, &info, nullptr);
  if (read == PngRead::kOtherKind) return std::nullopt;
  if (read == PngRead::kBroken) return Image{};
  return image;
}

}  // namespace

std::optional<Image> LoadPremultipliedFile(const std::string& path) {
  std::optional<Image> image = ReadPremultipliedPng(path);
  if (image) {
    if (image->empty()) return std::nullopt;
    return image;
  }
  image = LoadImageFile(path);
  if (image) Premultiply(*image);
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.empty()) return {};
  // SDL only reads the pixels, but its interface takes them as writable.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  SDL_RWops* memory = SDL_AllocRW();
  std::vector<std::uint8_t> out;
  // A growing in-memory stream: SDL has no such stream of its own.
  memory->hidden.unknown.data1 = &out;
  memory->size = [](SDL_RWops*) -> Sint64 { return -1; };
  memory->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(
        static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
  };
  memory->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  memory->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    auto* target = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    target->insert(target->end(), bytes, bytes + size * count);
    return count;
  };
  memory->close = [](SDL_RWops* rw) -> int {
    SDL_FreeRW(rw);
    return 0;
  };
  if (IMG_SavePNG_RW(surface.get(), memory, 1) != 0) return {};
  return out;
}

void EndDecodingOnThisThread() { SDL_TLSCleanup(); }

}  // namespace hemline::render
