#pragma once
// Draws a particle system as part of the interface, so sparks sort and clip like any other
// interface graphic. The sparks are drawn additively with a sprite of the interface kit (a soft
// sparkle unless the template names another). When the system has trails, a second graphic on a
// child "[UIParticle] Trail" draws them.

#include <string>

#include "engine/core/handle.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/graphic.h"

namespace hemline::game {

class UIParticle : public engine::Graphic {
 public:
  static constexpr const char* kTrailName = "[UIParticle] Trail";

  engine::Handle<engine::ParticleSystem> m_ParticleSystem;  // its own when empty
  engine::Handle<UIParticle> m_TrailParticle;
  bool m_IsTrail = false;
  std::string sprite = "fx_sparkle";
  std::string trailSprite = "fx_trail";
  float trailWidth = 10;

  // Makes, shows or hides the trail child to match the system's trail setting.
  void CheckTrail();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) override;
  void BeforeWalk() override;

 public:
  BOOST_DESCRIBE_CLASS(UIParticle, (engine::Graphic),
                       (m_ParticleSystem, m_IsTrail, sprite, trailSprite, trailWidth), (), ())
};

}  // namespace hemline::game
