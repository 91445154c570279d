#pragma once
// The plum tab bar along the bottom of the main menu: store, level list, map, judging, daily tasks
// and the social feed.

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "game/app/view/bar_show_stute.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class Toggle;
}  // namespace hemline::engine

namespace hemline::game {

class SocialDataView;

class BottomSwitch : public ViewBase {
 public:
  // Tab indices.
  static constexpr int kShopTab = 0;
  static constexpr int kLevelTab = 1;
  static constexpr int kMapTab = 2;
  static constexpr int kJudgeTab = 3;
  static constexpr int kTaskTab = 4;
  static constexpr int kNewTab = 5;

  engine::Handle<engine::Toggle> tgShop;
  engine::Handle<engine::Toggle> tgLevel;
  engine::Handle<engine::Toggle> tgMap;
  engine::Handle<engine::Toggle> tgJudge;
  engine::Handle<engine::Toggle> tgTask;
  engine::Handle<engine::Toggle> tgNew;
  // The feed this bar opened, kept for later openings of the new-post screen.
  engine::Handle<ViewBase> m_SocialDataView;
  // The screen a tab last opened; the view manager forgets it whenever a screen closes.
  static inline std::string m_OpenViewName;

  void ReView(ViewDataPtr data) override;
  void FreshView() override;
  void RegisterToggle() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  // Shows the bar for Show and hides it for anything else.
  void SetSwitchStute(BarShowStute stute);
  // Marks a tab as selected without running its action; index 4 marks none.
  void NoticeOnlyToggleShow(int index);
  // A tab's value changed.
  void OnClickSwitchBtn(int index, bool isOn);

 private:
  // The five tabs that carry "sele" and "Text" children, with their indices.
  std::array<std::pair<int, engine::Toggle*>, 5> MarkedTabs() const;
  void ShowMarks(int clicked);
  void OnSocialTab();
  void RunSocialTutorial();

  // Set while the bar itself turns the map tab on as it opens: a screen that opens the map
  // beneath a profile it is about to show again must not lose that profile.
  bool opening_ = false;

 public:
  BOOST_DESCRIBE_CLASS(BottomSwitch, (ViewBase), (tgShop, tgLevel, tgMap, tgJudge, tgTask, tgNew),
                       (), ())
};

}  // namespace hemline::game
