#pragma once
// The lucky wheel: one free spin a day, further spins for a rewarded advert. The prize is drawn by
// weight from the sectors on the board; after five spins without the first prize of the table,
// the next spin pays it.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"

namespace hemline::game {

// One sector of the board: the prize's icon fitted into its box and the amount.
class TurnTableItem : public ViewBase {
 public:
  // Shows `data`, and notes the sector's rotation on the board.
  void FreshData(const TurnTableData* data);
  const TurnTableData* GetData() const { return itemdata; }
  // The sector's local rotation, Euler degrees each in [0, 360).
  glm::vec3 GetAngle() const { return itemAngle; }

  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> textNum;
  engine::Handle<engine::RectTransform> imgRect;  // the box the icon must fit in
  const TurnTableData* itemdata = nullptr;
  glm::vec3 itemAngle{0, 0, 0};

 public:
  BOOST_DESCRIBE_CLASS(TurnTableItem, (ViewBase), (imgIcon, textNum, imgRect), (), ())
};

class TurnTableView : public ViewBase {
 public:
  // Spins without the first prize after which the next spin pays it.
  static constexpr int MAX_Lucky_Percent = 5;

  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  // Draws the board afresh; given no data while a spin runs or a prize waits (the view manager
  // re-opening it), keeps the board and the spin as they are.
  void Open(ViewDataPtr data) override;
  void Close() override;

  engine::Handle<engine::Button> btnClick;  // spin
  engine::Handle<engine::Button> btnBack;
  engine::Handle<engine::RectTransform> tableBoard;  // the board that turns
  engine::Handle<engine::GameObject> imgAd;          // advert badge on the spin button
  engine::Handle<engine::GameObject> imgSelect;      // highlight of the sector won
  engine::Handle<engine::Animator> animArrow;        // the pointer
  std::vector<engine::Handle<TurnTableItem>> itemCache;
  std::vector<engine::Handle<engine::GameObject>> starCache;
  engine::Handle<engine::Animator> eff_light;
  engine::Handle<engine::ParticleSystem> eff_ribbon;
  engine::Handle<engine::Animator> eff_rotate;
  engine::Handle<engine::Image> ImgLuckyPercent;  // pity fill
  engine::Handle<engine::Text> TxtLuckyPercent;
  engine::Handle<engine::Text> TxtLuckyTip;

  std::vector<const TurnTableData*> dataCache;  // the rows on the board this time
  const TurnTableConfig* turntableconfig = nullptr;
  TurnTableItem* resultItem = nullptr;  // the winning sector
  bool startRotate = false;             // a spin is running

  void OnClick();
  void OnBack();

 private:
  void FreshSpinButton();
  void FreshLuckyPercent();
  // Starts a spin (the day's free one, or one paid by an advert); false, spending nothing, when
  // the prize has no sector on the board.
  bool StartRotation(bool free);
  void Payout(const TurnTableData& prize, bool free);
  // The day's free spin is there and no spin under way is using it.
  bool FreeSpinLeft() const;

  bool prepared_ = false;       // the board holds this visit's rows
  bool freeSpinInUse_ = false;  // the running spin, or the prize in the air, is the free one
  bool prizeInAir_ = false;     // the last prize flies to the top bar and is not saved yet

 public:
  BOOST_DESCRIBE_CLASS(TurnTableView, (ViewBase),
                       (btnClick, btnBack, tableBoard, imgAd, imgSelect, animArrow, itemCache,
                        starCache, eff_light, eff_ribbon, eff_rotate, ImgLuckyPercent,
                        TxtLuckyPercent, TxtLuckyTip),
                       (), ())
};

}  // namespace hemline::game
