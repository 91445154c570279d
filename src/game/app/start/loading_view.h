#pragma once
// The loading screen: loads the nineteen tables with a progress bar, runs the once-per-launch
// resets of the saved state, then pulses a start button that opens the main menu.

#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Button;
class Image;
class Text;
}  // namespace hemline::engine

namespace hemline::game {

class LoadingView : public ViewBase {
 public:
  using ViewBase::Open;

  engine::Handle<engine::Text> loadingdescript;  // the progress text
  engine::Handle<engine::Image> progressfill;    // the bar's fill; its parent is the bar
  engine::Handle<engine::Button> m_StartBtn;     // the start button

  static constexpr int kTableCount = 19;
  static constexpr float kFillSeconds = 0.1f;
  static constexpr float kStartDelaySeconds = 2;
  static constexpr float kPulseScale = 1.55f;
  static constexpr float kPulseSeconds = 1;
  static constexpr std::string_view kProgressPrefix = "Loading...";
  // Logged once the last table is in; start-time figures wait for it.
  static constexpr std::string_view kTablesLoadedLine = "all nineteen tables are loaded";

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  // Loads the table of class `name` and counts it, loaded or not.
  void LoadItem(std::string_view name);
  void OnLoadPercent();
  void LoadComplete();
  // What a tap on the start button does while it can be tapped.
  void OnStartClicked();

  // What the bar and its text show now, and whether the start button takes taps.
  float Fill() const { return fill_; }
  const std::string& ProgressText() const { return progress_text_; }
  bool StartInteractable() const;
  int LoadCount() const { return _loadCount; }

  // "Loading..." and the fill in whole per cent, rounded up.
  static std::string ProgressTextOf(float fill);

 protected:
  void RegisterButtons() override;

 private:
  void SetFill(float fill);
  // The social host's wait marker stays hidden until a social screen waits on the server.
  static void HideSocialWaitMarker();

  int _loadCount = 0;
  float fill_ = 0;
  std::string progress_text_;
  bool start_listening_ = false;
  engine::Tween fill_tween_;

 public:
  BOOST_DESCRIBE_CLASS(LoadingView, (ViewBase), (loadingdescript, progressfill, m_StartBtn), (), ())
};

}  // namespace hemline::game
