#pragma once
// The dress-up screen: one model, two modes. In the clothes mode the clothes bar stands beside the
// full figure; in the make-up mode the model is zoomed onto the face and the make-up bar rises.
// The screen opens in the contest layout (items of the current contest, ends in the contest) or in
// the post layout (every item of the game, ends in the post composer). Locked items can be tried
// on; the bottom unlock bar offers them for cash, diamonds or a rewarded advert.

#include <functional>
#include <map>
#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/bar_show_stute.h"
#include "game/app/view/view_base.h"
#include "game/data/enums.h"
#include "game/data/role_body_data.h"
#include "game/dressup/dress_up_data.h"
#include "game/dressup/dress_up_rules.h"

namespace hemline::engine {
class Animator;
class Transform;
}  // namespace hemline::engine

namespace hemline::game {

class RoleBody;
class GoDressUp;
class GoMakeUp;
class GoShopList;
class GoColor;

class DressUpView : public ViewBase {
 public:
  using ViewBase::Open;
  using UnlockHandler = std::function<void(GetWay)>;

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void FreshView() override;
  void RegisterButtons() override;
  void RegisterToggle() override;
  void Close() override;

  // The open data when it is a DressUpData; null for the post layout.
  const std::shared_ptr<DressUpData>& Data() const { return _data; }
  // The model's current look; the bars read it to know what is worn.
  std::shared_ptr<RoleBodyData> ShowRoleData() const;
  PrimpType CurPrimpType() const { return _curPrimpType; }
  bool IsToggleMaskSwitchShow() const { return _isToggleMaskSwitchShow; }

  // ---- Modes and controls ----
  void OnSwitchDressUpOrMakeUp(PrimpType p);
  // Hides the editing controls (preview) or shows them again.
  void OnClickedBg();
  void OnClickedHideUI();
  // The make-up changed since the mode last changed, by category (value: the item then worn).
  std::map<GoodsType, int> GetMakeUpChanges() const;
  void OnClickedBackDressUp();
  // The top bar's back button.
  void OnClickedBack();
  void OnClickedPhoto();
  // Whether the look matches the saved look being edited.
  bool GetIsCurRoleCompareShowRole() const;

  // ---- Items on the model ----
  void OnRoleDressReset(int dressid, bool ison, bool iscleareffect = false);
  void FreshMaskSwitch();
  void OnToggleMaskSwitch(bool on);
  void TurnGoShopListItemOff(int dressid);
  void ShowRoleStarEffOnPart(GoodsType type);
  void ShowRoleTailEffOnPart(GoodsType type, engine::Transform* start);

  // ---- The unlock bar ----
  // T is GoShopList or GoColor.
  template <class T>
  void FreshBtnBottom(BarShowStute statu, ItemID itemid, int price, UnlockHandler handler);
  void OnClickAD();
  void OnClickBuy(ItemID currency);
  void GoToModuleByCurrencyShort(ItemID id);
  void OnClickCloseUnlockBox();

  // ---- Finish, random, reset ----
  void OnClickedFinishDress();
  void OnClickedRandom();
  void OnClickedReset();
  void FreshRandInfo();

  // ---- Saved looks and posts ----
  void RefreshRoleBody();
  void UseModelList();

  // ---- Bound by the template ----
  engine::Handle<RoleBody> _roleBody;
  engine::Handle<GoDressUp> _dressUpBar;
  engine::Handle<GoMakeUp> _makeUpBar;
  engine::Handle<engine::GameObject> trailCell;  // what trailPool copies
  PoolManager trailPool;
  engine::Handle<engine::GameObject> goUI, goBtnList;
  engine::Handle<engine::Image> imgDressBg;
  engine::Handle<engine::GameObject> goRolePot;
  engine::Handle<engine::GameObject> rectDressPot, rectMakePot;
  engine::Handle<engine::Button> btnBg, btnHideUI, btnNext, btnChange, btnFinish, btnReset,
      btnRandom, btnBackDressUp, btnThemeTip, btnAD, btnBuy, btnDiamond, btnCloseUnlockBox,
      btnPhoto;
  engine::Handle<engine::Toggle> toggleMaskSwitch;
  engine::Handle<engine::GameObject> toggleMaskSwitchParent;
  engine::Handle<engine::GameObject> randAdIcon, randFreeIcon;
  engine::Handle<engine::Text> randFreeCount;
  engine::Handle<engine::GameObject> TipsText;
  engine::Handle<engine::GameObject> BtnBottom;
  engine::Handle<engine::Text> textPrice, textDiamondPrice;
  engine::Handle<engine::Image> imgBuyItemIcon;
  engine::Handle<engine::Text> txtBuyItemTip, txtADTip;
  engine::Handle<engine::Image> ImgUnlockBg;
  engine::Handle<engine::GameObject> goMakeUpUnlockbox, goUnlockBoxMask, goUnlockBox,
      goUnlockBoxDot, goBottomBtnMakeUpDot, m_BtnPos;
  engine::Handle<engine::GameObject> makeupZhuanchang1, makeupZhuanchang2;  // mode-change wipes
  engine::Handle<engine::GameObject> m_Wing, m_Light;
  // The model's star burst and its make-up effects (children "parKouHong" lipstick,
  // "parMeiBi" brow pencil, "parShuaZi" brush, "parJieMao" lashes): the screen's own, outside
  // the model's tree.
  engine::Handle<engine::GameObject> starBurst, makeUpEffects;

  // The pending unlock of the bar.
  UnlockHandler OnClickCallBack;
  bool IsBottomUnlockColor = false;

  static constexpr int kSortingOrder = 200;
  static constexpr float kDressScale = 0.9f;
  static constexpr float kMakeUpScale = 3.75f;
  static constexpr float kModelDressX = -200;
  static constexpr float kMoveSeconds = 0.5f;

 protected:
  void OnCreate() override;

 private:
  void KeepOpenData(const ViewDataPtr& data);
  void SetUpModel();
  void StartFromSavedLook();
  void BackToClothesAtOnce();
  // The wings and the light stand behind the model in clothes mode only, and the unlock bar sits
  // where each mode keeps it.
  void DressStageFor(PrimpType p);
  void FillBars(int themeid);
  void OpenContestLayout();
  void OpenPostLayout();
  void ShowThemeTip();
  void OpenGuideWhenInFront(int serial);
  // Whether this screen is the one in front, with at most the theme pop-up over it.
  bool InFrontWithItsBrief() const;
  void OnClickedNext();
  void OnClickedChange();
  void LeavePostFlow();
  // The top bar's back while the composer shows: hides it, then leaves the post flow.
  void SetComposerBack();
  void OnClickedBgTap();
  void RecordMakeUp();
  void ZoomInto(PrimpType p);
  void ZoomDone(PrimpType p);
  void HideControls();
  void ShowControls();
  engine::Button* ControlQ() const;
  bool IsPostLayout() const;
  void UnlockCompleted(GetWay way);
  void ShowBottomContent(BarShowStute statu, ItemID itemid, int price, UnlockHandler handler,
                         bool color);
  void FreshBtnBottomOf(BarShowStute statu, ItemID itemid, int price, UnlockHandler handler,
                        bool color);
  void BringBackControlQ();
  void SlideInUnlockBar(BarShowStute statu, ItemID itemid, int price, UnlockHandler handler,
                        bool color);
  FinishInput FinishInputNow(int step) const;
  void OpenFight();
  // The answers to a finish whose look the rules stop or question.
  void AskForMakeUpWithGuide();  // the first time: the tutorial points at the make-up button
  void SayLookIncomplete();
  void AskMakeUpOrCompete();
  void RandomDress();

  std::shared_ptr<DressUpData> _data;
  ViewDataPtr m_ViewData;
  ViewData::DressViewOpenType m_DressViewOpenType = ViewData::DressViewOpenType::No;
  PrimpType _curPrimpType = PrimpType::DressUp;
  bool _isUIShow = true;
  bool _isToggleMaskSwitchShow = false;
  std::map<GoodsType, int> MakeUpRecord;
  bool zooming_ = false;
  bool paying_ = false;
  int guide_wait_serial_ = 0;  // the latest wait for the tutorial to open; older ones give up

 public:
  BOOST_DESCRIBE_CLASS(DressUpView, (ViewBase),
                       (_roleBody, _dressUpBar, _makeUpBar, trailCell, goUI, goBtnList, imgDressBg,
                        goRolePot, rectDressPot, rectMakePot, btnBg, btnHideUI, btnNext, btnChange,
                        btnFinish, btnReset, btnRandom, btnBackDressUp, btnThemeTip, btnAD, btnBuy,
                        btnDiamond, btnCloseUnlockBox, btnPhoto, toggleMaskSwitch,
                        toggleMaskSwitchParent, randAdIcon, randFreeIcon, randFreeCount, TipsText,
                        BtnBottom, textPrice, textDiamondPrice, imgBuyItemIcon, txtBuyItemTip,
                        txtADTip, ImgUnlockBg, goMakeUpUnlockbox, goUnlockBoxMask, goUnlockBox,
                        goUnlockBoxDot, goBottomBtnMakeUpDot, m_BtnPos, makeupZhuanchang1,
                        makeupZhuanchang2, m_Wing, m_Light, starBurst, makeUpEffects),
                       (), ())
};

extern template void DressUpView::FreshBtnBottom<GoShopList>(BarShowStute, ItemID, int,
                                                             UnlockHandler);
extern template void DressUpView::FreshBtnBottom<GoColor>(BarShowStute, ItemID, int, UnlockHandler);

}  // namespace hemline::game
