#pragma once
// The "Loading." tip drawn over the screen while an advert is being fetched. It opens by itself
// whenever the overlay that holds it is shown, and the scene may open and close it too; while open
// it cycles through one to four dots, half a second each.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"

namespace hemline::game::Model {

class ApplovinLoadingTip : public engine::Component {
 public:
  static constexpr double kDotSeconds = 0.5;
  static constexpr int kExtraDots = 3;

  // Shows the tip on top of its siblings and starts the dots.
  void Open();
  // Hides the tip, which ends the dots, and moves it below its siblings.
  void Close();
  void OnEnable() override;

  engine::Handle<engine::Text> Text_loading;

 private:
  engine::Routine ILoadingShow();
  void Show();

  std::string Str_Content;
  bool opening_ = false;

 public:
  BOOST_DESCRIBE_CLASS(ApplovinLoadingTip, (engine::Component), (Text_loading), (), ())
};

}  // namespace hemline::game::Model
