// Building a category bar from the contest context, sliding it and fading its colour strip.

#include "game/dressup/go_parent.h"

#include "engine/anim/tweens.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_view.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
// The levels at which the pointing hand shows on the make-up button.
constexpr int kHandLevels[] = {2, 3};

// Null covers both an unbound object and one without a group; ShowColorStute then switches the
// strip at once instead of fading it.
engine::CanvasGroup* AlphaGroup(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Asks ahead for the tile icons of every tab, the shown tab's first, so switching tabs shows a
// full list at once.
void PrefetchTileIcons(const std::vector<GoodsType>& types, GoodsType shown) {
  const auto* ctx = dressup::Context();
  if (!ctx) return;
  const auto tab = [&](GoodsType type) {
    for (const ShopListData* list : ctx->GetCache(type))
      if (const ShopListData* row = ctx->GetData(list->ID)) dressup::PrefetchIcon(row->ImgIcon);
  };
  // The loop below skips the shown type, so its icons are not asked for twice.
  tab(shown);
  for (GoodsType type : types)
    if (type != shown) tab(type);
}

// Asks ahead for the colour swatches of a tab's tiles: a tap on a tile shows its swatch row.
void PrefetchSwatchIcons(const std::vector<const ShopListData*>& lists) {
  for (const ShopListData* list : lists)
    for (int dress : list->ListDressID)
      if (const DressData* row = GameDataTool::GetDressData(dress))
        dressup::PrefetchIcon(row->ImgIcon);
}

}  // namespace

void GoParent::OnCreate() { BindPools(); }

// Each pool's parent is the object that carries the matching bar component. An unbound bar leaves
// its pool's parent unchanged.
void GoParent::BindPools() {
  typepool.m_Prefab = typeCell;
  shoppool.m_Prefab = shopCell;
  colorpool.m_Prefab = colorCell;
  if (typeBar) typepool.parent = engine::Handle<engine::GameObject>(&typeBar->gameObject());
  if (goodBar) shoppool.parent = engine::Handle<engine::GameObject>(&goodBar->gameObject());
  if (colorBar) colorpool.parent = engine::Handle<engine::GameObject>(&colorBar->gameObject());
}

// The order matters: the category map must be filled before FreshTypes can make tabs from it, and
// TypeTab finds the default tab only after that. If defaultshow got no tab, none is switched on.
void GoParent::Init(const std::vector<GoodsType>& types, PrimpType ptype, GoodsType defaultshow) {
  BindPools();
  _primpType = ptype;
  _curShowType = defaultshow;
  // This only records the state and does not move goBar. The next SlideBar(Show) therefore snaps
  // into place, while SlideBar(Hide) slides out.
  _barStute = BarShowStute::Show;
  _colorBarStute = BarShowStute::Hide;
  dressup::SetShown(goColorBar, false);
  // Keeps a copy of the look as it is now, which ResetData puts back. Without a view or a look,
  // the earlier copy stays.
  if (auto view = dressView.Get(); view && view->ShowRoleData())
    *recordBodyData = GameDataTool::CloneRoleBodyData(*view->ShowRoleData());
  _dressupdic = {};
  if (const auto* ctx = dressup::Context()) {
    // A type gets a key only once a dress is pushed, so a category with no items makes no tab.
    // List 12 with dresses 31 and 32 under Hair becomes _dressupdic[Hair][12] = {31, 32}.
    for (GoodsType type : types)
      for (const ShopListData* list : ctx->GetCache(type))
        for (int dress : list->ListDressID) _dressupdic[type][list->ID].push_back(dress);
  }
  FreshTypes();
  PrefetchTileIcons(types, _curShowType);
  if (GoType* tab = TypeTab(_curShowType))
    if (auto* toggle = tab->ToggleSelecet.Get()) toggle->SetIsOn(true);
}

// Rebuilds the tabs without switching one on; Init does that itself. A type without a data row
// gets no tab, so TypeTab can return null for it.
void GoParent::FreshTypes() {
  _dicTypeItem.clear();
  typepool.Clear();
  for (const auto& [type, lists] : _dressupdic) {
    const TypeData* row = GameDataTool::GetTypeData(type);
    if (!row) continue;
    auto data = std::make_shared<GoTypeData>();
    data->typedata = row;
    data->group = typeBar;
    // The callback holds a plain this, so the tabs must not outlive the bar.
    data->callback = [this](GoType& tab, bool on) { OnClickTypeToggle(tab, on); };
    if (GoType* tab = typepool.Get<GoType>(data)) _dicTypeItem[type] = tab;
  }
}

// Rebuilds the tiles of one category along with the lookups from list to tile and from dress to
// list. Both cover only the category listed last, so a dress of another tab is not found through
// them.
void GoParent::FreshShopList(const TypeData& t) {
  _dicShopListItem.clear();
  _dicDressItem.clear();
  shoppool.Clear();
  if (const auto* ctx = dressup::Context()) {
    PrefetchSwatchIcons(ctx->GetCache(t.ID));
    for (const ShopListData* list : ctx->GetCache(t.ID)) {
      auto data = std::make_shared<GoShopListData>();
      data->shoplistdata = list;
      data->group = goodBar;
      data->callback = [this](GoShopList& tile, bool on) { OnClickShopListToggle(tile, on); };
      GoShopList* tile = shoppool.Get<GoShopList>(data);
      if (!tile) continue;
      tile->dressView = dressView;
      _dicShopListItem[list->ID] = tile;
      // The first list keeps a dress that appears in several: with dress 31 in lists 12 and 15,
      // the entry stays 12 and the tile of list 12 answers for it.
      for (int dress : list->ListDressID) _dicDressItem.try_emplace(dress, list->ID);
    }
  }
  // For an IsOnlySwitch category the group refuses to switch its selected tile off, so a choice
  // can be replaced but not cleared by tapping it.
  if (auto* group = goodBar.Get()) group->SetAllowSwitchOff(!t.IsOnlySwitch);
}

void GoParent::FreshColor(const ShopListData& s) {
  _dicItem.clear();
  colorpool.Clear();
  for (int dress : s.ListDressID) {
    dressup::PreloadPieces(dress);  // a swatch tapped next puts its item on at once
    auto data = std::make_shared<GoColorData>();
    // Keeps the address of s, so the caller must pass a row that outlives the swatches, not a
    // temporary.
    data->shoplistdata = &s;
    data->dressdata = GameDataTool::GetDressData(dress);
    data->group = colorBar;
    data->callback = [this](GoColor& tile) { OnClickColorToggle(tile); };
    GoColor* tile = colorpool.Get<GoColor>(data);
    if (!tile) continue;
    tile->dressView = dressView;
    _dicItem[dress] = tile;
  }
}

// _colorBarStute changes only when a fade completes, so during a fade it still holds the old
// state. Hide asked halfway through a fade-in finds Hide recorded and snaps to alpha 0; Show asked
// again there restarts the fade from 0. The running tween is killed first so that its completion
// cannot overwrite the newer request.
void GoParent::ShowColorStute(BarShowStute stute) {
  showTween.Kill();
  engine::CanvasGroup* group = AlphaGroup(goColorBar);
  const bool show = stute == BarShowStute::Show;
  if (_colorBarStute == stute) {
    if (group) group->SetAlpha(show ? 1 : 0);
    dressup::SetShown(goColorBar, show);
    return;
  }
  // The strip must be active before either fade, or a fade-in would run unseen.
  dressup::SetShown(goColorBar, true);
  if (!group) {
    _colorBarStute = stute;
    dressup::SetShown(goColorBar, show);
    return;
  }
  group->SetAlpha(show ? 0 : 1);
  showTween = engine::Tweens::Fade(*group, show ? 1 : 0, kFadeSeconds).OnComplete([this, stute] {
    _colorBarStute = stute;
    if (stute == BarShowStute::Hide) dressup::SetShown(goColorBar, false);
  });
}

// Follows the same rule as ShowColorStute: _barStute changes at the end of the slide, and a
// request equal to the recorded state snaps to its end position. Without a rect nothing moves and
// the state stays as it was.
void GoParent::SlideBar(BarShowStute stute, glm::vec2 shown, glm::vec2 hidden) {
  barTween.Kill();
  auto* rect = goBar ? goBar->rectTransform() : nullptr;
  if (!rect) return;
  const bool show = stute == BarShowStute::Show;
  if (_barStute == stute) {
    rect->SetAnchoredPosition(show ? shown : hidden);
    dressup::SetShown(goBar, show);
    gameObject().SetActive(show);
    return;
  }
  gameObject().SetActive(true);
  dressup::SetShown(goBar, true);
  if (show) {
    // Sliding in starts from the hidden position, wherever the bar stood. Sliding out starts from
    // the current position, so a bar caught on its way does not jump.
    rect->SetAnchoredPosition(hidden);
    barTween = engine::Tweens::AnchorMove(*rect, shown, kSlideSeconds)
                   .SetEase(engine::Ease::OutCubic)
                   .OnComplete([this] { _barStute = BarShowStute::Show; });
  } else {
    barTween = engine::Tweens::AnchorMove(*rect, hidden, kSlideSeconds)
                   .SetEase(engine::Ease::InCubic)
                   .OnComplete([this] {
                     // Only goBar is switched off after a slide out; the snap branch above also
                     // switches off this component's own object.
                     _barStute = BarShowStute::Hide;
                     dressup::SetShown(goBar, false);
                   });
  }
}

// Brings a toggle in line with the look without running its listeners, which SetIsOn would do.
void GoParent::SetToggleSilently(engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void GoParent::ReFreshListBar() {
  if (const TypeData* row = GameDataTool::GetTypeData(_curShowType)) OnSwitchType(*row);
}

// 0 stands for no view, no look or no entry for the category.
int GoParent::GetDressIDOnRoleDataByPart(GoodsType type) const {
  auto view = dressView.Get();
  auto look = view ? view->ShowRoleData() : nullptr;
  if (!look) return 0;
  const int* id = look->dicBodyID().Find(type);
  return id ? *id : 0;
}

// Goes from the worn dress to its list through _dicDressItem, so it gives 0 for a category whose
// tiles are not the ones listed now.
int GoParent::GetShopListIDOnRoleDataByPart(GoodsType type) const {
  const int dress = GetDressIDOnRoleDataByPart(type);
  auto found = _dicDressItem.find(dress);
  return found == _dicDressItem.end() ? 0 : found->second;
}

void GoParent::ResetData() {
  auto view = dressView.Get();
  if (!view || !view->_roleBody) return;
  // The model gets a fresh clone, so later changes to its look do not reach the snapshot and
  // another reset starts from the same point.
  auto look = std::make_shared<RoleBodyData>(GameDataTool::CloneRoleBodyData(*recordBodyData));
  // Overrides the mode stored in the snapshot, so the look is shown in this bar's own mode.
  look->primpType = _primpType;
  view->_roleBody->ReView(look);
}

void GoParent::FreshTypeShow() {
  for (const auto& [type, tab] : _dicTypeItem) {
    if (!tab) continue;
    const TypeData* row = GameDataTool::GetTypeData(type);
    const int worn = GetDressIDOnRoleDataByPart(type);
    // The mark means something other than the default is worn. With DefID 40, worn 41 shows it,
    // while 40 and 0 do not; without a row any id from 1 up shows it.
    dressup::SetShown(tab->ImgDressUp, worn >= 1 && (!row || worn != row->DefID));
  }
}

GoType* GoParent::TypeTab(GoodsType type) const {
  auto found = _dicTypeItem.find(type);
  return found == _dicTypeItem.end() ? nullptr : found->second.Get();
}
GoShopList* GoParent::ShopTile(int shoplistid) const {
  auto found = _dicShopListItem.find(shoplistid);
  return found == _dicShopListItem.end() ? nullptr : found->second.Get();
}
GoColor* GoParent::ColorTile(int dressid) const {
  auto found = _dicItem.find(dressid);
  return found == _dicItem.end() ? nullptr : found->second.Get();
}
// Looks up in two steps, dress to list and list to tile: dress 32 leads to list 12 and then to
// that list's tile. Null when either step fails.
GoShopList* GoParent::TileOfDress(int dressid) const {
  auto found = _dicDressItem.find(dressid);
  return found == _dicDressItem.end() ? nullptr : ShopTile(found->second);
}

// ---- The clothes bar ----

void GoDressUp::OnStart() {
  dressup::AddGuide(dressup::kGuideDressUp, 2, goBar.Get());
  dressup::AddGuide(dressup::kGuideDressUp, 5, goBar.Get());
  dressup::AddGuide(dressup::kGuideDressUp, 8, goBar.Get());
  dressup::AddGuide(dressup::kGuideDressUp, 3, goColorBox.Get());
  dressup::AddGuide(dressup::kGuideDressUp, 6, goColorBox.Get());
  dressup::AddGuide(dressup::kGuideDressUp, 9, goColorBox.Get());
}

void GoDressUp::InitDressUp(const std::vector<GoodsType>& types, std::function<void()> OnMakeUp) {
  Init(types, PrimpType::DressUp, GoodsType::Hair);
  if (auto* button = btnMakeUp.Get()) {
    // Without clearing, a second InitDressUp would leave the earlier listener in place and one tap
    // would run both.
    button->onClick.Clear();
    ButtonExtension::AddListener(*button, [this, OnMakeUp] {
      dressup::SetShown(handAnim, false);
      // Runs for the current tab before OnMakeUp, so the clothes side is dealt with before the
      // mode changes.
      if (GoType* tab = TypeTab(_curShowType)) FreshUnlockDress(*tab);
      if (OnMakeUp) OnMakeUp();
    });
  }
  // Stays false without a context or level data, so the hand is then hidden.
  bool hand = false;
  if (const auto* ctx = dressup::Context(); ctx && ctx->levelData)
    for (int level : kHandLevels) hand = hand || ctx->levelData->ID == level;
  dressup::SetShown(handAnim, hand);
  RefreshTypeBarScroll();
}

// Slides sideways only: the current y is kept, and the hidden place is one screen width to the
// right. With a width of 1080 the bar moves between x 0 and x 1080.
void GoDressUp::SetListBarShowStute(BarShowStute stute) {
  const float y =
      goBar && goBar->rectTransform() ? goBar->rectTransform()->anchoredPosition().y : 0;
  if (stute == BarShowStute::Hide && dressup::IsShown(handAnim)) dressup::SetShown(handAnim, false);
  SlideBar(stute, {0, y}, {Global::ScreenSize.x, y});
}

// Only the vertical axis depends on the stored step; the horizontal setting is passed back
// unchanged. At step 0 this bar cannot scroll vertically, while from step 1 on it can.
void GoDressUp::RefreshTypeBarScroll() {
  if (auto* scroll = scrollTypeBar.Get())
    scroll->SetAxes(scroll->horizontal(), Storage::DressUpStep() > 0);
}

// Switches the tile off with notification, so its listeners run. A dress outside the listed
// category has no tile here and nothing happens.
void GoDressUp::TurnGoShopListItemOff(int dressid) {
  if (GoShopList* tile = TileOfDress(dressid))
    if (auto* toggle = tile->ToggleSelecet.Get()) toggle->SetIsOn(false);
}

// ---- The make-up bar ----

void GoMakeUp::InitMakeUp(const std::vector<GoodsType>& types) {
  Init(types, PrimpType::MakeUp, GoodsType::Blusher);
  RefreshTypeBarScroll();
}

void GoMakeUp::SetListBarShowStute(BarShowStute stute) {
  // Renews the tabs before the bar leaves, so pointers to the old ones must not be kept across a
  // hide.
  if (stute == BarShowStute::Hide) FreshTypes();
  const float x =
      goBar && goBar->rectTransform() ? goBar->rectTransform()->anchoredPosition().x : 0;
  // The hidden place is one screen height below the shown one, with x unchanged.
  SlideBar(stute, {x, 0}, {x, -Global::ScreenSize.y});
}

// Horizontal scrolling is locked at step 1 alone; at step 0 and from 2 on it is free.
void GoMakeUp::RefreshTypeBarScroll() {
  if (auto* scroll = scrollTypeBar.Get())
    scroll->SetAxes(Storage::DressUpStep() != 1, scroll->vertical());
}

}  // namespace hemline::game
