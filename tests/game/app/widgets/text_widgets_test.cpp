// The label and text-field widgets, and the character measures under them.

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "game/app/global.h"
#include "game/app/widgets/by_btn_color_change_text_color.h"
#include "game/app/widgets/input_field_scaler.h"
#include "game/app/widgets/input_width_adaptive.h"
#include "game/app/widgets/number_scroller.h"
#include "game/app/widgets/text_chars.h"
#include "game/app/widgets/text_tool.h"
#include "game/app/widgets/typewriter_effect.h"
#include "game/data/config_tables.h"

namespace hemline::game {
namespace {

using engine::GameObject;

// Each of these Chinese characters takes three bytes in UTF-8, so a count in bytes would give 12
// instead of 4, and a cut after two bytes would split the first character.
TEST(TextCharsTest, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(CharCount("时尚女王"), 4u);
  EXPECT_EQ(CharPrefix("时尚女王", 2), "时尚");
  // A limit beyond the end gives back the whole string without padding; padding in turn never
  // cuts, so "abcdef" passes a width of 4 unchanged.
  EXPECT_EQ(CharPrefix("ab", 5), "ab");
  EXPECT_EQ(PadRightChars("时尚", 4), "时尚  ");
  EXPECT_EQ(PadRightChars("abcdef", 4), "abcdef");
}

TEST(TextCharsTest, KeepsLettersOfEveryScriptDigitsUnderscoresAndSpaces) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The Hindi word holds a vowel sign and a virama, which Unicode classes as marks, so a filter
  // that kept letters alone would break it. Dropped characters leave no gap: the hyphenated
  // Russian name closes up, while the real space after "Anna_99" stays.
  for (Case c : {Case{"ab!", "ab"}, Case{"Anna_99 ♥", "Anna_99 "}, Case{"小美😀", "小美"},
                 Case{"Ольга-Ли", "ОльгаЛи"}, Case{"नमस्ते", "नमस्ते"}, Case{"!?.,", ""}}) {
    EXPECT_EQ(KeepWordCharsAndSpaces(c.typed), c.kept) << c.typed;
  }
}

TEST(TextCharsTest, MirrorLabelLeavesShortNamesRoomToGrow) {
  struct Case {
    std::string cleaned;
    std::string shown;
  };
  // The cases fit two spaces for each character short of eight: none typed gives 16, two give (8 -
  // 2) * 2 = 12, and eight or more give none. The Chinese pair gets the same 12 as "ab", so the
  // shortfall is counted in characters, not bytes.
  for (const Case& c : {Case{"", std::string(16, ' ')}, Case{"ab", "ab" + std::string(12, ' ')},
                        Case{"abcdefgh", "abcdefgh"}, Case{"时尚", "时尚" + std::string(12, ' ')},
                        Case{"abcdefghijkl", "abcdefghijkl"}}) {
    EXPECT_EQ(inputWidthAdaptive::MirrorText(c.cleaned), c.shown) << c.cleaned;
  }
}

TEST(TypewriterIntervalTest, AlphabeticLanguagesTypeFasterButNeverBelowTheFloor) {
  struct Case {
    float interval;
    LangID language;
    float expected;
  };
  // English and Hindi scale the interval by 0.3, so 0.05 becomes 0.015; Chinese and Korean keep
  // it. The floor of 0.01 applies after scaling, as 0.02 * 0.3 = 0.006 is raised to 0.01, and it
  // holds for unscaled languages too, as the Japanese case shows.
  for (Case c : {Case{0.05f, LangID::英文, 0.015f}, Case{0.05f, LangID::简体中文, 0.05f},
                 Case{0.05f, LangID::韩文, 0.05f}, Case{0.05f, LangID::印地文, 0.015f},
                 Case{0.02f, LangID::英文, 0.01f}, Case{0.001f, LangID::日文, 0.01f}}) {
    EXPECT_FLOAT_EQ(TypewriterInterval(c.interval, static_cast<int>(c.language)), c.expected);
  }
}

// Tests here write Global::langID and Global::config_datas, which are shared by the whole process,
// so Global::Begin runs on both sides of each test. The derived destructor runs before the base
// one, so the second call comes while the engine fixture still stands.
class TextWidgetTest : public engine::testing::EngineTest {
 protected:
  TextWidgetTest() { Global::Begin(); }
  ~TextWidgetTest() override { Global::Begin(); }

  engine::Text& Label(const char* name, GameObject* parent = nullptr) {
    return GameObject::CreateRect(name, parent).AddComponent<engine::Text>();
  }
};

TEST_F(TextWidgetTest, NumberScrollerEndsOnItsTargetThenCallsBack) {
  engine::Text& label = Label("score");
  auto& scroller = label.gameObject().AddComponent<NumberScroller>();
  scroller.startNumber = 0;
  scroller.endNumber = 100;
  bool done = false;
  // StartAnim writes the start number itself: the label is read straight after the call, with no
  // frame in between.
  scroller.StartAnim([&] { done = true; });
  EXPECT_EQ(label.text(), "0");
  RunFor(0.4);
  EXPECT_FALSE(done);
  const int halfway = std::stoi(label.text());
  EXPECT_GT(halfway, 50);  // eases out: most of the count comes early
  EXPECT_LT(halfway, 100);
  // Together the two runs cover 0.82 s, so the count must still be going at 0.4 s and be over,
  // callback included, by 0.82 s.
  RunFor(0.42);
  EXPECT_TRUE(done);
  EXPECT_EQ(label.text(), "100");
}

TEST_F(TextWidgetTest, TextToolShowsTheLanguageTextOrNaAndLeavesEmptyIdsAlone) {
  auto table = std::make_unique<LanguageConfig>();
  LanguageData row;
  row.code = "10037";
  // Every language slot gets the same text, so the result does not depend on which language is
  // current.
  row.lang_cache.assign(kLanguageCount, "Confirm");
  table->data_cache.push_back(row);
  // Ownership of the table passes to the global list here, and the local pointer is null
  // afterwards; the row has to be added before this.
  Global::config_datas.push_back(std::move(table));

  struct Case {
    const char* code;
    const char* shown;
  };
  for (Case c : {Case{"10037", "Confirm"}, Case{"99999", "NA"}, Case{"", "as drawn"}}) {
    GameObject& object = GameObject::CreateRect("label");
    // The object stays inactive while it is put together, so strCode is already set when the tool
    // first becomes active.
    object.SetActive(false);
    object.AddComponent<engine::Text>().SetText("as drawn");
    object.AddComponent<TextTool>().strCode = c.code;
    object.SetActive(true);
    Frame();
    EXPECT_EQ(object.GetComponent<engine::Text>()->text(), c.shown) << c.code;
    // Each pass makes a new object and keeps the earlier ones, so this checks that Global::T moves
    // on to the tool shown last.
    EXPECT_EQ(Global::T.Get(), object.GetComponent<TextTool>());
  }
}

TEST_F(TextWidgetTest, TypewriterShowsOneMoreCharacterEachIntervalThenCallsBack) {
  // Simplified Chinese leaves the 0.05 interval unscaled, as the interval cases above show;
  // English would cut it to 0.015.
  Global::langID = LangID::简体中文;
  engine::Text& label = Label("bubble");
  label.SetText("template text");
  auto& typer = label.gameObject().AddComponent<TypewriterEffect>();
  // The value acts as seconds between characters: at 0.05 characters per second the three
  // characters would need a minute, far more than the loop below allows.
  typer.charsPerSecond = 0.05f;
  Frame();
  EXPECT_EQ(label.text(), "");  // the template's words wait to be typed
  int finished = 0;
  typer.StartEffect("你好呀", [&] { ++finished; });
  std::vector<std::string> seen;
  // The bound keeps a typewriter that never calls back from hanging the test.
  for (int i = 0; i < 60 && !finished; ++i) {
    Frame();
    // Only changes are recorded, so the list does not depend on how many frames a character lasts.
    // Two characters appearing in one frame would leave out an entry and fail the comparison.
    if (seen.empty() || seen.back() != label.text()) seen.push_back(label.text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "你", "你好", "你好呀"}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(typer.isActive);
}

// Empty text never reaches the callback, so a caller that waits for it to go on has to deal with
// an empty string itself.
TEST_F(TextWidgetTest, TypewriterWithNothingToTypeNeverFinishes) {
  auto& typer = Label("bubble").gameObject().AddComponent<TypewriterEffect>();
  Frame();
  bool finished = false;
  typer.StartEffect("", [&] { finished = true; });
  RunFor(2);
  EXPECT_FALSE(finished);
}

TEST_F(TextWidgetTest, NameFieldDropsSymbolsAndMirrorsTheRest) {
  GameObject& field_object = GameObject::CreateRect("name");
  auto& field = field_object.AddComponent<engine::InputField>();
  GameObject& placeholder = GameObject::CreateRect("Placeholder", &field_object);
  engine::Text& mirror = Label("mirror");
  // Only the field and the mirror are handed to the widget. The placeholder and this object are
  // never assigned, so they must be reached through their places under those two.
  GameObject& edit = GameObject::CreateRect("edit", &mirror.gameObject());
  auto& adaptive = GameObject::Create("adaptive").AddComponent<inputWidthAdaptive>();
  adaptive.theInput = field_object;
  adaptive.theText = mirror;
  // This frame gives the widget its start, so that it is already following the field when the text
  // changes.
  Frame();

  // No frame runs between setting the text and the checks, so filtering, mirroring and switching
  // the placeholder all happen within SetText.
  field.SetText("ab!");
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(mirror.text(), "ab" + std::string(12, ' '));
  EXPECT_FALSE(placeholder.activeSelf());
  field.SetText("");
  EXPECT_TRUE(placeholder.activeSelf());

  // The edit object follows the field's focus from frame to frame: shown while the field is idle,
  // hidden once it is being edited.
  Frame();
  EXPECT_TRUE(edit.activeSelf());
  field.ActivateInputField();
  Frame();
  EXPECT_FALSE(edit.activeSelf());
}

TEST_F(TextWidgetTest, ButtonLabelTakesTheColourOfItsButtonsSprite) {
  struct Case {
    const char* sprite;
    engine::Color expected;
  };
  const engine::Color kept{0.1f, 0.2f, 0.3f, 1};
  for (Case c :
       {Case{"按钮绿", {0x34 / 255.0f, 0x6A / 255.0f, 0x36 / 255.0f, 1}},
        Case{"按钮红1", {0x68 / 255.0f, 0x35 / 255.0f, 0x3C / 255.0f, 1}}, Case{"other", kept}}) {
    GameObject& button = GameObject::CreateRect("button");
    button.AddComponent<engine::Image>().SetSprite(c.sprite);
    engine::Text& label = Label("label", &button);
    auto& paint = label.gameObject().AddComponent<ByBtnColorChangeTextColor>();
    // This is the fallback: a sprite without a colour of its own, such as "other", leaves the
    // label in textColor.
    paint.textColor = kept;
    RunFor(0.05);
    const engine::Color got = label.GetColor();
    // One step of an 8-bit channel is 1/255, about 0.0039, so this tolerance still tells
    // neighbouring colour values apart.
    EXPECT_NEAR(got.r, c.expected.r, 1e-3) << c.sprite;
    EXPECT_NEAR(got.g, c.expected.g, 1e-3) << c.sprite;
    EXPECT_NEAR(got.b, c.expected.b, 1e-3) << c.sprite;
  }
}

TEST_F(TextWidgetTest, GrowingFieldTakesTheSizeOfItsTextButNeverLessThanItsMinimum) {
  GameObject& field_object = GameObject::CreateRect("comment");
  // The field is inactive until its whole hierarchy exists, because the scaler looks up what it
  // needs itself; the assertion below confirms that it found the input field unaided.
  field_object.SetActive(false);
  auto& field = field_object.AddComponent<engine::InputField>();
  GameObject& layout = GameObject::CreateRect("Layout", &field_object);
  auto& group = layout.AddComponent<engine::VerticalLayoutGroup>();
  group.SetChildForceExpand(false, false);
  auto& minimum = layout.AddComponent<engine::LayoutElement>();
  minimum.SetMinWidth(300);
  minimum.SetMinHeight(80);
  GameObject& content = GameObject::CreateRect("content", &layout);
  content.AddComponent<engine::Text>();
  // Preferred sizes are set by hand on this element, so the expected numbers do not rest on font
  // measurements.
  auto& sized = content.AddComponent<engine::LayoutElement>();
  auto& scaler = field_object.AddComponent<InputFieldScaler>();
  field_object.SetActive(true);
  ASSERT_EQ(scaler.input.Get(), &field);

  struct Case {
    const char* typed;
    glm::vec2 content;
    glm::vec2 expected;
  };
  // 500 by 120 exceeds the 300 by 80 minimum and is taken as it is; 100 by 40 falls short both
  // ways and gives the minimum. Running the large case first also shows that the field shrinks
  // again.
  for (Case c :
       {Case{"a long comment", {500, 120}, {500, 120}}, Case{"typed", {100, 40}, {300, 80}}}) {
    sized.SetPreferredWidth(c.content.x);
    sized.SetPreferredHeight(c.content.y);
    // The content size is set before the text and no frame follows, so the new size has to be in
    // place as soon as SetText returns.
    field.SetText(c.typed);
    EXPECT_EQ(field_object.rectTransform()->rect().size(), c.expected);
  }
  EXPECT_EQ(scaler.GetInputContent(), "typed");
  scaler.CleanText();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(scaler.GetInputContent(), "");
}

}  // namespace
}  // namespace hemline::game
