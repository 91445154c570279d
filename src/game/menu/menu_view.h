#pragma once
// The main menu: the frame that stays over the game's screens once the start button has opened
// it. It holds the top bar and the bottom tab bar, shows the map-only VIP, wheel and task buttons
// with their red dots, and re-dresses itself whenever another screen becomes the active one.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "game/app/view/view_base.h"
#include "game/menu/currency_mode.h"

namespace hemline::engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

class MenuTopView;
class BottomSwitch;

class MenuView : public ViewBase {
 public:
  engine::Handle<MenuTopView> topView;
  engine::Handle<BottomSwitch> bottomSwitch;
  engine::Handle<engine::Button> btnVipStore;
  engine::Handle<engine::GameObject> imgVipRedPot;
  engine::Handle<engine::Button> btnDailySpin;
  engine::Handle<engine::GameObject> imgSpinRedPot;
  // Opens the outfit sets won online; shown on the map once the tutorial is over.
  engine::Handle<engine::Button> btnOnlineReward;
  engine::Handle<engine::GameObject> m_TaskBtn;  // holds the daily-task entry
  engine::Handle<engine::Image> m_Icon;          // the login avatar
  engine::Handle<engine::GameObject> m_TopObj;   // the menu's upper area
  // A control no player sees, bound to the quick start.
  engine::Handle<engine::Button> btnTest;

  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  // The menu's reaction to a newly active screen: top-bar mode, bottom bar and red dots.
  void OnFreshMenuUI(ViewBase* view);
  void SetTopStatu(CurrencyMode mode, std::function<void()> cb, bool isClose);
  // The reward entry: flies cash or diamonds to the top bar and saves them when they land.
  void ShowFlyItem(int id, int count, std::function<void()> callback = nullptr);
  void ShowFlyItem(int id, int count, engine::Transform* start,
                   std::function<void()> callback = nullptr);
  // The reward entry with a mark: `onCredited` runs in the frame that saves the reward, so a
  // claim, a step or a flag saved there is never kept without its reward, nor paid twice. With
  // a null start the flight begins at the bar's parent and the top bar's buttons wait for it.
  // Rewards that count as one (id and count each): they fly together and are saved in one go.
  void ShowFlyItems(std::vector<std::pair<int, int>> items, engine::Transform* start,
                    std::function<void()> onCredited, std::function<void()> callback = nullptr);
  void ShowFlyReward(int id, int count, engine::Transform* start, std::function<void()> onCredited,
                     std::function<void()> callback = nullptr);
  // Recomputes the VIP and wheel red dots.
  void OnFresh();
  // Quick start of the first contest.
  void OnClickedTest();

  // The menu of this launch, when it has been made.
  static MenuView* Instance();

 private:
  void OnFreshBottomBar(const std::string& name);
  void OnGameFresh(const std::string& name);

 public:
  BOOST_DESCRIBE_CLASS(MenuView, (ViewBase),
                       (topView, bottomSwitch, btnVipStore, imgVipRedPot, btnDailySpin,
                        imgSpinRedPot, btnOnlineReward, m_TaskBtn, m_Icon, m_TopObj, btnTest),
                       (), ())
};

// The top-bar mode for a screen of that name.
CurrencyMode TopModeFor(const std::string& screen_name);
// The tab a screen of that name marks, or -1 when it hides the bottom bar. "StoreView" gives 0
// (the caller hides the bar instead while the dress-up screen is open).
int TabFor(const std::string& screen_name);

}  // namespace hemline::game
