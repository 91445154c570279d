#pragma once
// Makes a text field grow with its text: the text is laid out in the child "Layout" and the
// field takes that size, never less than the child's minimum size.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::engine {
class InputField;
class VerticalLayoutGroup;
class Text;
class LayoutElement;
}  // namespace hemline::engine

namespace hemline::game {

class InputFieldScaler : public engine::Component {
 public:
  engine::Handle<engine::InputField> input;
  engine::Handle<engine::VerticalLayoutGroup> layout;
  engine::Handle<engine::Text> layoutContent;
  engine::Handle<engine::LayoutElement> layoutElement;

  std::string GetInputContent() const;
  void CleanText();

 protected:
  void OnCreate() override;

 private:
  void Changed(const std::string& value);

 public:
  BOOST_DESCRIBE_CLASS(InputFieldScaler, (engine::Component), (), (), ())
};

}  // namespace hemline::game
