#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl_fixture.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace hemline::text {
namespace {

using TextRenderTest = render::testing::GlTest;

TEST_F(TextRenderTest, GlyphsReachTheScreenInTheirColourWithTheOutlineAround) {
  TextEngine engine(FontLibrary::FromBuild(), textures);
  TextStyle style;
  style.size = 48;
  style.colour = {1, 1, 0, 1};
  style.outline = Outline{{0, 0, 1, 1}, 3};
  style.vertical_align = VerticalAlign::kMiddle;
  const TextLayout layout = engine.Layout("I", style, {64, 64});
  render::DrawList list;
  list.BeginPass(glm::ortho(0.0f, 64.0f, 0.0f, 64.0f), glm::vec4(0, 0, 0, 1));
  TextEngine::Append(layout, {0, 0}, list);
  EXPECT_EQ(list.commands().size(), 1u);  // outline and glyph share one glyph page

  const render::Image out = renderer->DrawToImage(list, 64, 64);
  // Along the middle row: black, then the blue outline, then the yellow stroke of the "I".
  int yellow = 0;
  int blue = 0;
  for (int x = 0; x < 64; ++x) {
    const render::Rgba8 p = At(out, x, 32);
    if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
    if (p.b > 200 && p.r < 60) ++blue;
  }
  EXPECT_GE(yellow, 3);
  EXPECT_GE(blue, 2);
}

}  // namespace
}  // namespace hemline::text
