/*
 * Splits window events between two receivers: pointer and scroll events go to the input
 * dispatcher, while text, composition, paste and key events go to whatever field holds the focus
 * at that moment. The focus is looked up afresh for each event, so an event that moves it changes
 * where the next one lands. A separate step follows the same focus and switches the window's text
 * input on and off.
 */
#include "host/input_routing.h"

#include <limits>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/input_field.h"

namespace hemline::host {

namespace {

using platform::desktop::KeyEvent;

void PressKey(KeyEvent::Key key, engine::InputField& field) {
  switch (key) {
    case KeyEvent::Key::kBackspace:
      field.Backspace();
      break;
    case KeyEvent::Key::kDelete:
      field.DeleteForward();
      break;
    case KeyEvent::Key::kLeft:
      field.MoveCaret(-1);
      break;
    case KeyEvent::Key::kRight:
      field.MoveCaret(1);
      break;
    case KeyEvent::Key::kHome:
      field.SetCaretPosition(0);
      break;
    case KeyEvent::Key::kEnd:
      // The largest size_t stands for "past any text" and relies on the field to clamp it.
      field.SetCaretPosition(std::numeric_limits<std::size_t>::max());  // kept to the end
      break;
    case KeyEvent::Key::kEnter:
      field.Return();
      break;
    case KeyEvent::Key::kBack:
      // Leaving the field, as the phone's back key closes its keyboard.
      field.DeactivateInputField();
      break;
  }
}

struct Router {
  engine::InputDispatcher& input;

  void operator()(const platform::desktop::PointerEvent& pointer) const {
    using Kind = platform::desktop::PointerEvent::Kind;
    switch (pointer.kind) {
      case Kind::kDown:
        input.PointerDown(kMouseFinger, pointer.position);
        break;
      case Kind::kMove:
        input.PointerMove(kMouseFinger, pointer.position);
        break;
      case Kind::kUp:
        input.PointerUp(kMouseFinger, pointer.position);
        break;
    }
  }
  void operator()(const platform::desktop::ScrollEvent& scroll) const {
    input.Scroll(scroll.position, scroll.delta);
  }
  void operator()(const platform::desktop::TextInputEvent& typed) const {
    if (engine::InputField* field = engine::InputField::Focused()) field->Insert(typed.text);
  }
  void operator()(const platform::desktop::TextEditingEvent& editing) const {
    if (engine::InputField* field = engine::InputField::Focused())
      field->SetComposition(editing.text);
  }
  void operator()(const platform::desktop::PasteEvent& paste) const {
    if (engine::InputField* field = engine::InputField::Focused()) field->Paste(paste.text);
  }
  void operator()(const KeyEvent& key) const {
    if (engine::InputField* field = engine::InputField::Focused()) PressKey(key.key, *field);
  }
  // Does nothing, but std::visit needs a callable overload for this alternative too.
  void operator()(const platform::desktop::WindowEvent&) const {}
};

}  // namespace

void DeliverInput(const platform::desktop::InputEvent& event, engine::InputDispatcher& input) {
  std::visit(Router{input}, event);
}

void TextInputFollower::Follow(platform::desktop::Window& window) {
  engine::InputField* field = engine::InputField::Focused();
  // Acts only on a change: active_ holds what the previous call saw, so a field that keeps the
  // focus does not start text input again every frame.
  if (field && !active_) {
    glm::vec2 min{0, 0}, max{0, 0};
    if (const engine::RectTransform* rect = field->rectTransform()) {
      const auto corners = rect->GetWorldCorners();
      // Both bounds start from a real corner, since starting from zero would stretch the box to
      // the origin. Corners (100,200), (300,200), (300,240) and (100,240) give min (100,200) and
      // max (300,240). A field without a rect keeps the empty box at zero.
      min = max = corners[0];
      for (const auto& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
      }
    }
    window.StartTextInput(min, max);
  } else if (!field && active_) {
    window.StopTextInput();
  }
  active_ = field != nullptr;
}

}  // namespace hemline::host
