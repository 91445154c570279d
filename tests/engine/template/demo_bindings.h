#pragma once
// The screen class of the demo template: fields that the template binds by name.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hemline::engine {

class DemoBindings : public Component {
 public:
  Handle<Button> m_StartBtn;
  Handle<Text> m_Title;
  std::vector<Handle<Toggle>> m_Tabs;
  BOOST_DESCRIBE_CLASS(DemoBindings, (Component), (m_StartBtn, m_Title, m_Tabs), (), ())
};

}  // namespace hemline::engine
