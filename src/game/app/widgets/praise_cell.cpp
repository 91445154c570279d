/*
 * Hides both pictures on opening, then makes the random draw only once the delay is over; one
 * result drives both, so they are shown in opposition.
 */
#include "game/app/widgets/praise_cell.h"

#include "engine/anim/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

namespace hemline::game {

void PraiseCell::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  if (img1) img1->SetActive(false);
  if (img2) img2->SetActive(false);
  engine::Tweens::DelayedCall(id(), kRevealDelay, [this] {
    const bool first = engine::Random::Int(1, 3) == 1;
    if (img1) img1->SetActive(first);
    if (img2) img2->SetActive(!first);
  });
}

}  // namespace hemline::game
