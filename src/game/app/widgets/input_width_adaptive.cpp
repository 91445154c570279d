/*
 * Filters each change of the field, shows the padded result in the mirror label and writes the
 * filtered text back when it differs from what was typed. Apart from that, each frame switches the
 * label's pencil by whether any field has the focus.
 */
#include "game/app/widgets/input_width_adaptive.h"

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/app/widgets/text_chars.h"

namespace hemline::game {

std::string inputWidthAdaptive::MirrorText(const std::string& cleaned) {
  const std::size_t length = CharCount(cleaned);
  if (length > kLongestPadded) return cleaned;
  // Short names get room to grow: the shorter the name, the wider the label.
  return PadRightChars(cleaned, kMirrorWidth > length ? kMirrorWidth - length : 0);
}

void inputWidthAdaptive::OnStart() {
  if (!theInput) return;
  if (auto* field = theInput->GetComponent<engine::InputField>()) {
    field->onValueChanged.Add(id(), [this](const std::string& value) { Changed(value); });
  }
}

void inputWidthAdaptive::Changed(const std::string& value) {
  const std::string cleaned = KeepWordCharsAndSpaces(value);
  if (theInput) {
    if (engine::GameObject* placeholder = theInput->Find("Placeholder")) {
      placeholder->SetActive(value.empty());
    }
  }
  if (theText) theText->SetText(MirrorText(cleaned));
  // Text that is already clean is not written again, so a change raised by the write-back stops
  // here instead of going round for ever.
  if (cleaned == value || !theInput) return;
  if (auto* field = theInput->GetComponent<engine::InputField>()) field->SetText(cleaned);
}

void inputWidthAdaptive::OnUpdate() {
  if (!theText) return;
  if (engine::GameObject* edit = theText->gameObject().Find("edit")) {
    edit->SetActive(engine::InputField::Focused() == nullptr);
  }
}

}  // namespace hemline::game
