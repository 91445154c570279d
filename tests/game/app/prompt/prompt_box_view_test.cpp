/*
 * Checks the message box on its own: a tree built by hand takes the place of its template, data is
 * opened on it, and the texts, active flags and state are read back. The data that Ask makes
 * records the pressed label in answers, so a test clicks a button, lets time run and then looks at
 * what was handed back. An answer arrives only after the box has shrunk away, so RunFor must stand
 * between a click and the checks on it.
 */
#include "game/app/prompt/prompt_box_view.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "game/app/global.h"

namespace hemline::game {
namespace {

using engine::GameObject;

// The box's tree as its template lays it out, without the looks.
class PromptBoxTest : public engine::testing::EngineTest {
 protected:
  // The view's fields are filled in by hand because no template is loaded here, and Init is called
  // only once the last of them is set. The background image and the AnimTool sit on one and the
  // same panel object.
  PromptBoxTest() {
    Global::Begin();
    GameObject& root = GameObject::CreateRect("PromptBoxView");
    view = &root.AddComponent<PromptBoxView>();
    GameObject& panel = GameObject::CreateRect("bg", &root);
    view->bg = panel.AddComponent<engine::Image>();
    view->animTool = panel.AddComponent<AnimTool>();
    view->txtContent = GameObject::CreateRect("txtContent", &panel).AddComponent<engine::Text>();
    view->btn1 = MakeButton("btn1", panel);
    view->btn2 = MakeButton("btn2", panel);
    view->btnClose = GameObject::CreateRect("btnClose", &panel).AddComponent<engine::Button>();
    view->Init(nullptr);
  }

  // Shown and Label look these children up by name, so the names given here and the ones asked for
  // there must agree.
  static engine::Button& MakeButton(const char* name, GameObject& parent) {
    GameObject& button = GameObject::CreateRect(name, &parent);
    for (const char* child : {"red", "blue", "icon"}) {
      GameObject::CreateRect(child, &button).AddComponent<engine::Image>();
    }
    GameObject::CreateRect("text", &button).AddComponent<engine::Text>();
    return button.AddComponent<engine::Button>();
  }

  static bool Shown(engine::Button& button, const char* child) {
    return button.gameObject().Find(child)->activeSelf();
  }
  static engine::Text& Label(engine::Button& button) {
    return *button.gameObject().Find("text")->GetComponent<engine::Text>();
  }

  // Each call makes a fresh data object, so a test can change one question without touching an
  // earlier one.
  std::shared_ptr<PromptBoxViewData> Ask() {
    auto data = std::make_shared<PromptBoxViewData>();
    data->Content = "Leave without saving?";
    data->btn1Text = "Leave";
    data->btn2Text = "Stay";
    data->btn2Color = popBtnColorType::blue;
    data->Callback = [this](const std::string& pressed) {
      answers.push_back(pressed);
      // The state is read at the moment of the answer, which lets a test tell whether the answer
      // comes before or after the box counts as closed.
      open_when_answered = view->GetStatu() == ViewStatu::开启;
    };
    return data;
  }

  PromptBoxView* view = nullptr;
  std::vector<std::string> answers;
  bool open_when_answered = false;
};

TEST_F(PromptBoxTest, FillsTextLabelsFacesIconsAndButtonsFromItsData) {
  struct Case {
    popBtnColorType color1, color2;
    bool icon1, icon2, one, close;
  };
  const engine::Color white{1, 1, 1, 1};
  // The label colour that goes with the blue face: the bytes 128, 84 and 18 become about 0.50,
  // 0.33 and 0.07 on the engine's scale from 0 to 1.
  const engine::Color brown{0x80 / 255.0f, 0x54 / 255.0f, 0x12 / 255.0f, 1};
  // The second case turns round every colour and flag of the first. Both are opened on the same
  // view without closing it between, so a setting left over from the first pass would fail the
  // second.
  for (const Case& c :
       {Case{popBtnColorType::red, popBtnColorType::blue, true, false, false, true},
        Case{popBtnColorType::blue, popBtnColorType::red, false, true, true, false}}) {
    auto data = Ask();
    data->btn1Color = c.color1;
    data->btn2Color = c.color2;
    data->btn1ShowIcon = c.icon1;
    data->btn2ShowIcon = c.icon2;
    data->isOneBtn = c.one;
    data->isShowClose = c.close;
    view->Open(data);

    EXPECT_EQ(view->txtContent->text(), "Leave without saving?");
    EXPECT_EQ(Label(*view->btn1).text(), "Leave");
    EXPECT_EQ(Label(*view->btn2).text(), "Stay");
    EXPECT_EQ(Shown(*view->btn1, "red"), c.color1 == popBtnColorType::red);
    EXPECT_EQ(Shown(*view->btn1, "blue"), c.color1 == popBtnColorType::blue);
    EXPECT_EQ(Label(*view->btn1).GetColor(), c.color1 == popBtnColorType::red ? white : brown);
    EXPECT_EQ(Label(*view->btn2).GetColor(), c.color2 == popBtnColorType::red ? white : brown);
    EXPECT_EQ(Shown(*view->btn1, "icon"), c.icon1);
    EXPECT_EQ(Shown(*view->btn2, "icon"), c.icon2);
    EXPECT_TRUE(view->btn1->gameObject().activeSelf());
    EXPECT_EQ(view->btn2->gameObject().activeSelf(), !c.one);  // hidden even with a label
    EXPECT_EQ(view->btnClose->gameObject().activeSelf(), c.close);
  }
}

TEST_F(PromptBoxTest, AButtonHandsBackItsLabelWhileOpenThenTheBoxCloses) {
  view->Open(Ask());
  view->btn2->Click();
  view->btn2->Click();           // a second tap while it shuts changes nothing
  EXPECT_TRUE(answers.empty());  // the box shrinks away first
  RunFor(0.5);
  EXPECT_EQ(answers, std::vector<std::string>{"Stay"});
  EXPECT_TRUE(open_when_answered);
  EXPECT_EQ(view->GetStatu(), ViewStatu::关闭);

  view->Open(Ask());
  view->btn1->Click();
  RunFor(0.5);
  // The list still holds the entry from the first round, so exactly one label was added by this
  // one.
  EXPECT_EQ(answers, (std::vector<std::string>{"Stay", "Leave"}));
}

TEST_F(PromptBoxTest, TheCloseButtonClosesWithoutAnswering) {
  auto data = Ask();
  data->isShowClose = true;
  view->Open(data);
  view->btnClose->Click();
  RunFor(0.5);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(view->GetStatu(), ViewStatu::关闭);
}

TEST_F(PromptBoxTest, AQuestionAskedFromTheCallbackStaysOpen) {
  auto first = Ask();
  // The callback opens the very view that is answering. As it runs while the box still counts as
  // open, the closing that would follow must not shut the question just put up.
  first->Callback = [this](const std::string&) {
    auto next = Ask();
    next->Content = "Album full";
    view->Open(next);
  };
  view->Open(first);
  view->btn1->Click();
  RunFor(0.5);
  EXPECT_EQ(view->GetStatu(), ViewStatu::开启);
  EXPECT_EQ(view->txtContent->text(), "Album full");
  view->btn1->Click();
  RunFor(0.5);
  // The first question's own callback records nothing, so this single entry shows that the second
  // click reached the second question's callback.
  EXPECT_EQ(answers, std::vector<std::string>{"Leave"});
}

TEST_F(PromptBoxTest, TheGuideIsHandedTheBackgroundAndBothButtonsOnEveryOpen) {
  auto data = Ask();
  std::vector<const engine::Transform*> pointed;
  data->AddGuideCallback = [&](engine::Transform& bg, engine::Transform& b1,
                               engine::Transform& b2) {
    pointed = {&bg, &b1, &b2};
  };
  view->Open(data);
  // Addresses are compared, so both the identity of the three transforms and their order are
  // checked.
  EXPECT_EQ(pointed,
            (std::vector<const engine::Transform*>{&view->bg->transform(), &view->btn1->transform(),
                                                   &view->btn2->transform()}));
  // Emptied first, so the three entries below can only come from the second Open, which is given
  // the same data while the box is still showing.
  pointed.clear();
  view->Open(data);
  EXPECT_EQ(pointed.size(), 3u);
}

TEST_F(PromptBoxTest, ReopenedWithoutDataItAsksAgainOrClosesWhenItNeverAsked) {
  view->Open(nullptr);
  EXPECT_EQ(view->GetStatu(), ViewStatu::关闭);

  view->Open(Ask());
  // Null data after a real question keeps the earlier content, while the null Open above had
  // nothing to fall back on and left the box closed.
  view->Open(nullptr);
  EXPECT_EQ(view->GetStatu(), ViewStatu::开启);
  EXPECT_EQ(view->txtContent->text(), "Leave without saving?");
}

}  // namespace
}  // namespace hemline::game
