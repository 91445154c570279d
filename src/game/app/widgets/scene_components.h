#pragma once
// Small components that scenes and templates carry and no game code calls: a spinner, a
// material property setter and an empty component that plain classes run their routines on.

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::engine {
class Graphic;
}

namespace hemline::game {

// Spins its object about its own axes by Speed x Direction degrees a second.
class Rotation : public engine::Component {
 public:
  float Speed = 0;
  glm::vec3 Direction{0};

 protected:
  void OnUpdate() override;

 public:
  BOOST_DESCRIBE_CLASS(Rotation, (engine::Component), (Speed, Direction), (), ())
};

// Sets three named float properties of a graphic's material every frame (a glow's strength, a
// mask's edge). The fourth, a colour, is carried for the templates but not applied.
class test_mask : public engine::Component {
 public:
  engine::Handle<engine::Graphic> xx;  // whose material; the graphic on its own object when empty
  std::string propertiesName1;
  float propertiesSet1 = 0;
  std::string propertiesName2;
  float propertiesSet2 = 0;
  std::string propertiesName3;
  float propertiesSet3 = 0;
  std::string propertiesName4;
  engine::Color propertiesSet4;

 protected:
  void OnUpdate() override;

 public:
  BOOST_DESCRIBE_CLASS(test_mask, (engine::Component),
                       (xx, propertiesName1, propertiesSet1, propertiesName2, propertiesSet2,
                        propertiesName3, propertiesSet3, propertiesName4, propertiesSet4),
                       (), ())
};

class BridgeTool {
 public:
  // An empty component: an object for plain classes to run their routines on.
  class MonoStub : public engine::Component {
   public:
    using NamedClass = MonoStub;
    static constexpr std::string_view kTypeName = "BridgeTool.MonoStub";
    BOOST_DESCRIBE_CLASS(MonoStub, (engine::Component), (), (), ())
  };
};

}  // namespace hemline::game
