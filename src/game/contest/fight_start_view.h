#pragma once
// The contest start: the level number, the rival matching panel, then one cell per contest theme
// and a roulette that picks the theme. The player may switch to another theme (a rewarded advert
// for a normal theme, VIP for a VIP one). Start builds the contest context and opens dress-up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"

namespace hemline::game {

class ThemeGrid;

struct FightStartViewData : ViewData {
  const LevelData* levelData = nullptr;  // the level chosen on the map
};

struct ThemeGridData : ViewData {
  const ThemeData* themeData = nullptr;
  int Index = 0;  // the row's place in the whole theme table
  std::function<void(ThemeGrid*)> Click;
};

// One theme of the roulette.
class ThemeGrid : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void FreshView(std::shared_ptr<ThemeGridData> data);

  // Lights the roulette frame when `i` is this cell's Index.
  void ShowSelectImage(int i);
  bool IsVip() const;
  int GetID() const;
  void SelectItem(int id);
  void OpenTheme();
  std::string GetSprite() const;
  std::string GetName() const;
  void OnClick();

  bool isOpen = false;  // the theme may be chosen in this contest
  std::shared_ptr<ThemeGridData> Data;
  const ThemeConfig* Config = nullptr;

  engine::Handle<engine::Animator> themeAnim;
  engine::Handle<engine::GameObject> selectEffect;
  engine::Handle<engine::GameObject> selectImage;
  engine::Handle<engine::GameObject> Vip;
  engine::Handle<engine::GameObject> Lock;
  engine::Handle<engine::GameObject> Gray;
  engine::Handle<engine::Image> ImgTheme;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::Text> themeName;
  engine::Handle<engine::GameObject> Change;
  engine::Handle<engine::Button> btnClick;
  // The open theme's name keeps its own colour; this rim, set by the template, keeps it readable
  // on the tile in the same light style as the white names around it.
  engine::Color openNameOutline = engine::Color::White();

 private:
  engine::Color closedNameOutline_ = engine::Color::Black();  // the template's rim, restored

 public:
  BOOST_DESCRIBE_CLASS(ThemeGrid, (ViewBase),
                       (themeAnim, selectEffect, selectImage, Vip, Lock, Gray, ImgTheme, Name,
                        themeName, Change, btnClick, openNameOutline),
                       (), ())
};

// The rival matching panel: avatars roll, the rival is drawn and saved, then the themes slide in.
class MatchOpponent : public engine::Component {
 public:
  engine::Handle<engine::Image> touxiang1;  // the player's avatar
  engine::Handle<engine::Image> touxiang2;  // the rival's avatar
  engine::Handle<engine::Text> name1;
  engine::Handle<engine::Text> name2;
  engine::Handle<engine::Image> VS;
  engine::Handle<engine::GameObject> topBox;
  engine::Handle<engine::GameObject> themeScrollView;
  int count = 0;  // rolls done

  void ResetTheView();
  void StartMatchOpponent();
  // True once after the panel drew and saved a rival: the contest that follows shows that rival.
  static bool TakeFreshRival();
  // Called when the theme area has slid in.
  std::function<void()> onThemeBoxShown;

 protected:
  void OnEnable() override;

 private:
  // An avatar and a name the panel shows: one for each roll, then the rival's.
  struct RivalLook {
    int avatar = 0;
    std::string name;
  };
  engine::Routine Rolling();
  // Draws every roll's look and then the rival's, in the order they show, so that their avatars
  // are read in the background before their roll comes.
  void DrawLooks();
  void RollRival();
  void RenderRivalInfo();
  void ShowThemeBox();
  static inline bool freshRival_ = false;
  bool reset_ = false;
  int run_ = 0;                   // a new matching ends the last one's rolls
  std::vector<RivalLook> looks_;  // kRolls rolls, then the rival

 public:
  BOOST_DESCRIBE_CLASS(MatchOpponent, (engine::Component),
                       (touxiang1, touxiang2, name1, name2, VS, topBox, themeScrollView), (), ())
};

class FightStartView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void StartSeleAnim();
  void SelectItem(int id);
  // The level this contest is played on.
  int ContestLevel() const;
  void OpenItem(int id);
  void OnClickBtnChange(ThemeGrid* cell);
  void OnCloseDialog();
  void OnDialogBtnYes();
  void OnClickBtnStart();

  // ---- Set by the template ----
  engine::Handle<engine::GameObject> themeCell;    // the pooled cell's template
  engine::Handle<engine::GameObject> themeParent;  // where cells go
  std::vector<engine::Handle<engine::GameObject>> gridCoords;
  engine::Handle<engine::GameObject> NewMatchView;
  engine::Handle<engine::Text> currLevelText;
  engine::Handle<engine::Button> btnStart;
  engine::Handle<engine::GameObject> Dialog;
  engine::Handle<engine::Button> Dialog_btnClose;
  engine::Handle<engine::Text> Dialog_Title;
  engine::Handle<engine::Text> Dialog_tips;
  engine::Handle<engine::Text> Dialog_themeName;
  engine::Handle<engine::Image> Dialog_themeIcon;
  engine::Handle<engine::Image> Dialog_themeVipImg;
  engine::Handle<engine::Button> Dialog_btnYes;

  // ---- State ----
  PoolManager themePool;
  std::vector<ThemeGrid*> themeList;
  int rewardID = 0;
  int currentDialogThemeID = 0;
  bool currChange_isVip = false;
  int currStep = 0;
  int currRandomStep = 0;
  bool isPlayingSeleAnim = true;
  std::shared_ptr<FightStartViewData> receiveData;

  // The roulette's candidates: every cell's theme for a VIP player, else the normal themes only.
  std::vector<int> RouletteCandidates(bool vip) const;
  // Steps the roulette lights: a full lap over the cells, ending on the cell before the chosen one.
  static int RouletteSteps(int chosenPlace, int cellCount);

 private:
  void LoadThemeItem();
  engine::Routine SeleAnim();
  void StopSeleAnim();
  void ApplyTheme(int id);
  MatchOpponent* Match() const;
  int rouletteRun_ = 0;  // a new roulette, or closing, ends the last one

 public:
  BOOST_DESCRIBE_CLASS(FightStartView, (ViewBase),
                       (themeCell, themeParent, gridCoords, NewMatchView, currLevelText, btnStart,
                        Dialog, Dialog_btnClose, Dialog_Title, Dialog_tips, Dialog_themeName,
                        Dialog_themeIcon, Dialog_themeVipImg, Dialog_btnYes),
                       (), ())
};

}  // namespace hemline::game
