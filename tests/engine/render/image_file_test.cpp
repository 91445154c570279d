/*
 * Writes tiny PNGs of several colour types into the temporary folder and loads each one twice,
 * through LoadImageFile followed by Premultiply and through LoadPremultipliedFile. The two results
 * must agree byte for byte, so the readers are checked against each other and no expected picture
 * is stored. A final plain test feeds in a truncated file, a text file and an absent one, which
 * must all give an empty optional.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace hemline::render {
namespace {

constexpr int kWidth = 7;  // odd, so rows are not a neat multiple of anything
constexpr int kHeight = 5;

// One PNG kind to write: the colour type, bit depth and whether it carries a transparency chunk.
struct PngKind {
  // Part of both the temporary file's name and the test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  int colour_type;
  int bit_depth;
  // With a palette this writes one alpha per entry, otherwise a single colour key. PNG forbids the
  // chunk for types with their own alpha channel.
  bool transparent_chunk;
  bool interlaced;
};

// Channel value at a pixel, varied so rows, columns and channels all differ.
int Channel(int x, int y, int c, int max) { return (x * 37 + y * 71 + c * 53) % (max + 1); }

// Writes a small picture of that kind with every channel varied.
void WritePng(const std::filesystem::path& path, const PngKind& kind) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, kind.bit_depth, kind.colour_type,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const int max = (1 << kind.bit_depth) - 1;
  if (kind.colour_type == PNG_COLOR_TYPE_PALETTE) {
    // One entry for every index the depth can express, 16 at 4 bits, so any value from Channel is
    // a valid index.
    std::vector<png_color> palette(static_cast<std::size_t>(max) + 1);
    std::vector<png_byte> alpha(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
      // The casts keep the low eight bits: entry 9 gets 360 - 256 = 104 for red and 255 - 270
      // wrapped to 241 for green.
      palette[i] = {static_cast<png_byte>(i * 40), static_cast<png_byte>(255 - i * 30),
                    static_cast<png_byte>(i * 90)};
      alpha[i] = static_cast<png_byte>(i * 77);
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (kind.transparent_chunk)
      png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  } else if (kind.transparent_chunk) {
    // A colour that appears in the picture: pixel (0, 0) becomes transparent.
    png_color_16 key{};
    // At 8 bits the key is (0, 53, 106). Pixel (5, 1) matches it too, since 5 * 37 + 71 = 256
    // wraps to 0.
    key.red = static_cast<png_uint_16>(Channel(0, 0, 0, max));
    key.green = static_cast<png_uint_16>(Channel(0, 0, 1, max));
    key.blue = static_cast<png_uint_16>(Channel(0, 0, 2, max));
    key.gray = key.red;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  // The palette and transparency must be set before this call, which writes them ahead of the
  // pixel data.
  png_write_info(png, info);
  // The rows below spend a whole byte on each sample; packing squeezes them, so seven 2-bit pixels
  // take two bytes in the file.
  if (kind.bit_depth < 8) png_set_packing(png);
  if (kind.bit_depth == 16) png_set_swap(png);  // rows below are written little-endian
  const int channels = png_get_channels(png, info);
  const int sample_bytes = kind.bit_depth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(kHeight);
  std::vector<png_bytep> pointers;
  for (int y = 0; y < kHeight; ++y) {
    rows[y].resize(static_cast<std::size_t>(kWidth * channels * sample_bytes));
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < channels; ++c) {
        const int value = Channel(x, y, c, max);
        const std::size_t at = static_cast<std::size_t>((x * channels + c) * sample_bytes);
        // Low byte first: the last channel of pixel (6, 4) in 16-bit RGBA is 665, stored as 0x99
        // then 0x02.
        rows[y][at] = static_cast<png_byte>(value & 0xff);
        if (sample_bytes == 2) rows[y][at + 1] = static_cast<png_byte>(value >> 8);
      }
    }
    // The row must not be resized after this, or the stored pointer would dangle.
    pointers.push_back(rows[y].data());
  }
  // Takes all rows at once because Adam7 goes over them in several passes.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

class PremultipliedFiles : public ::testing::TestWithParam<PngKind> {};

// The direct reader must give exactly what the general decoder gives, premultiplied after.
TEST_P(PremultipliedFiles, MatchTheGeneralDecoderPremultiplied) {
  const PngKind& kind = GetParam();
  const auto path =
      std::filesystem::temp_directory_path() / ("hemline-png-" + std::string(kind.name) + ".png");
  WritePng(path, kind);
  std::optional<Image> general = LoadImageFile(path.string());
  const std::optional<Image> direct = LoadPremultipliedFile(path.string());
  // Removed before the assertions, as a failed ASSERT returns at once and would leave the file
  // behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(general.has_value());
  ASSERT_TRUE(direct.has_value());
  Premultiply(*general);
  EXPECT_EQ(direct->width, kWidth);
  EXPECT_EQ(direct->height, kHeight);
  // No tolerance, so both paths must also round alike and reduce 16-bit samples alike.
  EXPECT_EQ(direct->rgba, general->rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PremultipliedFiles,
    ::testing::Values(PngKind{"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
                      PngKind{"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},
                      PngKind{"rgb8_key", PNG_COLOR_TYPE_RGB, 8, true, false},
                      PngKind{"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
                      PngKind{"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false},
                      PngKind{"grey2", PNG_COLOR_TYPE_GRAY, 2, false, false},
                      PngKind{"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
                      PngKind{"palette4_alpha", PNG_COLOR_TYPE_PALETTE, 4, true, false},
                      PngKind{"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
                      PngKind{"rgba8_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true}),
    [](const ::testing::TestParamInfo<PngKind>& info) { return std::string(info.param.name); });

TEST(PremultipliedFiles, BrokenAndMissingFilesReadAsNothing) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto cut = dir / "hemline-png-cut.png";
  WritePng(cut, {"cut", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false});
  // Half the file still has a valid signature and header, so the failure has to be noticed while
  // decoding.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  const auto junk = dir / "hemline-png-junk.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(junk) << "not a picture";
  EXPECT_FALSE(LoadPremultipliedFile(cut.string()).has_value()) << "cut short";
  EXPECT_FALSE(LoadPremultipliedFile(junk.string()).has_value()) << "no picture";
  EXPECT_FALSE(LoadPremultipliedFile((dir / "hemline-png-absent.png").string()).has_value());
  std::filesystem::remove(cut);
  std::filesystem::remove(junk);
}

}  // namespace
}  // namespace hemline::render
