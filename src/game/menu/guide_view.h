#pragma once
// The tutorial overlay. Screens register the target of each step they own with
// Global::AddGuideInfo and report a step done with EventHub::FreshGuide; the overlay shows a guide
// with a typed tip, then darkens the screen except for a hole over the target with a pointing
// hand, and moves on only when the step is reported.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

struct GuideInfoData;
class TypewriterEffect;

struct GuideViewData : ViewData {
  std::string GuideName;                 // the tutorial to run
  std::function<void()> FinishCallback;  // after its last step; may be none
  int index = 0;                         // the step to start at; 0 means step 1
};

// A dark frame around a hole over the step's target. Touches inside the hole reach the screen
// below; every other touch is swallowed.
class GuideMask : public engine::Graphic {
 public:
  static constexpr float kStartScale = 5;

  // Opens the hole over `target`, shrinking it onto the target over `time` seconds. A target
  // off the mask hides the mask and does not call back; nor does a hole whose mask closes before
  // it is in place.
  bool Play(engine::Transform& target, float time, std::function<void()> callback);
  void Close();

  // The hole's corners in the mask's own space, after the last refresh.
  glm::vec2 TargetMin() const { return _targetMin; }
  glm::vec2 TargetMax() const { return _targetMax; }
  // A touch hits (and is swallowed by) the mask unless it lies inside the hole.
  bool HitTest(glm::vec2 screen) const override;

  void OnLateUpdate() override;

 protected:
  void PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) override;

 private:
  void RefreshHole();

  engine::Handle<engine::RectTransform> _target;
  glm::vec2 _targetMin{0, 0};
  glm::vec2 _targetMax{0, 0};
  engine::Handle<engine::RectTransform> _targetArea;

 public:
  BOOST_DESCRIBE_CLASS(GuideMask, (engine::Graphic), (), (), ())
};

class GuideView : public ViewBase {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kBubbleSeconds = 0.5f;
  static constexpr float kHoleSeconds = 0.6f;
  static constexpr float kSwipeSeconds = 1;
  static constexpr float kTargetRetrySeconds = 0.25f;  // how often a step looks for its target
  static constexpr float kSwipeReach = 0.3f;           // of the target's size, either side

  engine::Handle<engine::Image> imgBG;
  engine::Handle<engine::CanvasGroup> bgGroup;
  engine::Handle<engine::GameObject> goPot;
  engine::Handle<engine::RectTransform> imgPot;
  engine::Handle<engine::RectTransform> imgHand;
  engine::Handle<GuideMask> mask;
  engine::Handle<engine::RectTransform> goLeader;
  engine::Handle<engine::RectTransform> imgDialog;
  engine::Handle<TypewriterEffect> typeWriter;
  engine::Handle<engine::Button> btnOk;

  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  // The FreshGuide listener: a step reported done.
  void OnSetGuideStepCallback(const std::string& guidename, int step);

  // How high the guide's card stands for a step, so that it leaves the step's target in view.
  float LeaderHeightFor(const GuideInfoData& info) const;
  // Where the hand stands in the pointer frame for a fraction of the target's width and height.
  static glm::vec3 PointInFrame(const engine::RectTransform& frame, glm::vec2 fraction);

  // What keeps a tap from reaching a step's target now, if anything. A hole shows only over a
  // target with nothing in its way, and the overlay steps aside while a pop-up leaves it out.
  enum class TapBlocker {
    None,        // the target shows in front and takes taps
    PopUpOver,   // a pop-up on top of every screen leaves the target out
    Hidden,      // the target does not show
    ScreenOver,  // another screen stands over the target's own
  };
  static TapBlocker WhatKeepsTapsFrom(const engine::Transform& target);

  int CurrentStep() const { return _curID; }
  void OnLateUpdate() override;
  const std::shared_ptr<GuideViewData>& data() const { return _data; }

 private:
  void StartGuideStep();
  // Whether the step before `step` is done, so that `step` may complete.
  bool BeforeIsDone(const std::string& guidename, int step) const;
  // After `step` is done: the next step, or the end of the tutorial.
  void MoveOnFrom(int step);
  void ShowDialog(const GuideInfoData& info);
  void OnClickOk();
  void ShowAreaStep();
  void ShowHole(const GuideInfoData& info, engine::Transform& target);
  void WaitForTarget();
  void ReleaseBackground();
  void ResetPot(const GuideInfoData& info, engine::RectTransform& target);
  void ShowHandAnim(const GuideInfoData& info);
  GuideInfoData* CurrentInfo() const;
  // What keeps a tap from the target of the hole now shown (or stepped aside for a pop-up). A
  // pop-up on top of every screen that leaves the target out (an error box, a prize) covers the
  // hole, and this overlay covers its buttons.
  TapBlocker WhatKeepsTapsFromHole() const;
  // Hides the overlay while such a pop-up is answered, and brings it back after.
  void StepAside(bool aside);

  std::shared_ptr<GuideViewData> _data;
  int _curID = 1;
  int step_serial_ = 0;
  // The parts hidden while a pop-up is answered, each with the step serial it was hidden under.
  std::vector<std::pair<engine::Handle<engine::GameObject>, int>>
      stepped_aside_;  // guards delayed steps against a step that moved on

 public:
  BOOST_DESCRIBE_CLASS(GuideView, (ViewBase),
                       (imgBG, bgGroup, goPot, imgPot, imgHand, mask, goLeader, imgDialog,
                        typeWriter, btnOk),
                       (), ())
};

}  // namespace hemline::game
