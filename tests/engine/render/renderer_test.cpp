#include "engine/render/renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/render/image.h"
#include "gl_fixture.h"

namespace hemline::render {
namespace {

using testing::Near;

constexpr int kSize = 64;

glm::mat4 PixelProjection() {
  return glm::ortho(0.0f, static_cast<float>(kSize), 0.0f, static_cast<float>(kSize));
}

class RendererTest : public testing::GlTest {
 protected:
  Image Render(DrawList& list) { return renderer->DrawToImage(list, kSize, kSize); }

  DrawList Start(glm::vec4 clear = {0, 0, 0, 0}) {
    DrawList list;
    list.BeginPass(PixelProjection(), clear);
    return list;
  }

  Quad Box(float x0, float y0, float x1, float y1, Rgba8 colour = {}) {
    return {{x0, y0}, {x1, y1}, {0, 1}, {1, 0}, colour};
  }

  // A square picture of one colour.
  static Image Solid(int side, Rgba8 colour) {
    Image pixels = MakeImage(side, side);
    for (int i = 0; i < side * side; ++i)
      std::copy_n(&colour.r, 4, pixels.Pixel(i % side, i / side));
    return pixels;
  }

  // The texture drawn over the whole target, and again in its corner at a size that reads its
  // smallest levels.
  Image DrawFullAndSmallest(TextureId texture) {
    DrawList list = Start({0, 0, 0, 1});
    list.AddQuad({.texture = texture}, Box(0, 0, kSize, kSize));
    list.AddQuad({.texture = texture}, Box(0, 0, 4, 4));
    return Render(list);
  }

  // A texture whose left half is opaque and right half clear, for sprite-shaped masks.
  TextureId HalfOpaque() {
    Image half = MakeImage(8, 1);
    for (int x = 0; x < 4; ++x) std::fill_n(half.Pixel(x, 0), 4, 255);
    return textures.Add(std::move(half), {.mipmaps = false});
  }
};

TEST_F(RendererTest, BlendsPremultipliedColoursOverEachOther) {
  DrawList list = Start({0, 0, 1, 1});
  list.AddQuad({}, Box(0, 0, 32, 64, Premultiplied(1, 0, 0, 0.5f)));
  DrawState additive;
  additive.blend = BlendMode::kAdditive;
  list.AddQuad(additive, Box(32, 0, 64, 64, Premultiplied(0, 1, 0, 1)));
  const Image out = Render(list);
  EXPECT_TRUE(Near(At(out, 10, 10), {128, 0, 127, 255}));  // half red over blue
  EXPECT_TRUE(Near(At(out, 50, 10), {0, 255, 255, 255}));  // green added to blue
}

TEST_F(RendererTest, HueSaturationAndValueReallyRecolour) {
  struct Case {
    float hue, saturation, value;
    Rgba8 expected;
  };
  const Case cases[] = {
      {0, 1, 1, {255, 0, 0, 255}},         // neutral values leave red alone
      {1.0f / 3, 1, 1, {0, 255, 0, 255}},  // a third of a turn makes it green
      {0.5f, 1, 1, {0, 255, 255, 255}},    // half a turn makes it cyan
      {0, 0, 1, {255, 255, 255, 255}},     // no saturation makes it white
      {0, 1, 0.5f, {128, 0, 0, 255}},      // half value darkens it
  };
  for (const Case& c : cases) {
    Material material;
    material.SetFloat(Shader::kHuePosition, c.hue);
    material.SetFloat(Shader::kSaturationPosition, c.saturation);
    material.SetFloat(Shader::kValuePosition, c.value);
    DrawList list = Start();
    list.AddQuad({.material = material.State()}, Box(0, 0, 64, 64, Premultiplied(1, 0, 0, 1)));
    EXPECT_TRUE(Near(At(Render(list), 32, 32), c.expected))
        << "hue " << c.hue << " saturation " << c.saturation << " value " << c.value;
  }
}

TEST_F(RendererTest, RecolouringKeepsSoftEdgesPremultiplied) {
  Material material;
  material.SetFloat(Shader::kHuePosition, 0.5f);
  DrawList list = Start();
  list.AddQuad({.material = material.State()}, Box(0, 0, 64, 64, Premultiplied(1, 0, 0, 0.5f)));
  EXPECT_TRUE(Near(At(Render(list), 32, 32), {0, 128, 128, 128}));
}

TEST_F(RendererTest, GreyShaderDrawsLuminance) {
  Material grey(Shader::Grey());
  DrawList list = Start();
  list.AddQuad({.material = grey.State()}, Box(0, 0, 64, 64, Premultiplied(0, 1, 0, 1)));
  EXPECT_TRUE(Near(At(Render(list), 32, 32), {150, 150, 150, 255}));
}

TEST_F(RendererTest, ShineBrightensWhereTheSweepIsAndMovesWithTime) {
  Material material;
  material.EnableKeyword("SHINE_ON");
  const Rgba8 base = Premultiplied(0.4f, 0.2f, 0.2f, 1);
  // The band crosses the screen's diagonal once a second; at 0.5 s it is at the centre.
  const auto centre_at = [&](float seconds) {
    DrawList list = Start();
    list.time_seconds = seconds;
    list.AddQuad({.material = material.State()}, Box(0, 0, 64, 64, base));
    return At(Render(list), 32, 32);
  };
  const Rgba8 lit = centre_at(0.5f);
  const Rgba8 later = centre_at(0.95f);
  EXPECT_GT(lit.r, base.r + 100);
  EXPECT_TRUE(Near(later, base));
}

TEST_F(RendererTest, NestedMasksClipToEveryOpenMaskAndAreUndoneAfter) {
  DrawList list = Start();
  list.PushMask({}, Box(0, 0, 48, 64));                          // rectangle: left 48 columns
  list.PushMask({.texture = HalfOpaque()}, Box(16, 0, 64, 64));  // sprite: opaque over x 16..40
  list.AddQuad({}, Box(0, 0, 64, 64, Premultiplied(1, 0, 0, 1)));
  list.PopMask();
  list.AddQuad({}, Box(0, 32, 64, 64, Premultiplied(0, 0, 1, 1)));  // top half, outer mask only
  list.PopMask();
  list.AddQuad({}, Box(56, 0, 64, 8, Premultiplied(0, 1, 0, 1)));  // no mask at all
  const Image out = Render(list);
  const Rgba8 clear{0, 0, 0, 0};
  EXPECT_TRUE(Near(At(out, 8, 60), clear));              // outside the inner mask
  EXPECT_TRUE(Near(At(out, 30, 60), {255, 0, 0, 255}));  // inside both
  EXPECT_TRUE(Near(At(out, 45, 60), clear));  // in both rectangles, on the sprite's clear half
  EXPECT_TRUE(Near(At(out, 50, 60), clear));  // outside the outer mask
  EXPECT_TRUE(Near(At(out, 8, 10), {0, 0, 255, 255}));   // after the inner one closed
  EXPECT_TRUE(Near(At(out, 50, 10), clear));             // still clipped by the outer one
  EXPECT_TRUE(Near(At(out, 60, 60), {0, 255, 0, 255}));  // after both closed
}

TEST_F(RendererTest, TexturesAreSampledPremultipliedAndReleasedTexturesDrawWhite) {
  Image pixels = MakeImage(1, 1);
  pixels.rgba = {0, 255, 0, 128};
  Premultiply(pixels);
  const TextureId green = textures.Add(std::move(pixels));
  DrawList list = Start({1, 0, 0, 1});
  list.AddQuad({.texture = green}, Box(0, 0, 64, 64));
  EXPECT_TRUE(Near(At(Render(list), 32, 32), {127, 128, 0, 255}));

  textures.Release(green);
  EXPECT_TRUE(Near(At(Render(list), 32, 32), {255, 255, 255, 255}));
}

// Drawn without blending, an opaque mesh gives exactly the pixels blending it would; a cover over
// the whole view leaves out what lies beneath it, translucent or not.
TEST_F(RendererTest, OpaqueMeshesDrawTheSamePixelsAndACoverHidesWhatIsBeneath) {
  Image pattern = MakeImage(kSize, kSize);
  for (std::size_t i = 0; i < pattern.rgba.size(); i += 4) {
    pattern.rgba[i] = static_cast<std::uint8_t>(i * 7 % 256);
    pattern.rgba[i + 1] = static_cast<std::uint8_t>(i % 253);
    pattern.rgba[i + 2] = 90;
    pattern.rgba[i + 3] = 255;
  }
  const TextureId texture = textures.Add(std::move(pattern), {.mipmaps = false});
  const auto drawn = [&](bool opaque) {
    DrawList list = Start({0, 0, 1, 1});
    list.AddQuad({}, Box(0, 0, 64, 64, Premultiplied(1, 0, 0, 0.5f)));
    list.AddQuad({.texture = texture, .opaque = opaque}, Box(0, 0, 64, 64));
    list.AddQuad({}, Box(40, 40, 64, 64, Premultiplied(0, 1, 0, 0.5f)));
    Image out = Render(list);
    return std::pair(std::move(out), renderer->last_draw_calls());
  };
  const auto [blended, blended_calls] = drawn(false);
  const auto [unblended, unblended_calls] = drawn(true);
  EXPECT_EQ(blended.rgba, unblended.rgba);
  EXPECT_EQ(blended_calls, 3);
  EXPECT_EQ(unblended_calls, 2);  // the red square under the cover is left out
}

// Cut around an opaque rectangle drawn over it, a textured one gives the same pixels as whole.
TEST_F(RendererTest, CuttingAroundAnOpaqueRectangleKeepsEveryPixel) {
  Image pattern = MakeImage(7, 5);
  for (std::size_t i = 0; i < pattern.rgba.size(); i += 4) {
    pattern.rgba[i] = static_cast<std::uint8_t>(i * 37 % 256);
    pattern.rgba[i + 1] = static_cast<std::uint8_t>(i * 11 % 256);
    pattern.rgba[i + 2] = 40;
    pattern.rgba[i + 3] = 255;
  }
  const TextureId texture = textures.Add(std::move(pattern), {.mipmaps = false});
  const auto drawn = [&](bool cut) {
    DrawList list = Start({0, 0, 1, 1});
    list.AddQuad({.texture = texture}, Box(3.3f, 2.7f, 61.6f, 60.2f, Premultiplied(1, 1, 1, 0.6f)));
    list.HideBeneath({20.25f, 17.5f}, {45.75f, 50.125f});
    list.AddQuad({.opaque = true}, Box(20.25f, 17.5f, 45.75f, 50.125f, Premultiplied(0, 1, 0)));
    if (cut) list.DropHidden();
    return Render(list);
  };
  EXPECT_EQ(drawn(false).rgba, drawn(true).rgba);
}

// Once drawn, a texture lives in the renderer alone, unless it is edited in place later.
TEST_F(RendererTest, UploadedPixelsAreLetGoUnlessKeptForEditing) {
  const TextureId dropped = textures.Add(Solid(2, {0, 0, 255, 255}));
  const TextureId kept = textures.Add(Solid(2, {255, 0, 0, 255}), {.keep_pixels = true});
  DrawList list = Start({0, 0, 0, 1});
  list.AddQuad({.texture = dropped}, Box(0, 0, 32, kSize));
  list.AddQuad({.texture = kept}, Box(32, 0, 64, kSize));
  Render(list);
  EXPECT_TRUE(textures.Find(dropped)->pixels.rgba.empty());
  EXPECT_EQ(textures.Find(kept)->pixels.rgba.size(), 16u);
  EXPECT_EQ(textures.pixel_bytes(), 16u);

  // Drawn again from the renderer's copy; the kept one takes an edit.
  Image* edit = textures.Edit(kept);
  ASSERT_NE(edit, nullptr);
  *edit = Solid(2, {0, 255, 0, 255});
  const Image out = Render(list);
  EXPECT_TRUE(Near(At(out, 16, 16), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(out, 48, 16), {0, 255, 0, 255}));
}

// Pictures are sent ahead of their first use, a share a frame: a big one goes over several
// frames and still draws whole, however far it got; a small one is let go before it is drawn.
TEST_F(RendererTest, PicturesSentAheadDrawWholeWhetherOrNotTheyWereFinished) {
  constexpr int kBig = 1024;  // 4 MB: more than one frame's share
  Image halves = MakeImage(kBig, kBig);
  for (int y = 0; y < kBig; ++y) {
    const Rgba8 colour = y < kBig / 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
    for (int x = 0; x < kBig; ++x) std::copy_n(&colour.r, 4, halves.Pixel(x, y));
  }
  const TextureId big = textures.Add(std::move(halves));
  Image small = MakeImage(4, 4);
  std::fill(small.rgba.begin(), small.rgba.end(), 255);
  const TextureId white = textures.Add(std::move(small), {.mipmaps = false});

  DrawList empty = Start();
  Render(empty);
  EXPECT_FALSE(textures.Find(big)->pixels.rgba.empty()) << "the big one is not all sent yet";
  EXPECT_FALSE(textures.Find(white)->pixels.rgba.empty());

  DrawList halves_list = Start({0, 0, 0, 1});
  halves_list.AddQuad({.texture = big}, Box(0, 0, kSize, kSize));
  Image out = Render(halves_list);
  EXPECT_TRUE(Near(At(out, 32, 8), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(out, 32, 56), {0, 0, 255, 255}));
  EXPECT_TRUE(textures.Find(white)->pixels.rgba.empty()) << "sent after that frame's drawing";

  DrawList list = Start({0, 0, 0, 1});
  list.AddQuad({.texture = white}, Box(0, 0, kSize, kSize));
  out = Render(list);
  EXPECT_TRUE(Near(At(out, 48, 32), {255, 255, 255, 255}));
}

// A picture let go leaves its GL texture for the next of its shape, which is sent over it: every
// level must then hold the new picture, drawn at full size or far smaller.
TEST_F(RendererTest, ATextureSentOverALetGoOneShowsOnlyTheNewPixelsAtEverySize) {
  for (const bool levels_made_ahead : {true, false}) {
    SCOPED_TRACE(levels_made_ahead ? "levels made ahead" : "levels made by the renderer");
    const auto add = [&](Rgba8 colour) {
      Image pixels = Solid(kSize, colour);
      std::vector<Image> levels;
      if (levels_made_ahead) levels = MakeMipLevels(pixels);
      return textures.Add(std::move(pixels), {}, std::move(levels));
    };
    const TextureId red = add({255, 0, 0, 255});
    DrawFullAndSmallest(red);
    textures.Release(red);
    renderer->CollectReleased();
    const Image out = DrawFullAndSmallest(add({0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(out, 40, 40), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(out, 1, kSize - 2), {0, 0, 255, 255}));
  }
}

// A texture's storage has one shape: pixels of another size take a new one, and a picture drawn
// into a target of the size of a let-go one shows nothing of what that one held.
TEST_F(RendererTest, NewSizesAndReusedTargetsShowOnlyTheirOwnPixels) {
  const TextureId picture = textures.Add(Solid(kSize, {255, 0, 0, 255}));
  DrawFullAndSmallest(picture);
  textures.Update(picture, Solid(kSize / 2, {0, 0, 255, 255}));
  Image out = DrawFullAndSmallest(picture);
  EXPECT_TRUE(Near(At(out, 40, 40), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(out, 1, kSize - 2), {0, 0, 255, 255}));

  // Into a target: a box over its whole first time, a corner the second.
  const auto draw_into_target = [&](TextureId target, const Quad& box) {
    DrawList list = Start({0, 0, 0, 1});
    DrawList& into = list.AddTarget(target, kSize, kSize, 1);
    into.BeginPass(PixelProjection(), glm::vec4(0));
    into.AddQuad({}, box);
    list.AddQuad({.texture = target}, Box(0, 0, kSize, kSize));
    return Render(list);
  };
  const TextureId first = textures.AddTarget(kSize, kSize);
  out = draw_into_target(first, Box(0, 0, kSize, kSize, {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(out, 40, 40), {0, 255, 0, 255}));
  textures.Release(first);
  renderer->CollectReleased();
  out = draw_into_target(textures.AddTarget(kSize, kSize), Box(0, 0, 8, 8, {255, 255, 0, 255}));
  EXPECT_TRUE(Near(At(out, 40, 40), {0, 0, 0, 255}));
}

// Pictures asked for this frame go before those read further ahead.
TEST_F(RendererTest, PicturesWantedSoonAreSentFirst) {
  constexpr int kBig = 1024;  // 4 MB each: more than one frame's share
  const auto big = [&] {
    Image pixels = MakeImage(kBig, kBig);
    std::fill(pixels.rgba.begin(), pixels.rgba.end(), 255);
    return textures.Add(std::move(pixels), {.mipmaps = false});
  };
  const TextureId first = big();
  const TextureId second = big();
  textures.Hurry(second);
  DrawList empty = Start();
  for (int frame = 0; frame < 2; ++frame) Render(empty);
  EXPECT_FALSE(textures.IsWaitingToSend(second));
  EXPECT_TRUE(textures.IsWaitingToSend(first));
  for (int frame = 0; frame < 2; ++frame) Render(empty);
  EXPECT_FALSE(textures.IsWaitingToSend(first));
}

TEST_F(RendererTest, PngRoundTripKeepsPixelsAndBadBytesDecodeToNothing) {
  DrawList list = Start({0.2f, 0.4f, 0.6f, 1});
  Image out = renderer->DrawToImage(list);
  EXPECT_EQ(out.width, 1080);
  EXPECT_EQ(out.height, 1920);
  const std::vector<std::uint8_t> png = EncodePng(out);
  ASSERT_FALSE(png.empty());
  const auto back = DecodeImage(png);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 1080);
  EXPECT_TRUE(Near(At(*back, 500, 900), {51, 102, 153, 255}));

  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(DecodeImage(junk).has_value());
  EXPECT_FALSE(DecodeImage({}).has_value());
}

TEST(ImageCodecs, DecodesJpeg) {
  Image image = MakeImage(16, 16);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 200;
    image.rgba[i + 1] = 40;
    image.rgba[i + 2] = 90;
    image.rgba[i + 3] = 255;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), 16, 16, 32, 16 * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  const auto path = std::filesystem::temp_directory_path() / "hemline-codec-test.jpg";
  ASSERT_EQ(IMG_SaveJPG(surface, path.string().c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
  const auto decoded = LoadImageFile(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 16);
  EXPECT_TRUE(Near(testing::GlTest::At(*decoded, 8, 8), {200, 40, 90, 255}, 6));
}

TEST(Letterbox, FitsTheLogicalScreenCentred) {
  struct Case {
    int w, h;
    Viewport expected;
  };
  const Case cases[] = {{1080, 1920, {0, 0, 1080, 1920}},
                        {1920, 1080, {656, 0, 608, 1080}},
                        {540, 1200, {0, 120, 540, 960}}};
  for (const Case& c : cases) {
    const Viewport v = LetterboxViewport(c.w, c.h);
    EXPECT_EQ(std::tie(v.x, v.y, v.width, v.height),
              std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
        << c.w << " x " << c.h;
  }
}

}  // namespace
}  // namespace hemline::render
