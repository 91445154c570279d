/*
 * Applies per-frame changes from plain fields, with no state kept between frames.
 */
#include "game/app/widgets/scene_components.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"

namespace hemline::game {

void Rotation::OnUpdate() {
  engine::Transform& tf = transform();
  // Direction is not normalised, so its length multiplies the speed: Speed 90 with Direction (0,
  // 0, 2) adds 3.6 degrees about z in a 0.02 s frame.
  tf.SetLocalEulerAngles(tf.localEulerAngles() + Speed * Direction * engine::Time::DeltaTime());
}

void test_mask::OnUpdate() {
  engine::Graphic* target = xx ? xx.Get() : GetComponent<engine::Graphic>();
  if (!target) return;
  render::Material& material = target->material();
  material.SetFloat(propertiesName1, propertiesSet1);
  material.SetFloat(propertiesName2, propertiesSet2);
  material.SetFloat(propertiesName3, propertiesSet3);
}

}  // namespace hemline::game
