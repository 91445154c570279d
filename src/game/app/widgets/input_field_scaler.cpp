/*
 * Copies each change of the field into a text under "Layout", has that layout measured at once and
 * sizes the field from the result. The parts are looked up once on creation, and one that is
 * absent just drops its share of the work.
 */
#include "game/app/widgets/input_field_scaler.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"

namespace hemline::game {

void InputFieldScaler::OnCreate() {
  if (auto* field = GetComponent<engine::InputField>()) input = *field;
  if (engine::GameObject* holder = gameObject().Find("Layout")) {
    if (auto* group = holder->GetComponent<engine::VerticalLayoutGroup>()) layout = *group;
    if (auto* text = holder->GetComponentInChildren<engine::Text>(true)) layoutContent = *text;
    if (auto* element = holder->GetComponent<engine::LayoutElement>()) layoutElement = *element;
  }
  if (input) {
    input->onValueChanged.Add(id(), [this](const std::string& value) { Changed(value); });
  }
}

void InputFieldScaler::Changed(const std::string& value) {
  // Set without notifying, because a notification from here would call Changed again.
  if (input) input->SetTextWithoutNotify(value);
  if (layoutContent) layoutContent->SetText(value);
  if (!layout || !rectTransform()) return;
  engine::RectTransform& holder = *layout->rectTransform();
  // The rebuild must come before the preferred sizes are read, or they would still be those of the
  // previous text.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
  const float min_width = layoutElement ? layoutElement->MinSize(0) : 0;
  const float min_height = layoutElement ? layoutElement->MinSize(1) : 0;
  // With a minimum width of 100, a preferred width of 140 gives 140 and one of 60 gives 100.
  rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::kHorizontal,
                                             std::max(min_width, layout->PreferredSize(0)));
  rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::kVertical,
                                             std::max(min_height, layout->PreferredSize(1)));
}

std::string InputFieldScaler::GetInputContent() const {
  return layoutContent ? layoutContent->text() : std::string();
}

void InputFieldScaler::CleanText() {
  // The silent set does not reach Changed, so the layout's copy, which GetInputContent reads, has
  // to be cleared here as well.
  if (input) input->SetTextWithoutNotify("");
  if (layoutContent) layoutContent->SetText("");
}

}  // namespace hemline::game
