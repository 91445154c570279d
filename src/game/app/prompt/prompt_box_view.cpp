/*
 * Runs one question from opening to answer. Open stores the data, fills the widgets from it and
 * starts the pop; a press then sets closing_, plays the shrink, and only afterwards tells the
 * caller and closes. closing_ stays set until the next Open, so one showing takes one press.
 * Widgets the template lacks are skipped.
 */
#include "game/app/prompt/prompt_box_view.h"

#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/app/widgets/button_extension.h"

namespace hemline::game {
namespace {

constexpr engine::Color kLabelOnRed{1, 1, 1, 1};                                       // #FFFFFF
constexpr engine::Color kLabelOnBlue{0x80 / 255.0f, 0x54 / 255.0f, 0x12 / 255.0f, 1};  // #805412
// The label fills the face, or the part of it right of the icon when the icon shows.
constexpr glm::vec2 kLabelInset{-60, -30};
constexpr glm::vec2 kLabelOffset{0, 4};
constexpr glm::vec2 kLabelInsetBesideIcon{-124, -30};
constexpr glm::vec2 kLabelOffsetBesideIcon{22, 4};

// A button without a child of this name is left as it is.
void ShowChild(engine::Button& button, const char* name, bool shown) {
  if (engine::GameObject* child = button.gameObject().Find(name)) child->SetActive(shown);
}

// Both faces are children of the button and exactly one is switched on; a colour other than red
// counts as blue.
void FillButton(engine::Button& button, const std::string& label, popBtnColorType color,
                bool show_icon) {
  const bool red = color == popBtnColorType::red;
  if (engine::GameObject* text = button.gameObject().Find("text")) {
    if (auto* label_text = text->GetComponent<engine::Text>()) {
      label_text->SetText(label);
      label_text->SetColor(red ? kLabelOnRed : kLabelOnBlue);
    }
    if (engine::RectTransform* place = text->rectTransform()) {
      place->SetSizeDelta(show_icon ? kLabelInsetBesideIcon : kLabelInset);
      place->SetAnchoredPosition(show_icon ? kLabelOffsetBesideIcon : kLabelOffset);
    }
  }
  ShowChild(button, "red", red);
  ShowChild(button, "blue", !red);
  ShowChild(button, "icon", show_icon);
}

}  // namespace

void RegisterPromptComponents() {
  engine::ComponentRegistry::Register<PromptBoxView>();
  engine::ComponentRegistry::Register<AnimTool>();
}

void PromptBoxView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }

void PromptBoxView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btn1) ButtonExtension::AddListener(*btn1, [this] { OnButton(true); });
  if (btn2) ButtonExtension::AddListener(*btn2, [this] { OnButton(false); });
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { OnClose(); });
}

void PromptBoxView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // The cast gives null for missing data and for another view's data alike; the last question is
  // replaced only when it succeeds.
  if (auto box = std::dynamic_pointer_cast<PromptBoxViewData>(data)) _data = std::move(box);
  if (!_data) {
    Close();
    return;
  }
  closing_ = false;
  Fill();
  if (animTool) {
    animTool->Kill_Anim();  // a box re-opened while it shuts stays open
    animTool->Play_Open();
  }
  // Comes after Fill, so the buttons already have their labels and visibility. btn2 is passed even
  // when isOneBtn hides it.
  if (_data->AddGuideCallback && bg && btn1 && btn2) {
    _data->AddGuideCallback(bg->transform(), btn1->transform(), btn2->transform());
  }
}

void PromptBoxView::Close() { ViewBase::Close(); }

void PromptBoxView::Fill() {
  if (txtContent) txtContent->SetText(_data->Content);
  if (btnClose) btnClose->gameObject().SetActive(_data->isShowClose);
  if (btn1) {
    FillButton(*btn1, _data->btn1Text, _data->btn1Color, _data->btn1ShowIcon);
    btn1->gameObject().SetActive(true);
  }
  if (btn2) {
    FillButton(*btn2, _data->btn2Text, _data->btn2Color, _data->btn2ShowIcon);
    btn2->gameObject().SetActive(!_data->isOneBtn);
  }
}

void PromptBoxView::OnButton(bool first) {
  if (closing_ || !_data) return;
  closing_ = true;
  // Keeps the question alive through the shrink and the callback, even if _data is replaced
  // meanwhile. The comparison below is by identity, so a callback that asks again needs a new data
  // object.
  const std::shared_ptr<PromptBoxViewData> asked = _data;
  auto answer = [this, asked, first] {
    if (asked->Callback) asked->Callback(first ? asked->btn1Text : asked->btn2Text);
    // A callback may ask a new question with this same box; that one stays open.
    if (_data == asked) Close();
  };
  if (animTool) {
    animTool->Play_Close(std::move(answer));
  } else {
    // Without an animation the callback runs inside the press itself.
    answer();
  }
}

// Shares closing_ with OnButton, so whichever press comes first wins: closing during an answer's
// shrink does not cancel that answer.
void PromptBoxView::OnClose() {
  if (closing_) return;
  closing_ = true;
  if (animTool) {
    animTool->Play_Close([this] { Close(); });
  } else {
    Close();
  }
}

}  // namespace hemline::game
