#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/text/font_face.h"
#include "engine/text/font_library.h"

namespace hemline::text {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = FontLibrary::FromBuild(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  render::TextureStore textures;
  TextEngine engine{fonts_, textures};

  static float Left(const TextLayout& layout) {
    float x = 1e9f;
    for (const GlyphQuad& q : layout.quads) x = std::min(x, q.min.x);
    return x;
  }
  static float Right(const TextLayout& layout) {
    float x = -1e9f;
    for (const GlyphQuad& q : layout.quads) x = std::max(x, q.max.x);
    return x;
  }

  // The coverage a layout's glyphs put down, in pixels.
  float Ink(const TextLayout& layout) {
    float ink = 0;
    for (const GlyphQuad& q : layout.quads) {
      const render::Image* page = textures.Edit(q.texture);
      const int x0 = static_cast<int>(std::lround(q.uv_min.x * static_cast<float>(page->width)));
      const int y0 = static_cast<int>(std::lround(q.uv_max.y * static_cast<float>(page->height)));
      const auto w = static_cast<int>(q.max.x - q.min.x);
      const auto h = static_cast<int>(q.max.y - q.min.y);
      for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) ink += page->Pixel(x, y)[3] / 255.0f;
      }
    }
    return ink;
  }

  static const FontLibrary::Face* FindFace(std::string_view address) {
    return fonts_->Find(address);
  }

  static bool FaceHas(std::string_view address, char32_t c) {
    const FontLibrary::Face* face = fonts_->Find(address);
    return face != nullptr && face->HasGlyph(c);
  }

 private:
  inline static std::shared_ptr<FontLibrary> fonts_;
};

TEST_F(TextLayoutTest, EveryLanguageFindsItsGlyphs) {
  const char* samples[] = {
      "开始比赛吧",             // Simplified Chinese
      "開始比賽吧",             // Traditional Chinese
      "Start the contest",      // English
      "コンテストを始めよう",   // Japanese
      "대회를 시작하세요",      // Korean
      "प्रतियोगिता शुरू करें",       // Hindi
      "Начать конкурс",         // Russian
      "Começar o concurso",     // Portuguese
      "Wettbewerb starten: ß",  // German
      "Commencer le défi",      // French
      "¡Empieza el concurso!",  // Spanish
  };
  for (const char* sample : samples) {
    EXPECT_TRUE(engine.CanDraw(sample)) << sample;
    const TextLayout layout = engine.Layout(sample, {}, {1000, 200});
    EXPECT_GE(layout.quads.size(), CountCharacters(sample) / 2) << sample;
    EXPECT_EQ(layout.lines, 1) << sample;
  }
  EXPECT_FALSE(engine.CanDraw("\U000F0000"));  // a private-use character no font has
}

TEST_F(TextLayoutTest, HanCharactersTakeTheFormsOfTheTextsRegion) {
  // 直 is written differently in simplified Chinese and in Japanese: compare the glyph's pixels.
  const auto pixels_of = [&](const char* language) {
    TextStyle style;
    style.language = language;
    const TextLayout layout = engine.Layout("直", style, {200, 100});
    std::vector<std::uint8_t> coverage;
    if (layout.quads.size() != 1) return coverage;
    const GlyphQuad& q = layout.quads[0];
    const render::Image& page = textures.Find(q.texture)->pixels;
    for (int y = static_cast<int>(q.uv_max.y * page.height);
         y < static_cast<int>(q.uv_min.y * page.height); ++y) {
      for (int x = static_cast<int>(q.uv_min.x * page.width);
           x < static_cast<int>(q.uv_max.x * page.width); ++x) {
        coverage.push_back(page.Pixel(x, y)[3]);
      }
    }
    return coverage;
  };
  const auto simplified = pixels_of("zh-Hans");
  ASSERT_FALSE(simplified.empty());
  EXPECT_NE(simplified, pixels_of("ja"));
  EXPECT_EQ(simplified, pixels_of("zh-Hans-CN"));
  EXPECT_EQ(pixels_of("ja"), pixels_of(""));
}

TEST_F(TextLayoutTest, HindiIsShapedNotLaidOutLetterByLetter) {
  // The vowel sign i is written before the consonant it follows, so shaping makes the two one
  // cluster that starts at the consonant.
  const TextLayout layout = engine.Layout("कि", {}, {400, 100});
  ASSERT_EQ(layout.quads.size(), 2u);
  for (const GlyphQuad& q : layout.quads) EXPECT_EQ(q.character, 0u);
  // A conjunct joins two consonants into fewer glyphs than letters.
  EXPECT_LT(engine.Layout("क्ष", {}, {400, 100}).quads.size(), 3u);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndBetweenChineseCharacters) {
  struct Case {
    const char* text;
    float width;
    int min_lines;
  };
  const Case cases[] = {
      {"one two three four five six", 200, 2},
      {"今天我们一起去参加时装比赛吧", 200, 3},
      {"Unbreakablewordthatislongerthanitsbox", 150, 2},
      {"first\nsecond", 1000, 2},
      {"ends with a break\n", 1000, 2},
  };
  for (const Case& c : cases) {
    const TextLayout layout = engine.Layout(c.text, {}, {c.width, 1000});
    EXPECT_GE(layout.lines, c.min_lines) << c.text;
    EXPECT_LE(layout.extent.x, c.width + 0.5f) << c.text;
    EXPECT_LE(Right(layout), c.width + 4) << c.text;
  }
  TextStyle no_wrap;
  no_wrap.wrap = false;
  EXPECT_EQ(engine.Layout("one two three four five six", no_wrap, {200, 100}).lines, 1);
}

TEST_F(TextLayoutTest, CentredLinesAreEvenedOutRatherThanLeaveAWordAlone) {
  // Wrapped at the box's width, each of these leaves a short second line.
  struct Case {
    const char* text;
    const char* language;
    float width;
  };
  const Case cases[] = {
      {"この写真をアルバムから削除しますか？", "ja", 500},
      {"Remove this photo from your album?", "", 560},
  };
  for (const Case& c : cases) {
    TextStyle left;
    left.language = c.language;
    TextStyle centred = left;
    centred.align = HorizontalAlign::kCenter;
    const TextLayout ragged = engine.Layout(c.text, left, {c.width, 1000});
    const TextLayout even = engine.Layout(c.text, centred, {c.width, 1000});
    ASSERT_EQ(ragged.lines, 2) << c.text;
    EXPECT_EQ(even.lines, 2) << c.text;
    EXPECT_LT(even.extent.x, 0.75f * ragged.extent.x) << c.text;
    EXPECT_EQ(even.quads.size(), ragged.quads.size()) << c.text;
  }
  // A word too long for its box is cut where it must be, never more often for the evening out.
  TextStyle centred;
  centred.align = HorizontalAlign::kCenter;
  const char* word = "Unbreakablewordthatislongerthanitsbox";
  const TextLayout cut = engine.Layout(word, centred, {450, 1000});
  const TextLayout plain = engine.Layout(word, {}, {450, 1000});
  EXPECT_EQ(cut.lines, plain.lines);
  EXPECT_EQ(cut.extent.x, plain.extent.x);
}

// Japanese and Chinese break between any two characters, but a question must not leave its last
// one or two alone on a line: the two lines are shared out evenly instead. A spaced language
// keeps its last word where it fell.
TEST_F(TextLayoutTest, ALastLineIsNeverOneOrTwoCharactersInJapaneseOrChinese) {
  struct Case {
    const char* text;
    std::size_t fewest, most;  // characters on the last line
    std::size_t together;      // a character kept on the line of the one after it
  };
  const Case cases[] = {
      {"モデル枠をもう1つ解放しますか？", 5, 10, 7},  // "1つ", one and its counter
      {"ダイヤでアイテムを1つ買う", 3, 9, 5},         // "アイテム" stays whole
      {"再解锁一个模特栏位吗？", 4, 7, 0},
      {"Unlock one more model slot?", 5, 5, 0},
  };
  for (const Case& c : cases) {
    const TextStyle style;
    const float whole = engine.Measure(c.text, style).x;
    // Too narrow only for the closing mark, which may not start a line: the break falls one
    // character (or word) earlier.
    const TextLayout layout = engine.Layout(c.text, style, {whole - 6, 1000});
    ASSERT_EQ(layout.lines, 2) << c.text;
    EXPECT_LE(layout.extent.x, whole - 6 + 0.5f) << c.text;
    const float lowest =
        std::min_element(layout.quads.begin(), layout.quads.end(),
                         [](const GlyphQuad& a, const GlyphQuad& b) { return a.max.y < b.max.y; })
            ->max.y;
    std::set<std::size_t> last_line;
    for (const GlyphQuad& q : layout.quads)
      if (q.max.y < lowest + layout.size / 2) last_line.insert(q.character);
    EXPECT_GE(last_line.size(), c.fewest) << c.text;
    EXPECT_LE(last_line.size(), c.most) << c.text;
    EXPECT_EQ(last_line.contains(c.together), last_line.contains(c.together + 1)) << c.text;
  }
}

// Where a Japanese line would end inside a katakana word, it ends before the word instead, a
// long word too, left-aligned as centred.
TEST_F(TextLayoutTest, AJapaneseLineEndsBetweenWordsRatherThanInsideOne) {
  struct Case {
    const char* text;
    const char* fits;  // the width is enough for this much of the text
    std::size_t word;  // the first character of the word the width would cut
  };
  const Case cases[] = {
      {"モデルをコーデして、背景とステッカーを追加", "モデルをコーデして、背景とス", 13},
      {"今日のテーマはウィンターワンダーランドです", "今日のテーマはウィンターワン", 7},
      {"次のコンテストはガーデンパーティー", "次のコンテストはガーデンパー", 8},
      // A loanword of two words parted by a middle dot breaks after the dot, not inside a word.
      {"ウィンター・ワンダーランド", "ウィンター・ワンダ", 6},
  };
  for (const HorizontalAlign align : {HorizontalAlign::kLeft, HorizontalAlign::kCenter}) {
    for (const Case& c : cases) {
      TextStyle style;
      style.language = "ja";
      style.align = align;
      const float width = engine.Measure(c.fits, style).x + 2;
      const TextLayout layout = engine.Layout(c.text, style, {width, 1000});
      ASSERT_EQ(layout.lines, 2) << c.text;
      const float first_line = layout.quads.front().max.y;
      const auto on_second_line = [&](std::size_t character) {
        for (const GlyphQuad& q : layout.quads)
          if (q.character == character) return q.max.y < first_line - layout.size / 2;
        return false;
      };
      EXPECT_TRUE(on_second_line(c.word)) << c.text;
      EXPECT_TRUE(on_second_line(c.word + 1)) << c.text;
      EXPECT_FALSE(on_second_line(c.word - 1)) << c.text;
    }
  }
}

// The first font has no Cyrillic: a Russian sentence falls back to another design, and a Latin
// word inside it follows the sentence's face rather than standing out in the first font. Latin
// inside Japanese, a text with no Cyrillic, and a mostly Latin text, keep the first font.
TEST_F(TextLayoutTest, ALatinWordInARussianSentenceTakesTheSentencesFont) {
  if (FaceHas("Quicksand-Bold", U'Н')) GTEST_SKIP() << "this machine's first font has Cyrillic";
  TextStyle cyrillic_face;
  cyrillic_face.font = "Comfortaa-Bold";
  struct Case {
    const char* before;  // the text ahead of the word
    const char* word;
    bool follows_the_sentence;
  };
  const Case cases[] = {
      {"Нравится", " Hemline", true},
      {"Открыть за", " 15", true},
      {"Enjoying", " Hemline", false},
      {"気に入った", "Hemline", false},
      // An English comment behind a Russian reply label is an English text.
      {"Ответить:", "Mila Rose Eek, thank you! I was so nervous to post.", false},
  };
  for (const Case& c : cases) {
    const std::string before = c.before;
    const float in_first_font = engine.Measure(c.word, {}).x;
    const float in_cyrillic_face = engine.Measure(c.word, cyrillic_face).x;
    ASSERT_GT(std::abs(in_first_font - in_cyrillic_face), 2) << c.word << ": the faces must differ";
    const float word = engine.Measure(before + c.word, {}).x - engine.Measure(before, {}).x;
    // The mark between label and word may change face with it: a little slack for a long word.
    const float slack = std::max(1.0f, std::abs(in_first_font - in_cyrillic_face) / 4);
    EXPECT_NEAR(word, c.follows_the_sentence ? in_cyrillic_face : in_first_font, slack) << c.before;
  }
}

// The bold serif has no accented or Cyrillic letters; a title that needs them is drawn whole in
// the regular serif made as heavy as the bold one, not with its missing letters borrowed from a
// sans font, and the same letters in body text stay as light as ever.
TEST_F(TextLayoutTest, ATitleTheBoldFaceCannotDrawWholeTakesTheRegularFaceEmboldened) {
  if (FaceHas("EBGaramond-Bold", U'ä') || FaceHas("EBGaramond-Bold", U'Т'))
    GTEST_SKIP() << "this machine's bold serif has the letters";
  TextStyle bold;
  bold.font = "EBGaramond-Bold";
  bold.size = 48;
  TextStyle regular = bold;
  regular.font = "EBGaramond-Regular";
  const glm::vec2 box{2000, 200};
  for (const char* text : {"Wähle deinen Avatar", "Тема дня"}) {
    const TextLayout body_before = engine.Layout(text, regular, box);
    const TextLayout title = engine.Layout(text, bold, box);
    const TextLayout body_after = engine.Layout(text, regular, box);

    const FontLibrary::Face* stand_in = FindFace("EBGaramond-Regular~emboldened");
    ASSERT_NE(stand_in, nullptr) << text;
    const float widening = stand_in->embolden_x * bold.size;
    EXPECT_GT(widening, 1) << "the bold stems are thicker at 48 pixels";
    // Every letter is the regular serif's, widened by the stand-in's stems: no sans letter.
    const auto characters = static_cast<float>(CountCharacters(text));
    EXPECT_NEAR(title.extent.x, body_before.extent.x + characters * widening, 1) << text;
    EXPECT_GT(Ink(title), Ink(body_before) * 1.15f) << text;

    ASSERT_EQ(body_after.quads.size(), body_before.quads.size()) << text;
    for (std::size_t i = 0; i < body_before.quads.size(); ++i) {
      EXPECT_EQ(body_after.quads[i].max - body_after.quads[i].min,
                body_before.quads[i].max - body_before.quads[i].min)
          << text;
      EXPECT_EQ(body_after.quads[i].uv_min, body_before.quads[i].uv_min) << text;
    }
    EXPECT_FLOAT_EQ(Ink(body_after), Ink(body_before)) << text;
  }
  const float english = engine.Measure("Choose your avatar", bold).x;
  EXPECT_GT(std::abs(english - engine.Measure("Choose your avatar", regular).x), 2)
      << "a title the bold face can draw stays in it";
}

TEST_F(TextLayoutTest, ShrinksToFitBetweenItsSizesAndTruncatesWholeLines) {
  TextStyle style;
  style.size = 60;
  style.min_size = 12;
  style.overflow = Overflow::kShrinkToFit;
  const char* long_text = "Dress for the gala in Paris and win the judges over";
  const TextLayout shrunk = engine.Layout(long_text, style, {300, 120});
  EXPECT_LT(shrunk.size, 60);
  EXPECT_GE(shrunk.size, 12);
  EXPECT_TRUE(shrunk.fits);
  // One size larger would not have fitted.
  TextStyle larger = style;
  larger.overflow = Overflow::kOverflow;
  larger.size = shrunk.size + 1;
  EXPECT_FALSE(engine.Layout(long_text, larger, {300, 120}).fits);

  EXPECT_EQ(engine.Layout("Paris", style, {300, 120}).size, 60);
  const TextLayout floor = engine.Layout(long_text, style, {20, 10});
  EXPECT_EQ(floor.size, 12);
  EXPECT_FALSE(floor.fits);

  TextStyle truncate;
  truncate.overflow = Overflow::kTruncate;
  const TextLayout cut = engine.Layout("a b c d e f g h", truncate, {10, 100});
  EXPECT_LE(cut.extent.y, 100);
  EXPECT_FALSE(cut.fits);
  for (const GlyphQuad& q : cut.quads) EXPECT_GE(q.min.y, -12);  // no line below the box
}

// A text asked for in the regular face stays regular where its letters come from a fallback:
// Russian and Japanese put down clearly less ink in the regular face than in the bold one, as
// English does.
TEST_F(TextLayoutTest, AFallbackKeepsTheWeightTheTextAskedFor) {
  for (const char* text :
       {"Thank you, so pretty", "Спасибо, очень красиво", "ありがとう、かわいい"}) {
    TextStyle regular;
    regular.font = "Quicksand-Regular";
    regular.language = "ja";
    TextStyle bold = regular;
    bold.font = "Quicksand-Bold";
    const float light = Ink(engine.Layout(text, regular, {2000, 200}));
    const float heavy = Ink(engine.Layout(text, bold, {2000, 200}));
    EXPECT_LT(light, heavy * 0.9f) << text;
  }
}

// Shrinking to fit keeps every word whole where some size allows it: a long word goes down to one
// line rather than be cut at a larger size, words still wrap at their spaces, and a word too long
// for the box even at the smallest size is cut as before.
TEST_F(TextLayoutTest, ShrinkingToFitCutsAWordOnlyWhenNoSizeKeepsItWhole) {
  struct Case {
    const char* text;
    float fit_at;  // the width is the text's own, unwrapped, at this size
    bool wrapped;  // over two lines or more, at a size above fit_at
  };
  const Case cases[] = {
      {"Winterwunderland", 24, false},  // one word: one line, a few sizes down
      {"Winter Wonderland", 24, true},  // two words: wrapped at the space, larger
      {"Winterwunderland", 8, true},    // too long for any size from 12: cut
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.size = 32;
    style.min_size = 12;
    style.align = HorizontalAlign::kCenter;
    style.overflow = Overflow::kShrinkToFit;
    TextStyle measured = style;
    measured.size = c.fit_at;
    const float width = engine.Measure(c.text, measured).x + 1;
    const TextLayout layout = engine.Layout(c.text, style, {width, 100});
    EXPECT_TRUE(layout.fits) << c.text << " at " << c.fit_at;
    if (c.wrapped) {
      EXPECT_GE(layout.lines, 2) << c.text << " at " << c.fit_at;
      EXPECT_GT(layout.size, c.fit_at) << c.text << " at " << c.fit_at;
    } else {
      EXPECT_EQ(layout.lines, 1) << c.text << " at " << c.fit_at;
    }
  }
}

TEST_F(TextLayoutTest, AlignsInBothDirections) {
  TextStyle style;
  const glm::vec2 box{600, 300};
  style.align = HorizontalAlign::kLeft;
  EXPECT_NEAR(Left(engine.Layout("Hello", style, box)), 0, 6);
  style.align = HorizontalAlign::kRight;
  EXPECT_NEAR(Right(engine.Layout("Hello", style, box)), 600, 6);
  style.align = HorizontalAlign::kCenter;
  const TextLayout centred = engine.Layout("Hello", style, box);
  EXPECT_NEAR(Left(centred) + Right(centred), 600, 8);

  const auto lowest = [](const TextLayout& l) {
    float y = 1e9f;
    for (const GlyphQuad& q : l.quads) y = std::min(y, q.min.y);
    return y;
  };
  style.vertical_align = VerticalAlign::kTop;
  const float top = lowest(engine.Layout("Hello", style, box));
  style.vertical_align = VerticalAlign::kBottom;
  const float bottom = lowest(engine.Layout("Hello", style, box));
  EXPECT_GT(top, 230);
  EXPECT_LT(bottom, 30);
  EXPECT_GE(bottom, 0);

  TextStyle spaced;
  spaced.line_spacing = 2;
  EXPECT_NEAR(engine.Layout("a\nb", spaced, box).extent.y,
              2 * engine.Layout("a\nb", {}, box).extent.y, 1);
}

TEST_F(TextLayoutTest, MeasuresPreferredSize) {
  const glm::vec2 short_text = engine.Measure("Hi", {});
  const glm::vec2 long_text = engine.Measure("Hello there, model", {});
  EXPECT_GT(long_text.x, short_text.x * 3);
  EXPECT_NEAR(long_text.y, short_text.y, 0.5f);
  const glm::vec2 pair = engine.Measure("Paris Paris", {});
  const glm::vec2 wrapped = engine.Measure("Paris Paris", {}, pair.x * 0.6f);
  EXPECT_LT(wrapped.x, pair.x / 2);
  EXPECT_NEAR(wrapped.y, 2 * pair.y, 1);
  EXPECT_EQ(engine.Measure("", {}).x, 0);
}

TEST_F(TextLayoutTest, OutlinesComeFirstInTheirOwnColour) {
  TextStyle style;
  style.colour = {1, 1, 1, 1};
  style.outline = Outline{{1, 0, 0, 1}, 3};
  const TextLayout layout = engine.Layout("Ab", style, {400, 100});
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_EQ(layout.quads[0].colour, (render::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(layout.quads[3].colour, (render::Rgba8{255, 255, 255, 255}));
  // The outline is larger than the glyph it surrounds.
  EXPECT_GT(layout.quads[0].max.x - layout.quads[0].min.x,
            layout.quads[2].max.x - layout.quads[2].min.x);
}

TEST_F(TextLayoutTest, InvalidUtf8DrawsAReplacementCharacter) {
  EXPECT_EQ(engine.Layout("a\xff", {}, {400, 100}).quads.size(), 2u);
}

TEST(Characters, CountTakeAndNormaliseByCharacterNotByte) {
  EXPECT_EQ(CountCharacters(""), 0u);
  EXPECT_EQ(CountCharacters("abc"), 3u);
  EXPECT_EQ(CountCharacters("时装秀"), 3u);
  EXPECT_EQ(CountCharacters("a\xff"
                            "b"),
            3u);
  EXPECT_EQ(FirstCharacters("时装秀", 2), "时装");
  EXPECT_EQ(FirstCharacters("ab", 5), "ab");
  EXPECT_EQ(Normalise("e\xcc\x81"), "\xc3\xa9");  // e + combining acute becomes é
  EXPECT_EQ(Normalise("a\xff"), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace hemline::text
