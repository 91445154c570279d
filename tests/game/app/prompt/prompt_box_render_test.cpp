// The message box drawn from its template: a cream panel over a dimmed screen, red and blue faces.

#include <gtest/gtest.h>

#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/prompt/screen_render.h"

namespace hemline::game::testing {
namespace {

class PromptBoxRender : public ScreenRenderTest {};

// The middle of the buttons' row, counted from the top of the screen.
constexpr int kButtonRow = 1111;

TEST_F(PromptBoxRender, TwoButtonsAndOneButtonBoxesDrawTheirFaces) {
  Global::Begin();
  RegisterPromptComponents();
  auto* view = Make("PromptBoxView").GetComponent<PromptBoxView>();
  ASSERT_NE(view, nullptr);
  view->Init(nullptr);

  auto data = std::make_shared<PromptBoxViewData>();
  data->Content = "You have unsaved changes. Leave the dressing room anyway?";
  data->btn1Text = "Leave";
  data->btn2Text = "Keep dressing";
  data->btn2Color = popBtnColorType::blue;
  data->btn2ShowIcon = true;
  data->isShowClose = true;
  view->Open(data);
  RunFor(0.8);
  const render::Image two = Draw("prompt-box-two-buttons");
  // Dimmed around the box, cream inside, a red face on the left and a blue one on the right.
  EXPECT_LT(At(two, 60, 300).r, 120);
  EXPECT_GT(At(two, 130, 900).r, 230);
  const render::Rgba8 red = At(two, 215, kButtonRow);
  const render::Rgba8 blue = At(two, 880, kButtonRow);
  EXPECT_GT(red.r, red.b + 60);
  EXPECT_GT(blue.b, blue.r + 30);

  auto one = std::make_shared<PromptBoxViewData>(*data);
  one->Content = "The album is full.";
  one->btn1Text = "OK";
  one->btn1Color = popBtnColorType::blue;
  one->isOneBtn = true;
  one->isShowClose = false;
  view->Open(one);
  RunFor(0.8);
  const render::Image single = Draw("prompt-box-one-button");
  // The one button sits in the middle.
  const render::Rgba8 middle = At(single, 400, kButtonRow);
  EXPECT_GT(middle.b, middle.r + 30);
}

}  // namespace
}  // namespace hemline::game::testing
