#pragma once
// Screens that carry no behaviour of their own beyond showing: a praise pop-up that reveals one
// of its two pictures, chosen at random, a second after it opens; and the empty list bar.

#include "engine/core/handle.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class GameObject;
}

namespace hemline::game {

class PraiseCell : public ViewBase {
 public:
  engine::Handle<engine::GameObject> img1;
  engine::Handle<engine::GameObject> img2;
  engine::Handle<engine::GameObject> self;

  static constexpr float kRevealDelay = 1;

  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  BOOST_DESCRIBE_CLASS(PraiseCell, (ViewBase), (img1, img2, self), (), ())
};

class ListBar : public ViewBase {
 public:
  BOOST_DESCRIBE_CLASS(ListBar, (ViewBase), (), (), ())
};

}  // namespace hemline::game
