/*
 * Flies a trail between two scene objects whose positions are read once, when it opens, so later
 * movement of either is not followed. Open hides the trail objects, moves to the start, shows them
 * and starts a path tween. The tween's completion hands the effect back to its pool and then runs
 * the caller's action.
 */
#include "game/dressup/trail_effect.h"

#include <glm/geometric.hpp>

#include "engine/anim/tweens.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/widgets/bezier_tool.h"

namespace hemline::game {

namespace {
constexpr float kTinyLength = 0.00001f;
constexpr int kPathResolution = 10;
constexpr int kDraws = 100;
}  // namespace

// The control point is the midpoint shifted by the bend: from (0,0,0) to (4,0,0) with bend 0.2 it
// is (2.2, 0.2, 0). The length check avoids dividing by zero when both ends coincide.
std::vector<glm::vec3> TrailEffect::FlightPath(glm::vec3 s, glm::vec3 e, float bend) {
  const glm::vec3 d = e - s;
  const float length = glm::length(d);
  const glm::vec3 unit = length > kTinyLength ? d / length : glm::vec3{0};
  const glm::vec3 control = s + unit * (length / 2) + glm::vec3{bend, bend, 0};
  return BezierTool::Bezier2Path(s, control, e);
}

void TrailEffect::Init(ViewDataPtr data) { ViewBase::Init(data); }

void TrailEffect::ShowTrail(bool on) {
  for (const auto& object : trailobjs)
    if (object) object->SetActive(on);
}

void TrailEffect::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  ShowTrail(false);
  Data = std::dynamic_pointer_cast<TrailEffectData>(data);
  if (!Data || !Data->startTrans || !Data->targtTrans) return;
  const glm::vec3 start = Data->startTrans->transform().position();
  const glm::vec3 end = Data->targtTrans->transform().position();
  // Moved while the trail objects are still off, so a reused effect does not show the jump from
  // its last place.
  transform().SetPosition(start);
  ShowTrail(true);
  // Draws 0 to 50 bend one way and 51 to 99 the other, a 51 to 49 split.
  const float bend = BendFor(engine::Random::Int(0, kDraws));
  flight_.Kill();
  flight_ = engine::Tweens::Path(transform(), FlightPath(start, end, bend), kFlightSeconds,
                                 engine::PathType::kLinear, kPathResolution)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([this] {
                  // The local copy keeps the data alive if collecting the effect closes or reuses
                  // it.
                  auto data = Data;
                  if (data && data->trailpool) data->trailpool->Collect(*this);
                  if (data && data->complete) data->complete();
                });
}

void TrailEffect::Close() {
  ViewBase::Close();
  ShowTrail(false);
}

}  // namespace hemline::game
