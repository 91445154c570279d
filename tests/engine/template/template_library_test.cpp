/*
 * Checks the path from template XML to live objects: loading, error messages, references between
 * objects, styles, texts and animator states. Tests either instantiate DemoView from the data
 * folder or load a short XML text and inspect the object it returns. Lookups of texts and sprites
 * go through UiServices, one shared set of pointers that the fixture resets and fills before each
 * test.
 */
#include "engine/template/template_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/engine_fixture.h"
#include "engine/render/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/template/demo_bindings.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_services.h"

namespace hemline::engine {

namespace {

const std::filesystem::path kData =
    std::filesystem::path(HEMLINE_SOURCE_DIR) / "tests/engine/template/data";

// Knows two ids and answers nothing for others, which is what makes an unknown text_id a load
// error in the tests below.
class Texts : public TextResolver {
 public:
  std::optional<std::string> Find(std::string_view id) const override {
    if (id == "title") return french ? "Ourlet" : "Hemline";
    if (id == "start") return "Start";
    return std::nullopt;
  }
  // Changes the answer for "title" only. Texts already shown are told of a change through
  // UiServices::LanguageChanged.
  bool french = false;
};

class TemplateTest : public testing::EngineTest {
 protected:
  TemplateTest() : library_(TemplateLibrary::FromFolder(kData)) {
    // The services outlive a single test, so pointers left by an earlier one are cleared first.
    // The sprite library then stays unset unless a test supplies one.
    UiServices::Get() = {};
    UiServices::Get().texts = &texts_;
    ComponentRegistry::Register<DemoBindings>();
  }
  // The message of the error that loading this text gives.
  std::string ErrorOf(const std::string& xml) {
    // The template is always called "Broken", which lets a case include itself by that name. A
    // text that loads gives "(loaded)", which matches no expected message, and an exception of
    // another type passes through and fails the test.
    try {
      library_.LoadText("Broken", xml, "Broken.xml");
    } catch (const TemplateError& error) {
      return error.what();
    }
    return "(loaded)";
  }

  Texts texts_;
  TemplateLibrary library_;
};

TEST_F(TemplateTest, MistakesAreErrorsNamingFileAndLine) {
  struct Case {
    const char* xml;
    const char* message;
  };
  const Case cases[] = {
      {"<template>\n<object name='a'>\n<Imagee/>\n</object></template>",
       "Broken.xml:3: no component 'Imagee'"},
      {"<template>\n<object name='a'>\n\n<Image colour='#fff'/>\n</object></template>",
       "Broken.xml:4: no field 'colour' on Image"},
      {"<template><object name='a'>\n<Image type='kStretched'/></object></template>",
       "Broken.xml:2: cannot read 'kStretched' as field 'type_'"},
      {"<template>\n<object name='a' style='Panell'/></template>",
       "Broken.xml:2: no style 'Panell'"},
      {"<template>\n<include template='NoSuch'/><object name='a'/></template>",
       "Broken.xml:2: no template 'NoSuch'"},
      {"<template><object name='a'>\n<instance template='Gone'/></object></template>",
       "Broken.xml:2: no template 'Gone'"},
      {"<template><object name='a'>\n<DemoBindings m_StartBtn='@nowhere'/></object></template>",
       "Broken.xml:2: no object 'nowhere' for field 'm_StartBtn'"},
      {"<template><object name='a'><object name='b'/>\n<DemoBindings "
       "m_Title='@b'/></object></template>",
       "Broken.xml:2: 'b' has no Text for field 'm_Title'"},
      {"<template><object name='a'>\n\n<Text text_id='10037'/></object></template>",
       "Broken.xml:3: no text id '10037'"},
      {"<template><object name='a'>\n<Image/>\n</objec></template>",
       "Broken.xml:3: not well-formed"},
      {"<template><object name='a'><instance template='Broken'/></object></template>",
       "Broken.xml:1: template 'Broken' includes itself"},
  };
  for (const Case& c : cases) {
    // Searches for the message within the error, so the error may say more than the case lists.
    EXPECT_NE(ErrorOf(c.xml).find(c.message), std::string::npos)
        << "expected \"" << c.message << "\", got \"" << ErrorOf(c.xml) << "\"";
  }
}

TEST_F(TemplateTest, ABadSpriteAddressIsAnErrorToo) {
  // Checked against the sprite library when there is one.
  render::AssetIndex index;
  // One entry is enough: "ui_panel" is then a known name and "ui_panell" is not.
  index.Merge(R"({"sprites": {"ui_panel": {"file": "", "size": [4, 4]}}})", "test");
  render::TextureStore textures;
  render::SpriteLibrary sprites(index, textures);
  UiServices::Get().sprites = &sprites;
  EXPECT_EQ(ErrorOf("<template><object name='a'><Image sprite='ui_panel'/></object></template>"),
            "(loaded)");
  EXPECT_EQ(ErrorOf("<template><object name='a'>\n<Image sprite='ui_panell'/></object></template>"),
            "Broken.xml:2: no sprite 'ui_panell'");
}

TEST_F(TemplateTest, CopiesAreNamedCloneAndTheirReferencesPointIntoThemselves) {
  GameObject& first = library_.Instantiate("DemoView");
  GameObject& second = library_.Instantiate("DemoView");
  EXPECT_EQ(first.name(), "DemoView(Clone)");
  const auto* bindings = first.GetComponent<DemoBindings>();
  ASSERT_NE(bindings, nullptr);
  // Compares addresses, not names: both copies hold a "card/start", and the handle must lead to
  // the one under its own root.
  EXPECT_EQ(&bindings->m_StartBtn->gameObject(), first.Find("card/start"));
  EXPECT_EQ(&bindings->m_Title->gameObject(), first.Find("card/title"));
  EXPECT_EQ(bindings->m_Title->text(), "Hemline");
  ASSERT_EQ(bindings->m_Tabs.size(), 2u);
  // Each copy's toggles belong to that copy's group, including those of an included template.
  Toggle& hot = *second.GetComponent<DemoBindings>()->m_Tabs[1];
  EXPECT_EQ(&hot.gameObject(), second.Find("card/tabs/tab_hot"));
  EXPECT_EQ(&hot.group()->gameObject(), second.Find("card/tabs"));
  EXPECT_TRUE(bindings->m_Tabs[0]->isOn());
  // Toggles of a group exclude each other, so turning on the second tab turns off the first in
  // this copy. Had the copies shared a group, the first copy's tab would have gone off too.
  hot.SetIsOn(true);
  EXPECT_FALSE(second.GetComponent<DemoBindings>()->m_Tabs[0]->isOn());
  EXPECT_TRUE(bindings->m_Tabs[0]->isOn());  // the other copy is untouched
}

TEST_F(TemplateTest, ReferencesReachObjectsWhoseNamesHoldSpaces) {
  // The references stand ahead of the objects they name, so they can be resolved only after those
  // objects are made. Paths start at the object that holds the component. In the list, blanks
  // around the comma are dropped while the one inside "Scroll View" is kept.
  const GameObject& made = library_.LoadText("Spaced", R"(<template>
    <object name="root">
      <DemoBindings m_StartBtn="@Scroll View/start" m_Tabs="@Scroll View/a , @Scroll View/b"/>
      <object name="Scroll View">
        <object name="start"><Button/></object>
        <object name="a"><Toggle/></object>
        <object name="b"><Toggle/></object>
      </object>
    </object></template>)",
                                             "Spaced.xml");
  const auto* bindings = made.GetComponent<DemoBindings>();
  ASSERT_NE(bindings, nullptr);
  EXPECT_EQ(&bindings->m_StartBtn->gameObject(), made.Find("Scroll View/start"));
  ASSERT_EQ(bindings->m_Tabs.size(), 2u);
  EXPECT_EQ(&bindings->m_Tabs[1]->gameObject(), made.Find("Scroll View/b"));
}

TEST_F(TemplateTest, StylesGiveLookAndChildrenThatAnObjectFillsIn) {
  GameObject& view = library_.Instantiate("DemoView");
  GameObject* start = view.Find("card/start");
  // Stops here if the path is wrong, since the lines below use the pointer.
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetComponent<Image>()->spriteName(), "ui_btn_mint");
  EXPECT_NE(start->GetComponent<Button>(), nullptr);
  ASSERT_EQ(start->childCount(), 1u);  // the style's label, filled in rather than doubled
  const Text* label = start->GetChild(0).GetComponent<Text>();
  EXPECT_EQ(label->text(), "Start");
  EXPECT_EQ(label->fontSize(), 44);
  EXPECT_FALSE(label->raycastTarget());
  // The meter's placement and fill came through as written.
  const Image* meter = view.Find("card/window/meter")->GetComponent<Image>();
  EXPECT_EQ(meter->type(), ImageType::kFilled);
  EXPECT_FLOAT_EQ(meter->fillAmount(), 0.5f);
}

TEST_F(TemplateTest, TextsShownByIdFollowTheLanguage) {
  GameObject& view = library_.Instantiate("DemoView");
  // Refers to the live component, so the check after the switch proves that the shown text changed
  // in place, without a new copy.
  const Text& title = *view.GetComponent<DemoBindings>()->m_Title;
  EXPECT_EQ(title.text(), "Hemline");
  texts_.french = true;
  // Must come after the flag is set: the texts are to be looked up again with the new answer.
  UiServices::LanguageChanged();
  EXPECT_EQ(title.text(), "Ourlet");
}

TEST_F(TemplateTest, AnimatorStatesAreReadFromTheTemplate) {
  const GameObject& made = library_.LoadText("Pulse", R"(<template>
  <object name="Pulse">
    <Animator default_state="beat">
      <state name="beat" length="0.5" loop="true">
        <curve path="" property="kLocalScale">
          <key time="0" value="1,1,1"/>
          <key time="0.25" value="1.2,1.2,1"/>
        </curve>
      </state>
    </Animator>
  </object>
</template>)",
                                             "Pulse.xml");
  const Animator* animator = made.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(animator->states.size(), 1u);
  EXPECT_TRUE(animator->states[0].clip.loop);
  // The size is asserted before the second key is read by index.
  ASSERT_EQ(animator->states[0].clip.curves[0].keys.size(), 2u);
  EXPECT_FLOAT_EQ(animator->states[0].clip.curves[0].keys[1].value.x, 1.2f);
  // The length comes from the state's own attribute, not from its last key, which lies at 0.25.
  EXPECT_FLOAT_EQ(animator->GetClipLength("beat"), 0.5f);
}

TEST_F(TemplateTest, FolderNamesCannotReachOutsideTheFolder) {
  // The path leads out of the data folder and straight back to a template that exists, so the
  // refusal must come from the form of the name, not from a file that cannot be found.
  EXPECT_THROW(library_.Load("../data/DemoView"), TemplateError);
}

}  // namespace
}  // namespace hemline::engine
