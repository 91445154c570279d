#pragma once
// The dress-up screen's two category bars. A bar has three levels of pooled cells: type tabs (one
// per category the contest offers), shop-list tiles (an item with its colour variants) and colour
// tiles (one per variant of a colourful item). The clothes bar slides in from the right, the
// make-up bar rises from below; the colour strip fades in and out. What switching a cell does to
// the model is the screen's business (dress_up_view.cpp); the bar builds cells, keeps the maps
// from item to cell and tells the screen.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/bar_show_stute.h"
#include "game/app/view/view_base.h"
#include "game/data/basic_types.h"
#include "game/data/catalogue_tables.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

class DressUpView;
class GoType;
class GoShopList;
class GoColor;

// ---- Cells ----

struct GoTypeData : ViewData {
  const TypeData* typedata = nullptr;
  std::function<void(GoType&, bool)> callback;
  engine::Handle<engine::ToggleGroup> group;
};

// A category tab.
class GoType : public ViewBase {
 public:
  using ViewBase::Open;
  void Close() override;
  void RegisterToggle() override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  const TypeData* Data() const { return viewdata ? viewdata->typedata : nullptr; }
  void OnToggle(bool on);

  engine::Handle<engine::Image> ImgBoxBg, ImgSelect, ImgIcon, ImgLockIcon, ImgLimLine, ImgLimLineH,
      ImgDressUp;
  engine::Handle<engine::Toggle> ToggleSelecet;
  // Index 0 for a clothes tab, 1 for a make-up tab.
  std::vector<SpriteName> ListBoxBgSprite, ListSelectSprite;
  std::shared_ptr<GoTypeData> viewdata;
  std::vector<glm::vec2> rectsize;  // by PrimpType
  bool IsSelect = false;
  std::vector<engine::Color> IconColrList;  // not selected, selected

 private:
  void Show();
  void StyleByMode();

 public:
  BOOST_DESCRIBE_CLASS(GoType, (ViewBase),
                       (ImgBoxBg, ImgSelect, ImgIcon, ImgLockIcon, ImgLimLine, ImgLimLineH,
                        ImgDressUp, ToggleSelecet),
                       (), ())
};

struct GoShopListData : ViewData {
  const ShopListData* shoplistdata = nullptr;
  std::function<void(GoShopList&, bool)> callback;
  engine::Handle<engine::ToggleGroup> group;
};

// An item tile: the item's icon, its lock and price, and the countdown of a running trial.
class GoShopList : public ViewBase {
 public:
  using ViewBase::Open;
  void Close() override;
  void RegisterToggle() override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  const ShopListData* Data() const { return viewdata ? viewdata->shoplistdata : nullptr; }
  const DressData* GetFirstDressDataOnShopList() const;
  // Asks the screen to show or hide the unlock bar, with no price and no outcome handler.
  void FreshBtnBottom(BarShowStute statu, ItemID itemid);
  void ShowRewardView(int dressid);
  // The lock, price and countdown, from the saved unlocks.
  void FreshLock();
  void FreshTrailTime();
  void OnToggle(bool on);
  bool TrialTimerRunning() const { return trial_timer_ != 0; }

  engine::Handle<engine::Image> ImgIcon;
  engine::Handle<engine::GameObject> goLock;
  engine::Handle<engine::Image> ImgLockBg, ImgLockIcon, ImgActiveIcon;
  engine::Handle<engine::Text> txtPrice;
  engine::Handle<engine::Toggle> ToggleSelecet;
  engine::Handle<engine::GameObject> GoTime;
  engine::Handle<engine::Text> TextTime;
  std::vector<SpriteName> LockIcons;  // index 2 cash, 3 diamonds
  engine::Handle<DressUpView> dressView;
  std::shared_ptr<GoShopListData> viewdata;

 private:
  void StopTrailTimer();
  int trial_timer_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(GoShopList, (ViewBase),
                       (ImgIcon, goLock, ImgLockBg, ImgLockIcon, ImgActiveIcon, txtPrice,
                        ToggleSelecet, GoTime, TextTime),
                       (), ())
};

struct GoColorData : ViewData {
  const ShopListData* shoplistdata = nullptr;
  const DressData* dressdata = nullptr;
  std::function<void(GoColor&)> callback;
  engine::Handle<engine::ToggleGroup> group;
};

// A colour variant of a colourful item.
class GoColor : public ViewBase {
 public:
  using ViewBase::Open;
  void Close() override;
  void RegisterToggle() override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  const DressData* Data() const { return viewdata ? viewdata->dressdata : nullptr; }
  void ShowRewardView(int dressid);
  void FreshLock();
  void OnToggle(bool on);

  engine::Handle<engine::Image> ImgIcon, ImgLockIcon;
  engine::Handle<engine::Toggle> ToggleSelecet;
  std::vector<SpriteName> LockIcons;  // index 0 ordinary lock, 1 activity lock
  engine::Handle<DressUpView> dressView;
  std::shared_ptr<GoColorData> viewdata;
  std::vector<glm::vec2> rectsize;  // by PrimpType
  bool IsSelect = false;

 public:
  BOOST_DESCRIBE_CLASS(GoColor, (ViewBase), (ImgIcon, ImgLockIcon, ToggleSelecet), (), ())
};

// ---- Bars ----

class GoParent : public engine::Component {
 public:
  // Builds the bar from the contest context: a tab per category of `types` that has items.
  virtual void Init(const std::vector<GoodsType>& types, PrimpType ptype, GoodsType defaultshow);
  virtual void FreshTypes();
  virtual void FreshShopList(const TypeData& t);
  virtual void FreshColor(const ShopListData& s);
  virtual void SetListBarShowStute(BarShowStute) {}
  virtual void ShowColorStute(BarShowStute stute);
  virtual void ReFreshListBar();
  virtual void OnSwitchRoleMode(PrimpType p) { _primpType = p; }

  // The dress the screen's model wears in `type`; 0 when none.
  int GetDressIDOnRoleDataByPart(GoodsType type) const;
  // The shop list of that dress among the tiles shown; 0 when none.
  int GetShopListIDOnRoleDataByPart(GoodsType type) const;
  // Gives the model the look last put together from unlocked items.
  void ResetData();
  virtual void RefreshTypeBarScroll() {}

  // Cell handlers (what they do to the model: the screen's try-on rules).
  void OnClickTypeToggle(GoType& tab, bool on);
  void OnClickShopListToggle(GoShopList& tile, bool on);
  void OnClickColorToggle(GoColor& tile);
  void OnSwitchType(const TypeData& t);
  void SwitchShopListOn(const ShopListData& s);
  void SwitchShopListOff(const ShopListData& s);
  void DressOn(int dressid);
  void DressOff(int dressid);
  // Takes a locked try-on off the tab's category.
  void FreshUnlockDress(GoType& tab);
  // The unlock bar's offer after a tile is switched on: hidden for an unlocked item.
  void OfferShopListUnlock(GoShopList& tile);
  void OfferColorUnlock(GoColor& tile);
  // The worn marks on the tabs.
  void FreshTypeShow();

  // Lookups the screen and tests use.
  GoType* TypeTab(GoodsType type) const;
  GoShopList* ShopTile(int shoplistid) const;
  GoColor* ColorTile(int dressid) const;
  // The tile listing the dress among those shown, or null.
  GoShopList* TileOfDress(int dressid) const;
  PrimpType CurPrimpType() const { return _primpType; }
  const RoleBodyData& RecordBodyData() const { return *recordBodyData; }
  const OrderedMap<GoodsType, OrderedMap<int, std::vector<int>>>& DressUpDic() const {
    return _dressupdic;
  }

  // Cell templates the pools copy (bound by the template).
  engine::Handle<engine::GameObject> typeCell, shopCell, colorCell;
  PoolManager typepool, shoppool, colorpool;
  engine::Handle<engine::ScrollRect> scrollTypeBar;
  engine::Handle<engine::ToggleGroup> typeBar, goodBar, colorBar;
  engine::Handle<engine::GameObject> goBar, goColorBar, goColorBox;
  engine::Handle<DressUpView> dressView;

 protected:
  void OnCreate() override;
  // Points the pools at their cell templates and parents (a bar may be built while hidden).
  void BindPools();
  // Slides goBar between the two places.
  void SlideBar(BarShowStute stute, glm::vec2 shown, glm::vec2 hidden);
  // Switches a tile on without telling anyone.
  static void SetToggleSilently(engine::Toggle* toggle, bool on);

  BarShowStute _barStute = BarShowStute::Show;
  BarShowStute _colorBarStute = BarShowStute::Hide;
  PrimpType _primpType = PrimpType::DressUp;
  GoodsType _curShowType = GoodsType::Hair;
  OrderedMap<GoodsType, OrderedMap<int, std::vector<int>>> _dressupdic;
  std::map<GoodsType, engine::Handle<GoType>> _dicTypeItem;
  std::map<int, engine::Handle<GoShopList>> _dicShopListItem;
  std::map<int, engine::Handle<GoColor>> _dicItem;
  std::map<int, int> _dicDressItem;
  engine::Tween showTween;
  engine::Tween barTween;
  std::unique_ptr<RoleBodyData> recordBodyData = std::make_unique<RoleBodyData>();

 public:
  BOOST_DESCRIBE_CLASS(GoParent, (engine::Component),
                       (typeCell, shopCell, colorCell, scrollTypeBar, typeBar, goodBar, colorBar,
                        goBar, goColorBar, goColorBox),
                       (), ())
};

// The clothes bar, with the make-up button.
class GoDressUp : public GoParent {
 public:
  void InitDressUp(const std::vector<GoodsType>& types, std::function<void()> OnMakeUp);
  void SetListBarShowStute(BarShowStute stute) override;
  void RefreshTypeBarScroll() override;
  // Switches off, with its event, the tile that lists the dress when it is shown.
  void TurnGoShopListItemOff(int dressid);

  engine::Handle<engine::Button> btnMakeUp;
  engine::Handle<engine::GameObject> handAnim;  // the pointing hand on the make-up button

 protected:
  void OnStart() override;

 public:
  BOOST_DESCRIBE_CLASS(GoDressUp, (GoParent), (btnMakeUp, handAnim), (), ())
};

// The make-up bar.
class GoMakeUp : public GoParent {
 public:
  void InitMakeUp(const std::vector<GoodsType>& types);
  void SetListBarShowStute(BarShowStute stute) override;
  void RefreshTypeBarScroll() override;

 public:
  BOOST_DESCRIBE_CLASS(GoMakeUp, (GoParent), (), (), ())
};

}  // namespace hemline::game
