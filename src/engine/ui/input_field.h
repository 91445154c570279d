#pragma once
// A text field. Tapping it gives it the focus; typed text, input-method text and pasted text go
// into the focused field at the caret, replacing the selection. While an input method composes,
// its unfinished text shows at the caret without being part of the value. The character limit
// counts characters (code points), not bytes, so a name of ten Chinese characters fits a limit
// of ten. Tapping outside the field, or submitting a single-line field, ends the edit.
//
// The window hands keyboard and input-method events to Focused(); the field draws its value
// through its text component, shows its placeholder while empty, and blinks a caret.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace hemline::engine {

class Text;
class Image;

class InputField : public Selectable, public PointerClickHandler {
 public:
  Event<const std::string&> onValueChanged;
  // The edit ended (focus lost or submitted), with the value.
  Event<const std::string&> onEndEdit;
  // Return was pressed in a single-line field.
  Event<const std::string&> onSubmit;

  // The field that has the focus, or nullptr.
  static InputField* Focused();

  const std::string& text() const { return text_; }
  // Sets the value (cut to the limit) and reports a change.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // 0 for no limit.
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);

  void SetTextComponent(Text* text);

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  // Editing, in characters from the start. The selection runs between the anchor and the caret.
  std::size_t caretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t position, bool extend_selection = false);
  void MoveCaret(int characters, bool extend_selection = false);
  void SelectAll();
  const std::string& composition() const { return composition_; }

  // Typed or committed text; as much as the limit leaves room for.
  void Insert(std::string_view utf8);
  // Pasted text: lines are joined in a single-line field.
  void Paste(std::string_view utf8);
  // The input method's unfinished text (empty when it is done or cancelled).
  void SetComposition(std::string_view utf8);
  void Backspace();
  void DeleteForward();
  // Return: a new line in a multi-line field, otherwise submit and end the edit.
  void Return();

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Replace(std::size_t from, std::size_t to, std::string_view utf8);
  void Changed(bool notify);
  void Show();
  void PlaceCaret();
  Image* EnsureMarker(Handle<Image>& marker, const char* name);
  std::size_t length() const;

  std::string text_;
  int character_limit_ = 0;
  bool multi_line_ = false;
  Handle<Text> text_component_;
  Handle<Graphic> placeholder_;
  Color caret_colour_{0.3f, 0.3f, 0.35f, 1};
  Color selection_colour_{0.66f, 0.8f, 1, 0.75f};

  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::string composition_;
  float blink_ = 0;
  Handle<Image> caret_marker_;
  Handle<Image> selection_marker_;

 public:
  BOOST_DESCRIBE_CLASS(InputField, (Selectable), (), (),
                       (text_, character_limit_, multi_line_, text_component_, placeholder_,
                        caret_colour_, selection_colour_))
};

}  // namespace hemline::engine
