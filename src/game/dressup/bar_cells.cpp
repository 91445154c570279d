// The three cells of a category bar: type tabs, shop-list tiles with their lock, price and trial
// countdown, and colour tiles.

#include "engine/scene/rect_transform.h"
#include "engine/time/timer_scheduler.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/dress_up_view.h"
#include "game/dressup/go_parent.h"
#include "game/dressup/reward_views.h"

namespace hemline::game {

namespace {

using dressup::PlaySound;
using dressup::SetShown;

constexpr int kTrialTimeParts = 3;
constexpr double kCountdownSeconds = 1;

// Cell sizes by PrimpType (DressUp, MakeUp, Album).
constexpr glm::vec2 kTypeSizes[] = {{130, 145}, {155, 130}, {155, 130}};
constexpr glm::vec2 kColorSizes[] = {{100, 120}, {120, 100}, {120, 100}};

// The kit's looks for the cells: tab boxes and selection frames (clothes, make-up), lock icons.
const std::vector<SpriteName> kTabBoxSprites = {"ui_cat_box", "ui_cat_box_makeup"};
const std::vector<SpriteName> kTabSelectSprites = {"ui_cat_select", "ui_cat_select_makeup"};
// Index 0 tints an unselected tab and index 1 the selected one.
const std::vector<engine::Color> kTabIconColours = {engine::Color{0.925f, 0.776f, 0.878f, 1},
                                                    engine::Color{1, 1, 1, 1}};
// FreshLock reads this by index: 3 for a diamond price, 2 for other priced items, so the order
// matters.
const std::vector<SpriteName> kTileLockIcons = {"ui_lock_small", "ui_badge_activity", "item_cash",
                                                "item_diamond"};
// Index 1 marks an activity item and index 0 any other locked colour.
const std::vector<SpriteName> kColourLockIcons = {"ui_lock_small", "ui_badge_activity"};

// A type outside 0 to 2 takes the first size instead of reading past the array.
glm::vec2 SizeFor(const glm::vec2 (&sizes)[3], PrimpType type) {
  const int index = static_cast<int>(type);
  return sizes[index >= 0 && index < 3 ? index : 0];
}

void SetSize(engine::GameObject& object, glm::vec2 size) {
  if (auto* rect = object.rectTransform()) rect->SetSizeDelta(size);
}

// An empty sprite name leaves the image untouched. With native off, the icon keeps the size it
// already has rather than taking the picture's.
void SetIcon(const engine::Handle<engine::Image>& image, const SpriteName& sprite,
             bool native = true) {
  if (auto* target = image.Get(); target && !sprite.empty()) {
    target->SetSprite(sprite);
    if (native) target->SetNativeSize();
  }
}

// Table colours are bytes and the engine's are fractions, so 255 becomes 1 and 51 becomes 0.2.
engine::Color ColourOf(const Color32& c) {
  return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Without a group the toggle stays in whatever group it had.
void JoinGroup(engine::Toggle* toggle, const engine::Handle<engine::ToggleGroup>& group) {
  if (toggle && group) toggle->SetGroup(group.Get());
}

void OpenRewardBag(int dressid) {
  auto data = std::make_shared<RewardBagViewData>();
  data->dressID = dressid;
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<RewardBagView>(data);
}

}  // namespace

// ---- GoType ----

void GoType::Init(ViewDataPtr data) {
  ListBoxBgSprite = kTabBoxSprites;
  ListSelectSprite = kTabSelectSprites;
  IconColrList = kTabIconColours;
  rectsize.assign(std::begin(kTypeSizes), std::end(kTypeSizes));
  ViewBase::Init(data);
}

void GoType::RegisterToggle() {
  if (auto* toggle = ToggleSelecet.Get())
    toggle->onValueChanged.Add(id(), [this](bool on) { OnToggle(on); });
}

void GoType::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  viewdata = std::dynamic_pointer_cast<GoTypeData>(data);
  // Starts from unselected, so that the first switch on passes the equality test in OnToggle.
  IsSelect = false;
  SetShown(ImgDressUp, false);
  if (!Data()) return;
  Show();
  StyleByMode();
  if (Data()->ID == GoodsType::Shoes) dressup::AddGuide(dressup::kGuideDressUp, 7, &gameObject());
  if (Data()->ID == GoodsType::Dress) dressup::AddGuide(dressup::kGuideDressUp, 4, &gameObject());
}

void GoType::Show() {
  if (auto* icon = ImgIcon.Get()) icon->SetColor(IconColrList.at(0));
  SetShown(ImgBoxBg, true);
  SetIcon(ImgIcon, Data()->ImgIcon);
  SetShown(ImgLimLine, false);
  SetShown(ImgLimLineH, false);
  SetShown(ImgLockIcon, false);
  JoinGroup(ToggleSelecet.Get(), viewdata->group);
  SetSize(gameObject(), SizeFor(kTypeSizes, Data()->PrimpTy));
}

// Clothes tabs take sprite 0 and hang from the middle of their right edge at x 65; other tabs take
// sprite 1 and stand on the middle of their bottom edge at y -72. Box and selection frame get the
// same placement, so the frame lies where the box was when OnToggle swaps them.
void GoType::StyleByMode() {
  const bool clothes = Data()->PrimpTy == PrimpType::DressUp;
  const std::size_t index = clothes ? 0 : 1;
  for (auto* image : {ImgBoxBg.Get(), ImgSelect.Get()}) {
    if (!image) continue;
    const auto& list = image == ImgBoxBg.Get() ? ListBoxBgSprite : ListSelectSprite;
    image->SetSprite(list.at(index));
    image->SetNativeSize();
    auto* rect = image->gameObject().rectTransform();
    if (!rect) continue;
    rect->SetPivot(clothes ? glm::vec2{1, 0.5f} : glm::vec2{0.5f, 0});
    rect->SetLocalPosition(clothes ? glm::vec3{65, 0, 0} : glm::vec3{0, -72, 0});
  }
}

void GoType::OnToggle(bool on) {
  // A repeated notification of the same state is dropped, so the sound, the guide step and the
  // callback run once per change.
  if (on == IsSelect) return;
  IsSelect = on;
  if (on && Data()) {
    PlaySound(Audio::通用点击按钮);
    if (Data()->ID == GoodsType::Shoes) dressup::RaiseGuide(dressup::kGuideDressUp, 7);
    if (Data()->ID == GoodsType::Dress) dressup::RaiseGuide(dressup::kGuideDressUp, 4);
  }
  // The plain box is visible only while the tab is off.
  SetShown(ImgBoxBg, !on);
  if (auto* icon = ImgIcon.Get()) icon->SetColor(IconColrList.at(on ? 1 : 0));
  if (viewdata && viewdata->callback) viewdata->callback(*this, on);
}

void GoType::Close() {
  ViewBase::Close();
  // Switched off silently, since a notification would run OnToggle and call back from a tab that
  // is closing. The listener does not run, so IsSelect has to be cleared by hand.
  if (auto* toggle = ToggleSelecet.Get()) toggle->SetIsOnWithoutNotify(false);
  IsSelect = false;
}

// ---- GoShopList ----

void GoShopList::Init(ViewDataPtr data) {
  LockIcons = kTileLockIcons;
  ViewBase::Init(data);
}

void GoShopList::RegisterToggle() {
  if (auto* toggle = ToggleSelecet.Get())
    toggle->onValueChanged.Add(id(), [this](bool on) { OnToggle(on); });
}

void GoShopList::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  viewdata = std::dynamic_pointer_cast<GoShopListData>(data);
  if (!Data()) return;
  JoinGroup(ToggleSelecet.Get(), viewdata->group);
  if (const auto* ctx = dressup::Context())
    if (const auto* row = ctx->GetData(Data()->ID)) SetIcon(ImgIcon, row->ImgIcon, false);
  // The item a tap puts on is read while the player looks at the tile, not on the tap.
  if (const DressData* first = GetFirstDressDataOnShopList()) dressup::PreloadPieces(first->ID);
  FreshLock();
}

// The first id stands for the whole tile: its sell type, price and pieces are the ones used. The
// result is null without data or with an empty list.
const DressData* GoShopList::GetFirstDressDataOnShopList() const {
  if (!Data() || Data()->ListDressID.empty()) return nullptr;
  return GameDataTool::GetDressData(Data()->ListDressID.front());
}

// The lock follows the whole list, while the badge and price come from its first item. Open calls
// this, and FreshTrailTime calls it again when a trial ends.
void GoShopList::FreshLock() {
  const auto* ctx = dressup::Context();
  if (!Data() || !ctx) return;
  const bool locked = !ctx->IsShoplistVaild(Data()->ID);
  SetShown(goLock, locked);
  const DressData* first = GetFirstDressDataOnShopList();
  if (!first) return;
  // An activity item has no price to show, so its badge replaces the lock background and price.
  if (first->SellType == UnlockType::Activity) {
    SetShown(ImgLockBg, false);
    SetShown(ImgActiveIcon, true);
  } else {
    SetShown(ImgLockBg, true);
    SetIcon(ImgLockIcon, LockIcons.at(first->SellType == UnlockType::Diamond ? 3 : 2));
    if (auto* price = txtPrice.Get()) price->SetText(std::to_string(first->SellPrice));
    SetShown(ImgActiveIcon, false);
  }
  const bool trial = ctx->IsShoplistOnTrail(Data()->ID);
  SetShown(GoTime, trial);
  SetShown(TextTime, trial);
  // The running check keeps a second refresh during the trial from starting another timer. The
  // timer id is stored before the first countdown call, so a trial found to be over already can
  // cancel it from inside that call. Calling once at once also fills the label without waiting a
  // second for the first tick.
  if (trial && !TrialTimerRunning()) {
    trial_timer_ = engine::Timers::Every(id(), kCountdownSeconds, [this] { FreshTrailTime(); });
    FreshTrailTime();
  }
}

// Runs once a second. An end time that does not parse is treated like one that has passed: in both
// cases no text is left to show and the trial is ended.
void GoShopList::FreshTrailTime() {
  if (!Data()) return StopTrailTimer();
  const auto end = Utils::ParseDateText(Storage::GetSholistOnTrialTime(Data()->ID));
  std::optional<std::string> left;
  if (end) left = Utils::Offset_Time(Utils::GetNowTime(), *end, kTrialTimeParts);
  if (left) {
    if (auto* text = TextTime.Get()) text->SetText(*left);
    return;
  }
  // The stored end is cleared and the timer stopped before FreshLock, because FreshLock asks again
  // whether the list is on trial and starts a timer if it is.
  Storage::ResetSholistOnTrialTime(Data()->ID);
  StopTrailTimer();
  FreshLock();
}

// Zero means no timer, so a second call does nothing.
void GoShopList::StopTrailTimer() {
  if (trial_timer_) engine::Timers::Cancel(trial_timer_);
  trial_timer_ = 0;
}

// The sound and guide step belong to switching on, but the callback hears of both on and off.
// Nothing filters repeats here, unlike in the tab and colour cells.
void GoShopList::OnToggle(bool on) {
  if (on && Data()) {
    if (Data()->PrimpTy == PrimpType::DressUp) {
      PlaySound(Audio::Select);
      PlaySound(Audio::Switch);
    } else if (auto sound = MakeUpTileSound(Data()->GoodsTy)) {
      PlaySound(*sound);
    }
    if (auto step = GuideStepOf(Data()->GoodsTy, false))
      dressup::RaiseGuide(dressup::kGuideDressUp, *step);
  }
  if (viewdata && viewdata->callback) viewdata->callback(*this, on);
}

void GoShopList::FreshBtnBottom(BarShowStute statu, ItemID itemid) {
  if (auto* view = dressView.Get()) view->FreshBtnBottom<GoShopList>(statu, itemid, 0, nullptr);
}

void GoShopList::ShowRewardView(int dressid) { OpenRewardBag(dressid); }

void GoShopList::Close() {
  ViewBase::Close();
  if (auto* toggle = ToggleSelecet.Get()) toggle->SetIsOnWithoutNotify(false);
  // Otherwise the countdown would go on ticking for a closed tile.
  StopTrailTimer();
}

// ---- GoColor ----

void GoColor::Init(ViewDataPtr data) {
  LockIcons = kColourLockIcons;
  rectsize.assign(std::begin(kColorSizes), std::end(kColorSizes));
  ViewBase::Init(data);
}

void GoColor::RegisterToggle() {
  if (auto* toggle = ToggleSelecet.Get())
    toggle->onValueChanged.Add(id(), [this](bool on) { OnToggle(on); });
}

void GoColor::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  viewdata = std::dynamic_pointer_cast<GoColorData>(data);
  IsSelect = false;
  if (!viewdata) return;
  JoinGroup(ToggleSelecet.Get(), viewdata->group);
  if (!Data()) return;
  SetSize(gameObject(), SizeFor(kColorSizes, Data()->PrimpTy));
  if (const DressData* dress = GameDataTool::GetDressData(Data()->ID)) {
    SetIcon(ImgIcon, dress->ImgIcon, false);
    if (auto* icon = ImgIcon.Get()) icon->SetColor(ColourOf(dress->IconColor));
  }
  FreshLock();
}

// The lock is that of this one colour, not of its list. The icon is chosen only while the lock is
// visible.
void GoColor::FreshLock() {
  if (!Data()) return;
  const bool locked = !Storage::GetIsItemUnlock(Data()->ID);
  SetShown(ImgLockIcon, locked);
  if (locked) SetIcon(ImgLockIcon, LockIcons.at(Data()->SellType == UnlockType::Activity ? 1 : 0));
}

// Switching off only records the state; the callback takes no on/off flag and is called for a
// selection alone.
void GoColor::OnToggle(bool on) {
  if (on == IsSelect) return;
  IsSelect = on;
  if (!on || !Data()) return;
  if (Data()->PrimpTy == PrimpType::DressUp) {
    PlaySound(Audio::Select);
    PlaySound(Audio::Switch);
  }
  // The first colour of a list with several does not advance the guide. With the list 11, 12,
  // picking 11 raises nothing and picking 12 raises the step; with 11 alone, picking 11 raises it.
  const auto* list = viewdata->shoplistdata;
  const bool firstOfMany =
      list && list->ListDressID.size() > 1 && list->ListDressID.front() == Data()->ID;
  if (auto step = GuideStepOf(Data()->GoodsTy, true); step && !firstOfMany)
    dressup::RaiseGuide(dressup::kGuideDressUp, *step);
  if (viewdata->callback) viewdata->callback(*this);
}

void GoColor::ShowRewardView(int dressid) { OpenRewardBag(dressid); }

void GoColor::Close() {
  if (auto* toggle = ToggleSelecet.Get()) toggle->SetIsOnWithoutNotify(false);
  IsSelect = false;
  ViewBase::Close();
}

}  // namespace hemline::game
