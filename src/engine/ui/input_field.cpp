/*
 * Keeps a field's value as UTF-8 and its caret and anchor as character positions, and mirrors them
 * in a text component and two marker images. Typing, pasting and deleting go through Replace,
 * while whole values go through SetTextWithoutNotify; both end in Show, which refreshes the text,
 * the placeholder and the markers. One focus id is shared by all fields, so at most one is being
 * edited. While focused, OnUpdate watches for a touch outside and drives the blink through
 * PlaceCaret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_layout.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hemline::engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 3;

// Held as an id, not a pointer, so a field that is destroyed while focused leaves nothing
// dangling; an empty id means no focus.
ObjectId g_focused;

// Turns a character position into an index into the UTF-8 bytes: in "aéb", position 2 is byte 3,
// since é takes two bytes.
std::size_t ByteOffset(std::string_view text, std::size_t characters) {
  return text::FirstCharacters(text, characters).size();
}

// Dropping '\r' first makes "\r\n" one space instead of two.
std::string JoinLines(std::string_view text) {
  std::string joined;
  for (char c : text) {
    if (c == '\r') continue;
    joined += c == '\n' ? ' ' : c;
  }
  return joined;
}

}  // namespace

// The cast holds because ActivateInputField is the only place that stores an id here, and it
// stores a field's.
InputField* InputField::Focused() { return static_cast<InputField*>(Object::Find(g_focused)); }

bool InputField::isFocused() const { return g_focused == id(); }

std::size_t InputField::length() const { return text::CountCharacters(text_); }

// Compares the stored results, not the argument: with a limit of 3 and "abc" stored, setting
// "abcd" is cut back to "abc" and reports nothing.
void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Copied before text_ changes, since the argument may be a view of text_ itself, as it is from
  // SetCharacterLimit.
  std::string value(multi_line_ ? std::string(text) : JoinLines(text));
  if (character_limit_ > 0 &&
      text::CountCharacters(value) > static_cast<std::size_t>(character_limit_)) {
    value = text::FirstCharacters(value, static_cast<std::size_t>(character_limit_));
  }
  text_ = std::move(value);
  // Must follow the assignment, as length() counts text_. A caret at 8 lands at 4 when the new
  // value has four characters.
  caret_ = std::min(caret_, length());
  anchor_ = std::min(anchor_, length());
  Show();
}

// A negative limit becomes 0, no limit. Setting the present text again applies the cut, and
// reports a change only if something was cut off.
void InputField::SetCharacterLimit(int limit) {
  character_limit_ = std::max(0, limit);
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  text_component_ = Handle<Text>(text);
  Show();
}

void InputField::ActivateInputField() {
  if (isFocused() || !IsInteractable()) return;
  // The other field must end its edit before the id is overwritten; afterwards it would no longer
  // count as focused and would return early, without onEndEdit.
  if (InputField* other = Focused()) other->DeactivateInputField();
  g_focused = id();
  caret_ = anchor_ = length();
  blink_ = 0;
  Show();
}

// Unfinished input-method text is dropped, not committed. The focus is cleared before onEndEdit
// runs, so a handler that calls this again returns at the first line.
void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  g_focused = {};
  composition_.clear();
  anchor_ = caret_;
  Show();
  onEndEdit(text_);
}

void InputField::SetCaretPosition(std::size_t position, bool extend_selection) {
  caret_ = std::min(position, length());
  if (!extend_selection) anchor_ = caret_;
  blink_ = 0;
  Show();
}

void InputField::MoveCaret(int characters, bool extend_selection) {
  // Signed arithmetic keeps a step left of position 0 from wrapping round to a huge unsigned
  // value; SetCaretPosition clamps the upper end.
  const long long moved = static_cast<long long>(caret_) + characters;
  if (!extend_selection && caret_ != anchor_) {
    // An arrow collapses a selection to its side.
    const std::size_t side = characters < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
    SetCaretPosition(side);
    return;
  }
  SetCaretPosition(static_cast<std::size_t>(std::max(0LL, moved)), extend_selection);
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = length();
  Show();
}

// Expects from <= to <= length(), in characters; callers pass the lower of caret and anchor first.
// An empty string deletes the range.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view utf8) {
  const std::size_t start = ByteOffset(text_, from);
  const std::size_t end = ByteOffset(text_, to);
  std::string inserted = text::Normalise(utf8);
  // The replaced characters free their room: with a limit of 10, a length of 9 and 3 selected, 6
  // are kept and 4 may come in. A kept part at or over the limit gives 0, not an unsigned wrap.
  if (character_limit_ > 0) {
    const std::size_t kept = length() - (to - from);
    const std::size_t room = static_cast<std::size_t>(character_limit_) > kept
                                 ? static_cast<std::size_t>(character_limit_) - kept
                                 : 0;
    inserted = text::FirstCharacters(inserted, room);
  }
  text_.replace(start, end - start, inserted);
  caret_ = anchor_ = from + text::CountCharacters(inserted);
  blink_ = 0;
  Changed(true);
}

// Shows first, so handlers find the text component already up to date.
void InputField::Changed(bool notify) {
  Show();
  if (notify) onValueChanged(text_);
}

void InputField::Insert(std::string_view utf8) {
  if (!IsInteractable()) return;
  composition_.clear();
  const std::string typed = multi_line_ ? std::string(utf8) : JoinLines(utf8);
  // Without this return, empty input would delete the selection.
  if (typed.empty()) return;
  Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), typed);
}

void InputField::Paste(std::string_view utf8) { Insert(utf8); }

void InputField::SetComposition(std::string_view utf8) {
  composition_ = std::string(utf8);
  Show();
}

void InputField::Backspace() {
  if (caret_ != anchor_) {
    Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), "");
  } else if (caret_ > 0) {
    Replace(caret_ - 1, caret_, "");
  }
}

void InputField::DeleteForward() {
  if (caret_ != anchor_) {
    Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), "");
  } else if (caret_ < length()) {
    Replace(caret_, caret_ + 1, "");
  }
}

void InputField::Return() {
  if (multi_line_) {
    Insert("\n");
    return;
  }
  // onSubmit runs while the field still has the focus; onEndEdit follows from the deactivation.
  onSubmit(text_);
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
  if (Image* marker = caret_marker_.Get()) marker->gameObject().SetActive(false);
  if (Image* marker = selection_marker_.Get()) marker->gameObject().SetActive(false);
}

void InputField::OnUpdate() {
  Selectable::OnUpdate();
  if (!isFocused()) return;
  // A finger coming down anywhere else ends the edit.
  const InputDispatcher& input = Engine::Current().input();
  for (const Touch& touch : input.touches()) {
    if (touch.phase != Touch::Phase::kBegan) continue;
    const GameObject* hit = input.Raycast(touch.position);
    // A hit on a child of the field counts as inside it; a touch that hits nothing counts as
    // outside.
    if (!hit || (hit != &gameObject() && !hit->IsChildOf(gameObject()))) {
      DeactivateInputField();
      return;
    }
  }
  blink_ += Time::UnscaledDeltaTime();
  PlaceCaret();
}

void InputField::Show() {
  Text* shown = text_component_.Get();
  if (shown) {
    std::string value = text_;
    // The unfinished text goes into a copy only: "ab" with the caret at 1 and "x" composing shows
    // "axb", while text_ stays "ab".
    if (!composition_.empty()) value.insert(ByteOffset(text_, caret_), composition_);
    shown->SetText(std::move(value));
  }
  if (Graphic* placeholder = placeholder_.Get()) {
    placeholder->gameObject().SetActive(text_.empty() && composition_.empty());
  }
  PlaceCaret();
}

// Makes the marker on first need, under the text's object, and remakes it if the handle no longer
// finds one. It takes no raycasts, so touches pass through to what lies beneath.
Image* InputField::EnsureMarker(Handle<Image>& marker, const char* name) {
  if (Image* made = marker.Get()) return made;
  Text* shown = text_component_.Get();
  if (!shown) return nullptr;
  GameObject& object = GameObject::CreateRect(name, &shown->gameObject());
  Image& image = object.AddComponent<Image>();
  image.SetRaycastTarget(false);
  marker = Handle<Image>(&image);
  return &image;
}

void InputField::PlaceCaret() {
  const bool focused = isFocused() && isActiveAndEnabled();
  Image* caret = caret_marker_.Get();
  Image* selection = selection_marker_.Get();
  if (!focused) {
    if (caret) caret->gameObject().SetActive(false);
    if (selection) selection->gameObject().SetActive(false);
    return;
  }
  Text* shown = text_component_.Get();
  if (!shown || !shown->rectTransform()) return;
  // The caret is drawn behind the unfinished text: at position 1 with two characters composing, it
  // stands before character 3.
  const std::size_t at = caret_ + text::CountCharacters(composition_);
  const Text::CaretPlace place = shown->CaretBefore(at);
  const auto put = [](Image& marker, float left, float right, const Text::CaretPlace& line) {
    RectTransform& rect = *marker.rectTransform();
    const glm::vec2 pivot = marker.gameObject().parent()->rectTransform()->pivot();
    const glm::vec2 parent_size = marker.gameObject().parent()->rectTransform()->rect().size();
    // Anchored at the parent's pivot, so rect-space values of the text place it directly.
    rect.SetAnchors(pivot, pivot);
    // With the pivot at its lower left corner, the marker's position is that corner and its size
    // delta is its full size.
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({right - left, line.top - line.bottom});
    rect.SetAnchoredPosition({left, line.bottom});
    (void)parent_size;
  };
  if ((caret = EnsureMarker(caret_marker_, "Caret"))) {
    caret->SetColor(caret_colour_);
    // Shown for the first half of each one-second cycle: at 1.3 s the remainder 0.3 shows it, at
    // 0.7 s it is hidden. Edits and moves reset blink_ to 0, so the caret is visible straight
    // after them.
    caret->gameObject().SetActive(std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds);
    put(*caret, place.x - kCaretWidth / 2, place.x + kCaretWidth / 2, place);
  }
  // The marker is made only once something is selected; with no selection, the branch below hides
  // one made earlier.
  if (caret_ != anchor_ && (selection = EnsureMarker(selection_marker_, "Selection"))) {
    const Text::CaretPlace other = shown->CaretBefore(anchor_);
    selection->SetColor(selection_colour_);
    selection->gameObject().SetActive(true);
    selection->gameObject().SetAsFirstSibling();
    put(*selection, std::min(place.x, other.x), std::max(place.x, other.x), place);
  } else if (selection) {
    selection->gameObject().SetActive(false);
  }
}

}  // namespace hemline::engine
