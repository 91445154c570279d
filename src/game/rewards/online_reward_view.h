#pragma once
// Online rewards: outfit sets handed out over play time. One card per set, in table order; the
// first set is always open, each later one once every earlier set is complete. On an open set each
// press of the card's button grants the next two locked items, free once the set's countdown has
// run out or at once for a rewarded advert. A box shows the two items won, and a try-on panel
// (GetTheSet) shows the set on the player's saved look and leads into the dress-up editor.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"
#include "game/data/role_body_data.h"
#include "game/data/saved_records.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_part_icon.h"

namespace hemline::game {

// The card button's look; an index into the card's btnSprites.
enum class OnlineButtonStatu : int {
  广告_红 = 0,      // red: watch an advert (text 10048, advert icon)
  获取_蓝 = 1,      // blue: take the items (text 10004)
  一件穿戴_绿 = 2,  // green: wear the whole set (text 10077)
};

// The screen is opened without data.
struct OnlineRewardViewData : ViewData {};

// One set's saved state, handed to its card.
struct OnlineRewardCardData : ViewData {
  OnlineRewardItemData state;
  std::function<void(int)> ItemCallBack;  // run with the set id after a grant; not saved
};

struct PartDressItemData : ViewData {
  SpriteName ItemIcon;
  int DressID = 0;
};

// One item of a set: shadowed while locked, ticked once won, highlighted when it is next.
class PartDressItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void OnFresh();
  void ShowWaitEff(bool shown);

  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::GameObject> imgShadow;
  engine::Handle<engine::GameObject> imgSele;
  engine::Handle<engine::GameObject> waitSelectionEff;
  std::shared_ptr<PartDressItemData> _data;

 public:
  BOOST_DESCRIBE_CLASS(PartDressItem, (ViewBase), (imgIcon, imgShadow, imgSele, waitSelectionEff),
                       (), ())
};

class OnlineRewardView;

// One set's card.
class OnlineRewardItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  // Redraws the model picture and the look wearing the set.
  void OnFresh();
  // Re-reads the saved state and redraws the tip, the button and the highlights.
  void OnFreshStute();
  // Unlocks the next two locked items for good and shows them in the box; `restartClock` starts
  // the countdown again (and, when the set is now complete, the next incomplete set's).
  void GetUnlockItems(bool restartClock);

  engine::Handle<engine::Image> imgRoleModel;
  engine::Handle<engine::GameObject> scrollItems;
  engine::Handle<engine::GameObject> content;  // the cells' parent
  engine::Handle<engine::GameObject> cellTemplate;
  engine::Handle<engine::Text> txtTips;
  engine::Handle<engine::Button> btnAD;
  engine::Handle<engine::Text> txtBtnTip;
  engine::Handle<engine::GameObject> imgAD;  // advert icon
  std::vector<std::string> btnSprites;       // sprite addresses, one per button look
  PoolManager itemPool;
  std::vector<PartDressItem*> _listItems;
  std::shared_ptr<OnlineRewardCardData> _data;
  const OnlineRewardData* _config = nullptr;
  std::shared_ptr<RoleBodyData> _roleBodyData;
  int currUnlockCount = 0;

 private:
  void OnFreshTime();
  void ShowTwoWaitEff();
  void ShowButtonStatu(OnlineButtonStatu statu);
  void OnClickButton();
  void WearSet();
  void StopTimers();
  OnlineRewardView* Screen() const;

  engine::TimerId clock_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(OnlineRewardItem, (ViewBase),
                       (imgRoleModel, scrollItems, content, cellTemplate, txtTips, btnAD, txtBtnTip,
                        imgAD, btnSprites),
                       (), ())
};

// One tile of the try-on panel.
struct GetTheSetItem {
  int dressid = 0;
  engine::Handle<engine::GameObject> imgMask;  // the tile's "shadow"
  bool isunlock = false;
};

// The try-on panel: the set on the player's saved look, and a button that wins the rest or leads
// into the editor.
class GetTheSet : public engine::Component {
 public:
  void Open(int setId);
  void ClearObjs();

  engine::Handle<engine::GameObject> ScrollItemsContent;
  engine::Handle<engine::GameObject> tileTemplate;  // children "icon" and "shadow"
  engine::Handle<engine::GameObject> modelHolder;   // where the model is built
  engine::Handle<RoleBody> _roleBody;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::GameObject> listBox;
  engine::Handle<engine::GameObject> iconAd;
  engine::Handle<engine::Button> btnDress;
  engine::Handle<engine::Button> btnLater;
  engine::Handle<engine::Animator> animEffect;
  engine::Handle<engine::Animator> animView;
  std::vector<engine::Handle<engine::GameObject>> effectitems;
  engine::Handle<engine::Text> textBtnDress;
  std::vector<std::string> btnSprites;  // sprite addresses, one per button look
  PoolManager itemPool;
  std::shared_ptr<RoleBodyData> changeRoleData;
  bool IsAnimDone = false;
  std::vector<GetTheSetItem> _listItems;
  std::optional<RoleEditData> editData;

  void FreshButtons();
  void StartAnim();

 protected:
  void OnEnable() override;

 private:
  void OnClickDress();
  void OnClickLater();
  void GrantOnPanel();
  void SaveLook();
  int UnlockedCount() const;
  OnlineRewardView* Screen() const;

  int setId_ = 0;
  bool bound_ = false;

 public:
  BOOST_DESCRIBE_CLASS(GetTheSet, (engine::Component),
                       (ScrollItemsContent, tileTemplate, modelHolder, titleText, listBox, iconAd,
                        btnDress, btnLater, animEffect, animView, effectitems, textBtnDress,
                        btnSprites),
                       (), ())
};

class OnlineRewardView : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  // The box that presents the items won (0 for an item slot left empty).
  void OpenCardBoxAni(int setId, int id1, int id2);
  // Every card re-reads its state and redraws its cells.
  void FreshAllItem();
  // Plays the transition and opens the try-on panel for a set.
  void ShowGetTheSetView(int setId);

  engine::Handle<engine::GameObject> scrollItems;
  engine::Handle<engine::GameObject> content;  // the cards' parent
  engine::Handle<engine::GameObject> cardTemplate;
  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Button> btnBack;
  PoolManager itemPool;
  engine::Handle<engine::Animator> theBoxAni;      // with a child "tips"
  engine::Handle<engine::Animator> zhuanchangAni;  // the transition ("zhuanchang": scene change)
  engine::Handle<engine::GameObject> iconHolder1;  // where the two item icons are built
  engine::Handle<engine::GameObject> iconHolder2;
  engine::Handle<RolePartIcon> rolePartIcon1;
  engine::Handle<RolePartIcon> rolePartIcon2;
  engine::Handle<engine::Button> btnBg;
  engine::Handle<engine::Button> btnTry;
  engine::Handle<engine::GameObject> View1;  // the card list page
  engine::Handle<engine::GameObject> GetTheSetView;
  engine::Handle<GetTheSet> getTheSet;
  bool _isTouch = false;
  std::shared_ptr<OnlineRewardViewData> _data;
  int rewardDataID = -1;

 private:
  void OnClickBg();
  void OnClickTry();

 public:
  BOOST_DESCRIBE_CLASS(OnlineRewardView, (ViewBase),
                       (scrollItems, content, cardTemplate, txtTitle, btnBack, theBoxAni,
                        zhuanchangAni, iconHolder1, iconHolder2, btnBg, btnTry, View1,
                        GetTheSetView, getTheSet),
                       (), ())
};

}  // namespace hemline::game
