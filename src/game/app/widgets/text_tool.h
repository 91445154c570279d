#pragma once
// Fills a fixed label with the current language's text of a five-digit text id, when it starts
// and whenever it is shown again. The last one made is known to the game as Global::T.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::engine {
class Text;
}

namespace hemline::game {

class TextTool : public engine::Component {
 public:
  std::string strCode;  // the text id; empty leaves the label as the template wrote it
  engine::Handle<engine::Text> text;

  // Shows strCode's text; "NA" when the language table lacks it.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 public:
  BOOST_DESCRIBE_CLASS(TextTool, (engine::Component), (strCode, text), (), ())
};

}  // namespace hemline::game
