#pragma once
// The rating prompt: one to five stars. Five stars open the game's page in the app store; fewer
// show a feedback board. The box lives in the rating screen and, embedded, in the settings panel.

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

// The star box ("repu" is short for reputation).
class repuBox : public engine::Component {
 public:
  // Back to an empty star board.
  void ResetCurrView();
  // A press on star k (0 to 4).
  void OnClickStar(int k);
  // Hides the box and closes or hides the object that hosts it.
  void HideBox();

  engine::Handle<engine::GameObject> currView;  // the rating screen or the settings' embedded view
  engine::Handle<engine::GameObject> board1;    // the stars
  engine::Handle<engine::GameObject> board2;    // the feedback board
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnNothx;
  engine::Handle<engine::GameObject> starsBox;  // stars "0" to "4", each with a child "on"
  engine::Handle<engine::InputField> input;
  engine::Handle<engine::Button> btnEnter;
  int currClickindex = -1;

 protected:
  void OnEnable() override;

 private:
  void Bind();
  void LightStars(int k);

  bool bound_ = false;

 public:
  BOOST_DESCRIBE_CLASS(repuBox, (engine::Component),
                       (currView, board1, board2, btnClose, btnNothx, starsBox, input, btnEnter),
                       (), ())
};

// The screen that hosts a rating box; counts its openings.
class ReputationView : public ViewBase {
 public:
  using ViewBase::Open;
  // Counts the opening and shows a fresh star board.
  void Open(ViewDataPtr data) override;

  engine::Handle<repuBox> box;

 public:
  BOOST_DESCRIBE_CLASS(ReputationView, (ViewBase), (box), (), ())
};

}  // namespace hemline::game
