/*
 * Edits a focused InputField through the calls a keyboard would lead to, and compares three
 * things: the value in text(), the characters on the label, and the change events in journal_. The
 * fixture wires the label and the listener before it activates the field, so each test starts in
 * the middle of an edit.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace hemline::engine {
namespace {

class InputFieldTest : public testing::UiTest {
 protected:
  InputFieldTest()
      : field_(
            Panel("field", canvas_, {100, 100, 600, 100}).gameObject().AddComponent<InputField>()) {
    Text& label = Box("text", field_.gameObject(), {10, 0, 580, 100}).AddComponent<Text>();
    field_.SetTextComponent(&label);
    field_.onValueChanged.Add([this](const std::string& value) { journal_.Add(value); });
    field_.ActivateInputField();
  }
  // Reads the label by its object's name, "text". It differs from field_.text() while a
  // composition is open.
  const std::string& Shown() const {
    return field_.gameObject().Find("text")->GetComponent<Text>()->text();
  }

  InputField& field_;
};

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
  field_.SetCharacterLimit(4);
  field_.Insert("时尚女王");  // four characters, twelve bytes
  EXPECT_EQ(field_.text(), "时尚女王");
  field_.Insert("!");
  EXPECT_EQ(field_.text(), "时尚女王");
  // Text pasted past the limit is cut at a character, never inside one.
  field_.SelectAll();
  // The paste replaces the selected text, so all four places are free: three letters and the
  // emoji, which takes four bytes but counts once.
  field_.Paste("abc😀def");
  EXPECT_EQ(field_.text(), "abc😀");
}

TEST_F(InputFieldTest, EditsCharactersAtTheCaret) {
  field_.Insert("héllo");
  // From the end, two steps back puts the caret between the two l's: "hél|lo".
  field_.MoveCaret(-2);
  field_.Backspace();  // the "l" before the caret
  EXPECT_EQ(field_.text(), "hélo");
  field_.Backspace();  // the two-byte "é" goes whole
  EXPECT_EQ(field_.text(), "hlo");
  field_.DeleteForward();
  EXPECT_EQ(field_.text(), "ho");
  EXPECT_EQ(journal_.lines.back(), "ho");
}

TEST_F(InputFieldTest, CompositionShowsButIsNotTheValueUntilCommitted) {
  field_.Insert("a");
  field_.SetComposition("ni");
  EXPECT_EQ(field_.text(), "a");
  EXPECT_EQ(Shown(), "ani");
  field_.Insert("你");
  EXPECT_EQ(field_.text(), "a你");
  EXPECT_EQ(Shown(), "a你");
  // The composition itself raised no event; only the two inserts did.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"a", "a你"}));
}

TEST_F(InputFieldTest, SingleLineSubmitEndsTheEditAndPasteJoinsLines) {
  std::string submitted, ended;
  field_.onSubmit.Add([&](const std::string& value) { submitted = value; });
  field_.onEndEdit.Add([&](const std::string& value) { ended = value; });
  field_.Paste("two\nlines");
  EXPECT_EQ(field_.text(), "two lines");
  field_.Return();
  EXPECT_EQ(submitted, "two lines");
  EXPECT_EQ(ended, "two lines");
  EXPECT_FALSE(field_.isFocused());
  EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, TapOutsideEndsTheEditAndTapOnTheFieldFocusesIt) {
  // The fixture has already focused the field, so it must be released before a tap can prove
  // anything.
  field_.DeactivateInputField();
  Tap({300, 150});
  EXPECT_TRUE(field_.isFocused());
  Tap({900, 1500});
  EXPECT_FALSE(field_.isFocused());
}

}  // namespace
}  // namespace hemline::engine
