#pragma once
// A name field that keeps only letters, digits, underscores and spaces, mirrors what was typed
// into a fixed-width label, shows its placeholder while empty, and shows the label's pencil
// ("edit") while no text field is being edited.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::engine {
class GameObject;
class Text;
}  // namespace hemline::engine

namespace hemline::game {

class inputWidthAdaptive : public engine::Component {
 public:
  engine::Handle<engine::GameObject> theInput;  // the object of the text field
  engine::Handle<engine::Text> theText;         // the mirror label

  // Width in characters that a short mirror is padded to, and the longest mirror that is padded.
  static constexpr std::size_t kMirrorWidth = 16;
  static constexpr std::size_t kLongestPadded = 11;

  // What the mirror label shows for the cleaned value.
  static std::string MirrorText(const std::string& cleaned);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Changed(const std::string& value);

 public:
  BOOST_DESCRIBE_CLASS(inputWidthAdaptive, (engine::Component), (theInput, theText), (), ())
};

}  // namespace hemline::game
