#pragma once
// The strip at the top of the main menu: cash and diamond counters with store shortcuts, the
// player's level, avatar and VIP frame, and a back button. It slides in and out with the active
// screen, and it is where every earned cash and diamond reward lands and is saved.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/bar_show_stute.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"
#include "game/menu/currency_mode.h"

namespace hemline::engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

class HeadConfig;

struct NumShowAnimData : ViewData {
  PoolManager* pool = nullptr;  // where the pop-up goes back to
  int number = 0;               // the change; negative for an amount spent
};

// The "-50" that floats up from a counter when currency is spent.
class NumShowAnim : public ViewBase {
 public:
  engine::Handle<engine::Animator> moveAnim;
  engine::Handle<engine::Text> textNum;

  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void Close() override;

 private:
  std::shared_ptr<NumShowAnimData> _data;

 public:
  BOOST_DESCRIBE_CLASS(NumShowAnim, (ViewBase), (moveAnim, textNum), (), ())
};

class MenuTopView : public ViewBase {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kNumSeconds = 0.4f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr int kPulseLoops = 4;
  static constexpr float kCallbackDelay = 0.2f;

  PoolManager cashAnimPool;
  PoolManager diamondAnimPool;
  // What the two pools copy and where; a template binds them.
  engine::Handle<engine::GameObject> numAnimTemplate;
  engine::Handle<engine::GameObject> cashAnimParent;
  engine::Handle<engine::GameObject> diamondAnimParent;

  engine::Handle<engine::Button> btnCash;
  engine::Handle<engine::Transform> imgCashIcon;
  engine::Handle<engine::Button> btnDiamond;
  engine::Handle<engine::Transform> imgDiamondIcon;
  engine::Handle<engine::Button> btnBack;
  engine::Handle<engine::Button> btnHead;
  engine::Handle<engine::Image> imgVipBorder;
  // Frame sprites: 0 normal tier only, 1 super tier only, 2 both tiers.
  std::vector<std::string> SprVipList;
  engine::Handle<engine::Text> textLv;
  engine::Handle<engine::Text> textCash;
  engine::Handle<engine::Text> textDiamond;
  engine::Handle<engine::Image> headIcon;
  engine::Handle<engine::GameObject> Head;
  engine::Handle<engine::GameObject> Back;
  engine::Handle<engine::RectTransform> rectTop;
  engine::Handle<engine::Animator> viewAnim;

  CurrencyMode curStatu = CurrencyMode::None;
  std::function<void()> backClick;
  HeadConfig* headConfig = nullptr;
  bool m_IsBtnEnable = true;

  // How long a reward may fly before it is credited anyway (real seconds): a flight whose
  // effect never reports back is cut short, not lost.
  static constexpr float kLongestFlight = 6;

  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void Close() override;
  void RegisterButtons() override;

  // Flies a cash or diamond reward to its counter and saves it when it lands; any other id only
  // runs the callback. Buttons stay disabled while it flies.
  void ShowFlyItem(int id, int count, std::function<void()> callback);
  // The same from `start` (the bar's parent when null), leaving the buttons enabled unless asked.
  void ShowFlyItem(int id, int count, engine::Transform* start, std::function<void()> callback,
                   bool disable_buttons = false);
  // The reward entry in full: `onCredited` runs in the frame the reward is saved (also for an id
  // that is not credited), so that whatever marks the reward as taken is saved with it.
  // Several rewards that count as one (cash and diamonds of one prize): each flies to its counter,
  // and all are saved together, with `onCredited`, when the first lands.
  void ShowFlyItems(std::vector<std::pair<int, int>> items, engine::Transform* start,
                    std::function<void()> onCredited, std::function<void()> callback,
                    bool disable_buttons);
  void ShowFlyReward(int id, int count, engine::Transform* start, std::function<void()> onCredited,
                     std::function<void()> callback, bool disable_buttons);
  // The bar's mode over the active screen, and what its back button runs.
  void SetStatu(CurrencyMode mode, std::function<void()> cb, bool isClose);
  // Slides the bar in (Show) or out; `cb` runs when the slide ends, also when a later slide
  // takes over from this one.
  void PlayTopAnim(BarShowStute stute, std::function<void()> cb = nullptr);

  void FreshCash(int value);
  void FreshDiamond(int value);
  void FreshRoleLv();
  void FreshRoleHead();
  void FreshVipBorder();

  // Credits every reward still in the air. With `run_callbacks` their callbacks run too (a
  // flight cut short); without, only the credit and its mark are saved (the game is quitting).
  void LandPendingRewards(bool run_callbacks);
  int PendingRewardCount() const { return static_cast<int>(pending_.size()); }

  void OnDestroy() override;

 private:
  struct Flight {
    int serial = 0;
    ItemID id = ItemID::Cash;
    int count = 0;
    engine::Handle<engine::Transform> start;
    std::function<void()> onCredited;
    std::function<void()> callback;
    bool credited = false;
    std::vector<std::pair<ItemID, int>> together;  // credited with this one, in the same save
  };

  void NumAnim(engine::Text& text, int num, ItemID itemid);
  void OnClickCurrency(ItemID id);
  void StartFlight(int serial);
  void Arrive(int serial);
  void Credit(Flight& flight);
  void FinishFlight(int serial);
  Flight* FindFlight(int serial);
  engine::Transform* TargetOf(ItemID id) const;
  void EndStep();
  void ShowAvatarGroup(bool head, bool back);

  std::vector<Flight> pending_;
  int next_serial_ = 0;
  std::vector<std::function<void()>> slide_callbacks_;

 public:
  BOOST_DESCRIBE_CLASS(MenuTopView, (ViewBase),
                       (numAnimTemplate, cashAnimParent, diamondAnimParent, btnCash, imgCashIcon,
                        btnDiamond, imgDiamondIcon, btnBack, btnHead, imgVipBorder, textLv,
                        textCash, textDiamond, headIcon, Head, Back, rectTop, viewAnim),
                       (), ())
};

}  // namespace hemline::game
