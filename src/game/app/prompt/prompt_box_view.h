#pragma once
// The game's one message box: a message with one or two red or blue buttons, optional icons and an
// optional close button, popping open and shut. Pressing a button hands its label to the caller's
// callback while the box is still open, then closes the box; the close button only closes it.
//
//   auto data = std::make_shared<PromptBoxViewData>();
//   data->Content = texts.Get_Text(kSaveQuestionId);
//   data->btn1Text = texts.Get_Text(kConfirmId);
//   data->Callback = [](const std::string& pressed) { ... };
//   ViewManager::Instance()->OpenView<PromptBoxView>(data);

#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/prompt/prompt_box_view_data.h"
#include "game/app/view/view_base.h"
#include "game/app/widgets/anim_tool.h"

namespace hemline::game {

class PromptBoxView : public ViewBase {
 public:
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  // Shows the box for `data`. Given no box data (the view manager re-opening it), it asks its last
  // question again, or closes when it never had one.
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Text> txtContent;
  engine::Handle<engine::Button> btn1;
  engine::Handle<engine::Button> btn2;
  engine::Handle<engine::Button> btnClose;
  // On the box's panel: its pop open and shut.
  engine::Handle<AnimTool> animTool;

  const std::shared_ptr<PromptBoxViewData>& data() const { return _data; }

 private:
  void Fill();
  void OnButton(bool first);
  void OnClose();

  std::shared_ptr<PromptBoxViewData> _data;
  bool closing_ = false;

 public:
  BOOST_DESCRIBE_CLASS(PromptBoxView, (ViewBase), (bg, txtContent, btn1, btn2, btnClose, animTool),
                       (), ())
};

// Lets templates name PromptBoxView.
void RegisterPromptComponents();

}  // namespace hemline::game
