#pragma once
// A pooled trail that flies from an item tile to the part of the model the item dresses, along a
// slightly bent curve, returns itself to its pool and then runs its completion action.

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Transform;
}

namespace hemline::game {

class PoolManager;

struct TrailEffectData : ViewData {
  PoolManager* trailpool = nullptr;
  engine::Handle<engine::GameObject> startTrans;
  engine::Handle<engine::GameObject> targtTrans;  // "targt" as callers spell it
  std::function<void()> complete;
};

class TrailEffect : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  // The five points of the flight for start `s` and end `e`, bent by `bend` on X and Y.
  static std::vector<glm::vec3> FlightPath(glm::vec3 s, glm::vec3 e, float bend);
  // The bend for a draw of 0 to 99: down-left up to 50, up-right above.
  static float BendFor(int draw) { return draw <= 50 ? -kBend : kBend; }

  static constexpr float kBend = 0.2f;
  static constexpr float kFlightSeconds = 1.5f;

  std::vector<engine::Handle<engine::GameObject>> trailobjs;
  std::shared_ptr<TrailEffectData> Data;

 private:
  void ShowTrail(bool on);
  engine::Tween flight_;

 public:
  BOOST_DESCRIBE_CLASS(TrailEffect, (ViewBase), (trailobjs), (), ())
};

}  // namespace hemline::game
