#pragma once
// An invisible stop on the way back to the city map: opening it resets the map's selected level
// and opens the map. It also holds a quick start into the first contest.

#include "engine/core/handle.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Button;
}  // namespace hemline::engine

namespace hemline::game {

class HomeView : public ViewBase {
 public:
  // A control no player sees, bound to the quick start.
  engine::Handle<engine::Button> btnStart;

  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;

  // Starts the first contest's dress-up from the saved look, when there is one.
  void OnClickedStart();

  BOOST_DESCRIBE_CLASS(HomeView, (ViewBase), (btnStart), (), ())
};

// Makes the first level's contest context and opens the dress-up screen for it.
void StartFirstContestDressUp();

}  // namespace hemline::game
