/*
 * Plays the reward flight: pooled icons scatter around the start, stream to the target and go back
 * to the pool one by one as they land. One sequence holds all the moves, and its completion
 * triggers the sparkle burst, the coin sound and, after a short hold, the caller's callback.
 * Objects used in delayed steps are held through handles and checked first, since they may be gone
 * by then.
 */
#include "game/app/effects/effect_view.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/screen.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "game/app/global.h"
#include "game/app/widgets/ui_sound.h"

namespace hemline::game {

namespace {

constexpr float kScatterMin = 0.4f;  // seconds
constexpr float kScatterMax = 0.6f;
constexpr float kFlightMin = 0.8f;
constexpr float kFlightMax = 1.2f;
// The scatter reaches 0.3 of the world camera's units; interface positions are screen pixels.
constexpr float kScatterRadius = 0.3f * engine::kScreenHeight / engine::kWorldViewHeight;

glm::vec3 InsideUnitSphere() {
  // An evenly drawn height gives directions spread evenly over the sphere; drawing two angles
  // evenly would crowd them at the poles.
  const float z = engine::Random::Float(-1, 1);
  const float turn = engine::Random::Float(0, glm::two_pi<float>());
  const float across = std::sqrt(1 - z * z);
  // The cube root spreads points evenly through the volume: a draw of 0.125 gives reach 0.5, and
  // the half-radius ball holds just an eighth of the volume. Without it they would bunch at the
  // centre.
  const float reach = std::cbrt(engine::Random::Value());
  return reach * glm::vec3(across * std::cos(turn), across * std::sin(turn), z);
}

}  // namespace

void EffectFlyItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  const auto* fly = dynamic_cast<const EffectFlyItemData*>(data.get());
  // Missing data, or data of another type, shows the cash picture.
  const ItemID id = fly ? fly->flyItemId : ItemID::Cash;
  if (goCash) goCash->SetActive(id == ItemID::Cash);
  if (goDiamond) goDiamond->SetActive(id == ItemID::Diamond);
}

void EffectView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  Global::E = *this;
  if (itemTemplate) Item_pool.m_Prefab = itemTemplate;
  Item_pool.parent = itemParent ? itemParent : engine::Handle<engine::GameObject>(gameObject());
  if (mask) mask->SetActive(false);
  for (auto* particle : {parEndCash.Get(), parEndDiamond.Get()}) {
    if (particle) particle->SetActive(false);
  }
}

void EffectView::FlyAnim(ItemID id, const engine::Transform& start, const engine::Transform& target,
                         int /*count*/, std::function<void()> callback) {
  engine::Handle<engine::GameObject> particle = id == ItemID::Diamond ? parEndDiamond : parEndCash;
  const glm::vec3 to = target.position();
  if (particle) particle->transform().SetPosition(to);
  // Both positions are read once, so the icons do not follow a start or target that moves during
  // the flight.
  const glm::vec3 from = start.position();

  engine::Sequence flight = engine::Tweens::NewSequence(this->id());
  int added = 0;
  // The limit is drawn anew on each pass, and the loop ends at the first draw not above `added`.
  // Ten icons are therefore the least, 19 always ends it, and counts near 12 or 13 come up more
  // often than 19.
  while (added < engine::Random::Int(kFewestIcons, kMostIcons + 1)) {
    auto data = std::make_shared<EffectFlyItemData>();
    data->flyItemId = id;
    auto* icon = Item_pool.Get<EffectFlyItem>(data);
    // When the pool has nothing to give, the burst goes on with the icons already added.
    if (!icon) break;
    ++added;
    engine::Transform& place = icon->transform();
    const float scatter = engine::Random::Float(kScatterMin, kScatterMax);
    place.SetPosition(from);
    flight.Insert(0,
                  engine::Tweens::Move(place, from + InsideUnitSphere() * kScatterRadius, scatter));
    engine::Handle<EffectFlyItem> landed = *icon;
    // Starts when this icon's own scatter ends: a scatter of 0.5 s and a flight of 1 s land it at
    // 1.5 s on the sequence's timeline. The longest case is 0.6 + 1.2 = 1.8 s.
    flight.Insert(scatter,
                  engine::Tweens::Move(place, to, engine::Random::Float(kFlightMin, kFlightMax))
                      .SetEase(engine::Ease::InOutSine)
                      .OnComplete([this, landed] {
                        if (landed) Item_pool.Collect(*landed);
                      }));
  }
  flight.SetEase(engine::Ease::OutSine);
  flight.SetIgnoreTimeScale(true);
  // The lambda is mutable so that the callback can be moved out of it. If the burst object is
  // gone, the callback runs at once, without sparkles or hold.
  flight.OnComplete([this, particle, callback = std::move(callback)]() mutable {
    if (particle) {
      Land(*particle, std::move(callback));
    } else if (callback) {
      callback();
    }
  });
}

void EffectView::Land(engine::GameObject& particle, std::function<void()> callback) {
  particle.SetActive(true);
  for (auto* system : particle.GetComponentsInChildren<engine::ParticleSystem>()) system->Play();
  UiSound::Play(UiSound::kCoins);
  engine::Handle<engine::GameObject> shown = particle;
  engine::Tweens::DelayedCall(
      id(), kEndHold,
      [shown, callback = std::move(callback)] {
        // The two checks are separate, so the caller still hears back when the burst object has
        // been destroyed during the hold.
        if (shown) shown->SetActive(false);
        if (callback) callback();
      },
      true);
}

}  // namespace hemline::game
