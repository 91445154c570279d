#pragma once
// A text label: its own text, or a text id that the game's language table turns into the current
// language's text (and again whenever the language changes). Wrapping, alignment, shrinking to
// fit and the outline come from the text layout.

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/template/template_library.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace hemline::text {
BOOST_DESCRIBE_ENUM(HorizontalAlign, kLeft, kCenter, kRight)
BOOST_DESCRIBE_ENUM(VerticalAlign, kTop, kMiddle, kBottom)
BOOST_DESCRIBE_ENUM(Overflow, kOverflow, kTruncate, kShrinkToFit)
}  // namespace hemline::text

namespace hemline::engine {

class Text : public Graphic, public LayoutSource, public LoadCheck {
 public:
  // What is shown: the text of textId when one is set, else the text itself.
  const std::string& text() const;
  void SetText(std::string text);
  const std::string& textId() const { return text_id_; }
  void SetTextId(std::string id);

  float fontSize() const { return size_; }
  void SetFontSize(float size);
  void SetAlignment(text::HorizontalAlign align, text::VerticalAlign vertical);
  const Color& outlineColour() const { return outline_colour_; }
  void SetOutlineColour(const Color& colour);
  // The style the layout gets (the colour is the graphic's).
  text::TextStyle Style() const;

  // Where the caret stands before a character (a count of characters from the start), in rect
  // space: x, and the bottom and top of its line. Past the end it stands after the last glyph.
  struct CaretPlace {
    float x = 0;
    float bottom = 0;
    float top = 0;
  };
  CaretPlace CaretBefore(std::size_t character);

  float MinSize(int) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int) const override { return -1; }

  // A text id the language table lacks.
  std::optional<std::string> CheckLoaded() const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) override;
  void BeforeWalk() override;

 private:
  void Refresh() const;
  // Measuring shapes the whole text, and layouts ask for the same sizes on every rebuild: the
  // last answer on each axis is kept with what it was measured from, and given again while the
  // text, its style, its width and the text engine are the same.
  struct Measured {
    const text::TextEngine* engine = nullptr;
    std::string text;
    text::TextStyle style;
    float width = 0;
    float size = 0;
  };
  mutable std::optional<Measured> measured_[2];

  std::string text_;
  std::string text_id_;
  std::string font_ = "Quicksand-Bold";
  float size_ = 36;
  float min_size_ = 10;
  float line_spacing_ = 1;
  text::HorizontalAlign align_ = text::HorizontalAlign::kLeft;
  text::VerticalAlign vertical_align_ = text::VerticalAlign::kTop;
  bool wrap_ = true;
  text::Overflow overflow_ = text::Overflow::kOverflow;
  bool outline_ = false;
  Color outline_colour_ = Color::Black();
  float outline_width_ = 2;

  mutable std::string shown_;
  mutable std::uint32_t shown_version_ = 0;
  mutable std::string shown_for_;        // the text or id shown_ was made from
  std::vector<text::GlyphQuad> glyphs_;  // of the last layout, in rect space
  float line_height_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (),
                       (text_, text_id_, font_, size_, min_size_, line_spacing_, align_,
                        vertical_align_, wrap_, overflow_, outline_, outline_colour_,
                        outline_width_))
};

}  // namespace hemline::engine
