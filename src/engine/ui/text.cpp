/*
 * Shows either a fixed string or one looked up by id in the current language, and turns it into
 * glyph quads. Refresh settles the string in shown_, which drawing, measuring and text() all go
 * through first. PopulateMesh lays it out and keeps the placed glyphs and line height, from which
 * CaretBefore finds a caret position. Setters that change the look mark the vertices dirty.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {

const std::string& Text::text() const {
  Refresh();
  return shown_;
}

void Text::Refresh() const {
  const UiServices& services = UiServices::Get();
  const std::string& source = text_id_.empty() ? text_ : text_id_;
  // Both the language version and the source must match, so a new language or a new string brings
  // a fresh lookup.
  if (shown_version_ == services.language_version && shown_for_ == source) return;
  shown_version_ = services.language_version;
  shown_for_ = source;
  if (text_id_.empty()) {
    shown_ = text_;
    return;
  }
  std::optional<std::string> found;
  if (services.texts) found = services.texts->Find(text_id_);
  // An id that isn't found, or has no resolver to ask, is shown as it stands.
  shown_ = found ? *found : text_id_;
}

std::optional<std::string> Text::CheckLoaded() const {
  const TextResolver* texts = UiServices::Get().texts;
  // Without a resolver nothing can be checked, so no error is reported.
  if (text_id_.empty() || !texts || texts->Find(text_id_)) return std::nullopt;
  return "no text id '" + text_id_ + "'";
}

void Text::SetText(std::string text) {
  if (text == text_ && text_id_.empty()) return;
  text_ = std::move(text);
  // An id wins over text_ in Refresh, so it has to go for the new text to show.
  text_id_.clear();
  SetVerticesDirty();
}

void Text::SetTextId(std::string id) {
  text_id_ = std::move(id);
  SetVerticesDirty();
}

void Text::SetFontSize(float size) {
  size_ = size;
  SetVerticesDirty();
}

void Text::SetAlignment(text::HorizontalAlign align, text::VerticalAlign vertical) {
  align_ = align;
  vertical_align_ = vertical;
  SetVerticesDirty();
}

void Text::SetOutlineColour(const Color& colour) {
  outline_colour_ = colour;
  SetVerticesDirty();
}

text::TextStyle Text::Style() const {
  text::TextStyle style;
  style.font = font_;
  style.size = size_;
  style.min_size = min_size_;
  style.line_spacing = line_spacing_;
  style.align = align_;
  style.vertical_align = vertical_align_;
  style.wrap = wrap_;
  style.overflow = overflow_;
  const Color colour = GetColor();
  const Color shade = tint();
  style.colour = {colour.r * shade.r, colour.g * shade.g, colour.b * shade.b, colour.a * shade.a};
  if (outline_) {
    // The outline's alpha is multiplied by the text's, so both fade together: 1 becomes 0.5 on
    // half-clear text.
    style.outline = text::Outline{{outline_colour_.r, outline_colour_.g, outline_colour_.b,
                                   outline_colour_.a * style.colour.a},
                                  outline_width_};
  }
  return style;
}

void Text::BeforeWalk() {
  const UiServices& services = UiServices::Get();
  if (!text_id_.empty() && shown_version_ != services.language_version) SetVerticesDirty();
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8) {
  glyphs_.clear();
  text::TextEngine* engine = UiServices::Get().text;
  Refresh();
  if (!engine || shown_.empty()) return;
  const text::TextLayout layout = engine->Layout(shown_, Style(), rect.size());
  line_height_ = layout.lines > 0 ? layout.extent.y / layout.lines : layout.size;
  for (text::GlyphQuad glyph : layout.quads) {
    glyph.min += rect.min();
    glyph.max += rect.min();
    glyphs_.push_back(glyph);
    if (mesh.indices.empty()) mesh.texture = glyph.texture;
    // While one texture serves all quads, runs stays empty. At the first different one, the quads
    // so far become a run: after three quads (18 indices) in A, a quad in B gives runs A 0 to 18
    // and B from 18, with 6 added. This must come before AddQuad, since first counts the indices
    // already there.
    if (!(glyph.texture == mesh.texture) || !mesh.runs.empty()) {
      const auto first = static_cast<std::uint32_t>(mesh.indices.size());
      if (mesh.runs.empty()) mesh.runs.push_back({mesh.texture, 0, first});
      if (!(mesh.runs.back().texture == glyph.texture)) {
        mesh.runs.push_back({glyph.texture, first, 0});
      }
      mesh.runs.back().index_count += 6;
    }
    mesh.AddQuad(glyph.min, glyph.max, glyph.uv_min, glyph.uv_max, glyph.colour);
  }
}

Text::CaretPlace Text::CaretBefore(std::size_t character) {
  // Called for glyphs_ and line_height_, which PopulateMesh fills; the mesh itself isn't used.
  Mesh();
  const Rect rect = rectTransform() ? rectTransform()->rect() : Rect{};
  const float line = line_height_ > 0 ? line_height_ : size_;
  if (glyphs_.empty()) {
    const float top = rect.y + rect.height;
    float x = rect.x;
    if (align_ == text::HorizontalAlign::kCenter) x = rect.center().x;
    if (align_ == text::HorizontalAlign::kRight) x = rect.x + rect.width;
    return {x, top - line, top};
  }
  // The glyph layer comes after the outlines, so the last quad of a character is its glyph.
  const text::GlyphQuad* before = nullptr;
  const text::GlyphQuad* after = nullptr;
  for (const text::GlyphQuad& glyph : glyphs_) {
    if (glyph.character < character) before = &glyph;
    // Picks the nearest character at or after the wanted one, and on a tie the later quad. If 2
    // has no glyph and 3 does, the caret goes to the left edge of 3.
    if (glyph.character >= character && (!after || glyph.character <= after->character)) {
      after = &glyph;
    }
  }
  // If after is null, every glyph lies before the caret; glyphs_ isn't empty, so before is set and
  // the caret takes its right edge.
  const text::GlyphQuad& at = after ? *after : *before;
  const float x = after ? at.min.x : at.max.x;
  const float middle = (at.min.y + at.max.y) / 2;
  return {x, middle - line / 2, middle + line / 2};
}

namespace {

// Whether two styles set a text to the same size (its colours do not change it).
bool SameShape(const text::TextStyle& a, const text::TextStyle& b) {
  // An outline's width counts but its colour doesn't, so a fade keeps the measured size.
  const bool same_outline = a.outline.has_value() == b.outline.has_value() &&
                            (!a.outline || a.outline->width == b.outline->width);
  return a.font == b.font && a.size == b.size && a.min_size == b.min_size &&
         a.line_spacing == b.line_spacing && a.align == b.align &&
         a.vertical_align == b.vertical_align && a.wrap == b.wrap && a.overflow == b.overflow &&
         a.language == b.language && same_outline;
}

}  // namespace

float Text::PreferredSize(int axis) const {
  text::TextEngine* engine = UiServices::Get().text;
  Refresh();
  if (!engine || shown_.empty()) return 0;
  const RectTransform* rect = rectTransform();
  // The width only counts for the height of a wrapped text.
  const float width =
      axis == 1 && rect && wrap_ ? rect->rect().width : std::numeric_limits<float>::infinity();
  const text::TextStyle style = Style();
  // One result is kept per axis, because the two are measured with different widths. Infinity
  // equals itself, so unbounded widths match too.
  std::optional<Measured>& kept = measured_[axis == 0 ? 0 : 1];
  if (kept && kept->engine == engine && kept->width == width && kept->text == shown_ &&
      SameShape(kept->style, style))
    return kept->size;
  const glm::vec2 extent = engine->Measure(shown_, style, width);
  kept = Measured{engine, shown_, style, width, axis == 0 ? extent.x : extent.y};
  return kept->size;
}

}  // namespace hemline::engine
