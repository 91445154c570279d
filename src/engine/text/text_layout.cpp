#include "engine/text/text_layout.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8_decode.h"

namespace hemline::text {
namespace {

constexpr float kFitSlack = 0.5f;  // rounding of glyph positions must not turn a fit into overflow
// Centred text of a few lines is evened out when its last line is this short against the widest.
constexpr std::size_t kMostBalancedLines = 4;
constexpr float kShortLastLine = 0.5f;
constexpr int kBalanceSteps = 10;  // halvings of the width search

struct ShapedGlyph {
  FontLibrary::Face* face;
  std::uint32_t glyph;
  float advance;
  glm::vec2 offset;
  std::size_t cluster;  // index of the code point it starts at
};

struct Line {
  std::size_t start = 0;
  std::size_t end = 0;  // past the last character drawn (trailing spaces and breaks left out)
  float width = 0;
};

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0 || IsControl(c);
}

// Marks, joiners and selectors belong with the letter before them and take its font.
bool JoinsPrevious(char32_t c) {
  if (c == 0x200c || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f)) return true;
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
         category == UTF8PROC_CATEGORY_ME;
}

bool IsCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x052f; }
bool IsLatinLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7);
}

// Japanese and Chinese are written without spaces and may break between almost any two
// characters (Han, kana, their punctuation and full-width forms), which can leave one or two of
// them alone on the last line of a wrapped text.
bool WrittenWithoutSpaces(char32_t c) {
  return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x4dbf) ||
         (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xffef);
}
// The fewest characters the wrapped last line of such a text holds; one with fewer shares the
// two last lines out evenly instead.
constexpr std::size_t kShortestLastLine = 3;

// What a break between two such characters may split: a run of Han characters, of katakana, or a
// number from the counter or unit after it ("1つ"). Between kana and Han it falls at the seam of
// two words more often than not. The middle dot that parts the words of a long loanword
// ("ウィンター・ワンダーランド") and the double hyphen are punctuation, not letters of a word.
constexpr char32_t kKatakanaMiddleDot = 0x30fb;
constexpr char32_t kKatakanaDoubleHyphen = 0x30a0;
enum class Script : std::uint8_t { kHan, kKatakana, kHiragana, kLatinOrDigit, kOther };
Script ScriptOf(char32_t c) {
  if ((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) ||
      (c >= 0xf900 && c <= 0xfaff) || c == 0x3005)
    return Script::kHan;
  if (c == kKatakanaMiddleDot || c == kKatakanaDoubleHyphen) return Script::kOther;
  if (c >= 0x30a0 && c <= 0x30ff) return Script::kKatakana;
  if (c >= 0x3040 && c <= 0x309f) return Script::kHiragana;
  const bool ascii = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool full_width = (c >= 0xff10 && c <= 0xff19) || (c >= 0xff21 && c <= 0xff5a);
  return ascii || full_width ? Script::kLatinOrDigit : Script::kOther;
}
bool SplitsAWord(char32_t before, char32_t after) {
  const Script left = ScriptOf(before);
  const Script right = ScriptOf(after);
  if (left == Script::kLatinOrDigit) return right != Script::kOther;
  return left == right && left != Script::kHiragana && left != Script::kOther;
}
// The most characters a break moves back to fall between two words rather than inside one: a
// few, or a longer word ("ウィンターワンダーランド") whole as long as the line keeps at least half
// of what it held.
constexpr std::size_t kLongestWordPulled = 5;
std::size_t MostCharactersPulled(std::size_t line_length) {
  return std::max(kLongestWordPulled, line_length / 2);
}

}  // namespace

constexpr std::string_view kRegularSuffix = "-Regular";
constexpr std::string_view kBoldSuffix = "-Bold";

struct TextEngine::Impl {
  std::shared_ptr<FontLibrary> fonts;
  GlyphAtlas atlas;

  Impl(std::shared_ptr<FontLibrary> f, render::TextureStore& textures)
      : fonts(std::move(f)), atlas(textures) {}

  std::vector<FontLibrary::Face*> Chain(std::string_view font,
                                        std::string_view language = {}) const {
    std::vector<FontLibrary::Face*> chain;
    const auto add = [&](std::string_view address) {
      FontLibrary::Face* face = fonts->Find(fonts->RegionalFace(address, language));
      if (face != nullptr && std::find(chain.begin(), chain.end(), face) == chain.end()) {
        chain.push_back(face);
      }
    };
    add(font);
    for (const std::string& fallback : fonts->fallbacks()) add(InTheWeightOf(fallback, font));
    return chain;
  }

  // The fallbacks are the interface's bold faces. A text asked for in a regular face keeps that
  // weight when it falls back, so that a Russian or Japanese comment reads as light as an English
  // one, wherever the fallback's family has a regular face.
  std::string InTheWeightOf(std::string_view fallback, std::string_view font) const {
    const auto ends = [](std::string_view text, std::string_view end) {
      return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
    };
    if (!ends(font, kRegularSuffix) || !ends(fallback, kBoldSuffix)) return std::string(fallback);
    const std::string regular =
        std::string(fallback.substr(0, fallback.size() - kBoldSuffix.size())) +
        std::string(kRegularSuffix);
    return fonts->Find(regular) != nullptr ? regular : std::string(fallback);
  }

  // A bold face may carry fewer letters than the regular face of its family (no accents, no
  // Cyrillic). A text it cannot draw whole, but the regular face can, is drawn in the regular
  // face made as heavy as the bold one, so that "Wähle" or a Russian title keeps one design and
  // one weight rather than borrowing its missing letters from a font of another kind.
  std::string FaceForText(const std::u32string& text, std::string_view font) const {
    const std::size_t dash = font.rfind('-');
    if (dash == std::string_view::npos) return std::string(font);
    const std::string regular = std::string(font.substr(0, dash)) + std::string(kRegularSuffix);
    FontLibrary::Face* asked = fonts->Find(font);
    FontLibrary::Face* sibling = fonts->Find(regular);
    if (regular == font || asked == nullptr || sibling == nullptr) return std::string(font);
    bool lacks = false;
    for (const char32_t c : text) {
      if (IsSpace(c) || JoinsPrevious(c) || asked->HasGlyph(c)) continue;
      if (!sibling->HasGlyph(c)) return std::string(font);
      lacks = true;
    }
    return lacks ? fonts->BoldStandIn(regular, font) : std::string(font);
  }

  static FontLibrary::Face* Pick(char32_t c, const std::vector<FontLibrary::Face*>& chain,
                                 FontLibrary::Face* previous) {
    if (previous != nullptr && (JoinsPrevious(c) || IsSpace(c))) return previous;
    for (FontLibrary::Face* face : chain) {
      if (face->HasGlyph(c)) return face;
    }
    return chain.front();  // draws the font's own missing-glyph box
  }

  // A font without Cyrillic leaves Russian to a fallback of another design, so a Latin name or
  // number inside a Russian sentence ("Нравится Hemline?") would stand out in the first font's
  // heavier letters. Where the text is mostly Cyrillic, in a fallback face, the characters the
  // first font took are drawn in that face too, wherever it has them. A Latin text behind a short
  // Russian label ("Ответить:" before an English comment) keeps the first font.
  static void DrawLatinInTheCyrillicFace(const std::u32string& text,
                                         const std::vector<FontLibrary::Face*>& chain,
                                         std::vector<FontLibrary::Face*>& faces) {
    FontLibrary::Face* cyrillic = nullptr;
    std::size_t cyrillic_letters = 0;
    std::size_t latin_letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (IsCyrillic(text[i]) && faces[i] != chain.front()) {
        if (cyrillic == nullptr) cyrillic = faces[i];
        ++cyrillic_letters;
      } else if (IsLatinLetter(text[i])) {
        ++latin_letters;
      }
    }
    if (cyrillic == nullptr || latin_letters > cyrillic_letters) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (faces[i] == chain.front() && cyrillic->HasGlyph(text[i])) faces[i] = cyrillic;
    }
  }

  // Shapes the text in runs of one font and one script, in logical order.
  std::vector<ShapedGlyph> Shape(const std::u32string& text,
                                 const std::vector<FontLibrary::Face*>& chain, int size) const {
    std::vector<ShapedGlyph> glyphs;
    std::vector<FontLibrary::Face*> faces(text.size());
    FontLibrary::Face* previous = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i)
      previous = faces[i] = Pick(text[i], chain, previous);
    DrawLatinInTheCyrillicFace(text, chain, faces);
    // Spaces before the first letter take that letter's font.
    for (std::size_t i = text.size(); i-- > 1;) {
      if (IsSpace(text[i - 1]) && faces[i - 1] == chain.front()) faces[i - 1] = faces[i];
    }

    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_buffer_t* buffer = hb_buffer_create();
    std::size_t start = 0;
    while (start < text.size()) {
      hb_script_t script = HB_SCRIPT_COMMON;
      std::size_t end = start;
      for (; end < text.size() && faces[end] == faces[start]; ++end) {
        const hb_script_t s = hb_unicode_script(unicode, text[end]);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED) continue;
        if (script == HB_SCRIPT_COMMON) {
          script = s;
        } else if (s != script) {
          break;
        }
      }
      FontLibrary::Face* face = faces[start];
      face->UseSize(size);
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                          static_cast<int>(text.size()), static_cast<unsigned>(start),
                          static_cast<int>(end - start));
      hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
      hb_buffer_set_script(buffer, script);
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(face->font, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
      // An emboldened letter is wider by its thicker stems, so that letters do not touch.
      const float widening = face->EmboldenX();
      for (unsigned g = 0; g < count; ++g) {
        const std::size_t cluster = info[g].cluster;
        const bool hidden = IsControl(text[cluster]);
        const float advance = position[g].x_advance / 64.0f;
        glyphs.push_back({face,
                          info[g].codepoint,
                          hidden ? 0.0f : advance + (advance > 0 ? widening : 0.0f),
                          {position[g].x_offset / 64.0f, position[g].y_offset / 64.0f},
                          cluster});
      }
      start = end;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
  }

  // `forced`, when given, is set when a line had to be cut where no break is allowed.
  static std::vector<Line> BreakLines(const std::u32string& text, const std::vector<float>& advance,
                                      const std::string& language, float width, bool wrap,
                                      bool* forced = nullptr) {
    std::vector<char> breaks(text.size());
    if (!text.empty()) {
      set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                           language.empty() ? nullptr : language.c_str(), breaks.data());
    }
    std::vector<Line> lines;
    const auto close = [&](std::size_t start, std::size_t end) {
      std::size_t last = end;
      while (last > start && IsSpace(text[last - 1])) --last;
      float w = 0;
      for (std::size_t i = start; i < last; ++i) w += advance[i];
      lines.push_back({start, last, w});
    };
    std::size_t start = 0;
    std::optional<std::size_t> last_break;  // a break is allowed after this character
    bool wrapped = false;                   // the line being filled began where one was too wide
    float run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      run += advance[i];
      if (wrap && !IsSpace(text[i]) && run > width + kFitSlack && i > start) {
        const bool allowed = last_break && *last_break >= start;
        if (!allowed && forced) *forced = true;
        const std::size_t cut = AtWordSeam(text, breaks, start, allowed ? *last_break + 1 : i);
        close(start, cut);
        start = cut;
        wrapped = true;
        run = 0;
        for (std::size_t k = start; k <= i; ++k) run += advance[k];
      }
      if (breaks[i] == LINEBREAK_MUSTBREAK) {
        const bool ends_text = i + 1 == text.size();
        if (!ends_text || IsControl(text[i])) {
          close(start, i + 1);
          start = i + 1;
          wrapped = false;
          run = 0;
          if (ends_text) lines.push_back({start, start, 0});
        }
      } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
        last_break = i;
      }
    }
    if (start < text.size() || lines.empty()) close(start, text.size());
    if (wrapped && lines.size() >= 2)
      EvenOutShortLastLine(lines, text, advance, breaks, width, close);
    return lines;
  }

  // A centred message whose last line holds only a word or two (in Japanese often just "か？")
  // reads better with lines of even length: it is wrapped again at the narrowest width that
  // gives no more lines and cuts no word.
  static std::vector<Line> Balance(std::vector<Line> lines, const std::u32string& text,
                                   const std::vector<float>& advance, const std::string& language) {
    if (lines.size() < 2 || lines.size() > kMostBalancedLines) return lines;
    if (lines.back().start == lines.back().end) return lines;  // the text ends with a break
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    if (lines.back().width >= widest * kShortLastLine) return lines;
    float narrow = 0;
    float wide = widest;
    for (int step = 0; step < kBalanceSteps; ++step) {
      const float width = (narrow + wide) / 2;
      bool forced = false;
      std::vector<Line> trial = BreakLines(text, advance, language, width, true, &forced);
      if (!forced && trial.size() <= lines.size() &&
          WordsSplit(text, trial) <= WordsSplit(text, lines)) {
        wide = width;
        lines = std::move(trial);
      } else {
        narrow = width;
      }
    }
    return lines;
  }

  // How many lines end inside a word of Han or katakana, or between a number and its counter.
  static int WordsSplit(const std::u32string& text, const std::vector<Line>& lines) {
    int split = 0;
    for (std::size_t l = 1; l < lines.size(); ++l) {
      const std::size_t cut = lines[l].start;
      if (cut > 0 && cut < text.size() && WrittenWithoutSpaces(text[cut]) &&
          SplitsAWord(text[cut - 1], text[cut]))
        ++split;
    }
    return split;
  }

  // A break inside a word of Han or katakana, or between a number and its counter, moves back to
  // the seam of two words when there is one a few characters before it on the line.
  static std::size_t AtWordSeam(const std::u32string& text, const std::vector<char>& breaks,
                                std::size_t start, std::size_t cut) {
    if (cut >= text.size() || !WrittenWithoutSpaces(text[cut]) ||
        !SplitsAWord(text[cut - 1], text[cut]))
      return cut;
    const std::size_t most = MostCharactersPulled(cut - start);
    for (std::size_t seam = cut - 1; seam > start && cut - seam <= most; --seam) {
      if (breaks[seam - 1] == LINEBREAK_ALLOWBREAK && !SplitsAWord(text[seam - 1], text[seam]))
        return seam;
    }
    return cut;
  }

  // Moves the break before a last line of one or two Japanese or Chinese characters back to where
  // the two last lines come out most nearly even, as long as the last one still fits the width,
  // and between two words wherever a cut there will do.
  template <class Close>
  static void EvenOutShortLastLine(std::vector<Line>& lines, const std::u32string& text,
                                   const std::vector<float>& advance,
                                   const std::vector<char>& breaks, float width,
                                   const Close& close) {
    const Line last = lines.back();
    const Line before = lines[lines.size() - 2];
    if (last.end == last.start || last.end - last.start >= kShortestLastLine ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(last.start),
                     text.begin() + static_cast<std::ptrdiff_t>(last.end), WrittenWithoutSpaces))
      return;
    const auto width_of = [&](std::size_t from, std::size_t to) {
      while (to > from && IsSpace(text[to - 1])) --to;
      float w = 0;
      for (std::size_t i = from; i < to; ++i) w += advance[i];
      return w;
    };
    // The most even cut between two words, or failing one, the most even inside a word.
    std::optional<std::size_t> best[2];
    float best_gap[2] = {std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::infinity()};
    for (std::size_t cut = last.start - 1; cut > before.start; --cut) {
      if (breaks[cut - 1] != LINEBREAK_ALLOWBREAK) continue;
      const float tail = width_of(cut, text.size());
      if (tail > width + kFitSlack) break;
      const float gap = std::abs(width_of(before.start, cut) - tail);
      const int inside = SplitsAWord(text[cut - 1], text[cut]) ? 1 : 0;
      if (gap < best_gap[inside]) {
        best_gap[inside] = gap;
        best[inside] = cut;
      }
    }
    const std::optional<std::size_t> chosen = best[0] ? best[0] : best[1];
    if (!chosen) return;
    lines.resize(lines.size() - 2);
    close(before.start, *chosen);
    close(*chosen, text.size());
  }

  // `cuts_word`, when given, is set when a line had to be cut inside a word.
  TextLayout LayoutAt(const std::u32string& text, const TextStyle& style, glm::vec2 box, int size,
                      bool produce_quads, bool* cuts_word = nullptr) {
    TextLayout layout;
    layout.size = static_cast<float>(size);
    const auto chain = Chain(FaceForText(text, style.font), style.language);
    if (chain.empty()) {
      layout.fits = text.empty();
      return layout;
    }
    const std::vector<ShapedGlyph> glyphs = Shape(text, chain, size);
    std::vector<float> advance(text.size(), 0.0f);
    for (const ShapedGlyph& g : glyphs) advance[g.cluster] += g.advance;

    std::vector<Line> lines =
        BreakLines(text, advance, style.language, box.x, style.wrap, cuts_word);
    if (style.wrap && style.align == HorizontalAlign::kCenter)
      lines = Balance(std::move(lines), text, advance, style.language);

    FontLibrary::Face* primary = chain.front();
    primary->UseSize(size);
    const FT_Size_Metrics& metrics = primary->face->size->metrics;
    const float ascender = metrics.ascender / 64.0f;
    const float line_height = metrics.height / 64.0f * style.line_spacing;

    if (style.overflow == Overflow::kTruncate) {
      const auto room = static_cast<std::size_t>(std::max(0.0f, box.y + kFitSlack) / line_height);
      if (lines.size() > room) {
        lines.resize(room);
        layout.fits = false;
      }
    }
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    layout.lines = static_cast<int>(lines.size());
    layout.extent = {widest, line_height * static_cast<float>(lines.size())};
    if (widest > box.x + kFitSlack || layout.extent.y > box.y + kFitSlack) layout.fits = false;
    if (!produce_quads) return layout;

    float top = box.y;
    if (style.vertical_align == VerticalAlign::kMiddle) top = (box.y + layout.extent.y) / 2;
    if (style.vertical_align == VerticalAlign::kBottom) top = layout.extent.y;

    std::vector<int> line_of(text.size(), -1);
    for (std::size_t l = 0; l < lines.size(); ++l) {
      for (std::size_t i = lines[l].start; i < lines[l].end; ++i) line_of[i] = static_cast<int>(l);
    }
    const render::Rgba8 colour = render::Premultiplied(style.colour);
    const int outline = style.outline ? static_cast<int>(std::lround(style.outline->width)) : 0;
    const render::Rgba8 outline_colour =
        style.outline ? render::Premultiplied(style.outline->colour) : render::Rgba8{};
    std::vector<GlyphQuad> outlines;

    int current_line = -1;
    float pen = 0;
    float baseline = 0;
    for (const ShapedGlyph& g : glyphs) {
      const int l = line_of[g.cluster];
      if (l < 0) continue;
      if (l != current_line) {
        current_line = l;
        const float slack = box.x - lines[l].width;
        pen = style.align == HorizontalAlign::kCenter  ? slack / 2
              : style.align == HorizontalAlign::kRight ? slack
                                                       : 0;
        pen = std::round(pen);
        baseline = std::round(top - ascender - line_height * static_cast<float>(l));
      }
      const glm::vec2 origin{std::round(pen + g.offset.x), std::round(baseline + g.offset.y)};
      const auto emit = [&](const AtlasGlyph& a, render::Rgba8 c, std::vector<GlyphQuad>& out) {
        if (a.size.x == 0) return;
        const glm::vec2 min{origin.x + a.bearing.x, origin.y + a.bearing.y - a.size.y};
        const glm::vec2 max{min.x + a.size.x, origin.y + a.bearing.y};
        out.push_back({min,
                       max,
                       {a.uv_top_left.x, a.uv_bottom_right.y},
                       {a.uv_bottom_right.x, a.uv_top_left.y},
                       a.texture,
                       c,
                       g.cluster});
      };
      if (outline > 0) emit(atlas.Get(*g.face, g.glyph, size, outline), outline_colour, outlines);
      emit(atlas.Get(*g.face, g.glyph, size, 0), colour, layout.quads);
      pen += g.advance;
    }
    layout.quads.insert(layout.quads.begin(), outlines.begin(), outlines.end());
    return layout;
  }

  TextLayout Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
    const std::u32string text = DecodeUtf8(utf8);
    const int largest = std::max(1, static_cast<int>(std::lround(style.size)));
    if (style.overflow != Overflow::kShrinkToFit) return LayoutAt(text, style, box, largest, true);
    const int smallest = std::clamp(static_cast<int>(std::lround(style.min_size)), 1, largest);
    // A word cut in two ("Winterwunderla" over "nd") reads worse than the same word a few sizes
    // smaller on one line: the largest size that keeps every word whole is taken, and only a text
    // with a word too long for the box at any size may be cut.
    // The search for the largest size that fits comes first; only a text it left with a cut
    // word is searched again.
    const auto fits = [&](int size) { return LayoutAt(text, style, box, size, false).fits; };
    const auto fits_whole = [&](int size) {
      bool cut = false;
      return LayoutAt(text, style, box, size, false, &cut).fits && !cut;
    };
    bool cut = false;
    TextLayout layout =
        LayoutAt(text, style, box, LargestFitting(smallest, largest, fits), true, &cut);
    if (!cut || !fits_whole(smallest)) return layout;
    return LayoutAt(text, style, box, LargestFitting(smallest, largest, fits_whole), true);
  }

  // The largest size from `smallest` to `largest` at which `fits` holds, found by halving; the
  // smallest when it holds at none.
  template <class Fits>
  static int LargestFitting(int smallest, int largest, const Fits& fits) {
    int low = smallest;
    int high = largest;
    while (low < high) {
      const int middle = (low + high + 1) / 2;
      if (fits(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }
};

TextEngine::TextEngine(std::shared_ptr<FontLibrary> fonts, render::TextureStore& textures)
    : impl_(std::make_unique<Impl>(std::move(fonts), textures)) {}
TextEngine::~TextEngine() = default;

TextLayout TextEngine::Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
  return impl_->Layout(utf8, style, box);
}

glm::vec2 TextEngine::Measure(std::string_view utf8, const TextStyle& style, float max_width) {
  TextStyle unbounded = style;
  unbounded.overflow = Overflow::kOverflow;
  unbounded.wrap = style.wrap && std::isfinite(max_width);
  const float width = std::isfinite(max_width) ? max_width : 1e9f;
  const std::u32string text = DecodeUtf8(utf8);
  const int size = std::max(1, static_cast<int>(std::lround(style.size)));
  return impl_->LayoutAt(text, unbounded, {width, 1e9f}, size, false).extent;
}

void TextEngine::Append(const TextLayout& layout, glm::vec2 origin, render::DrawList& list,
                        const render::DrawState& state) {
  render::DrawState glyph_state = state;
  for (const GlyphQuad& q : layout.quads) {
    glyph_state.texture = q.texture;
    list.AddQuad(glyph_state, {origin + q.min, origin + q.max, q.uv_min, q.uv_max, q.colour});
  }
}

bool TextEngine::CanDraw(std::string_view utf8, std::string_view font) {
  const auto chain = impl_->Chain(font);
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (IsSpace(c) || JoinsPrevious(c)) continue;
    const bool found =
        std::any_of(chain.begin(), chain.end(), [&](auto* face) { return face->HasGlyph(c); });
    if (!found) return false;
  }
  return true;
}

}  // namespace hemline::text
