// The dress-up screen: opening in either layout, the two modes, hiding and showing the editing
// controls, and the ways of leaving.

#include "game/dressup/dress_up_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/app/audio/audio_view.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/dress_up_kit.h"
#include "game/dressup/dress_up_links.h"
#include "game/dressup/dress_up_rules.h"
#include "game/dressup/go_parent.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {

namespace {

using dressup::SetShown;
using OpenType = ViewData::DressViewOpenType;

// Drives the screen from three shared values: the opening type picks the contest or post layout,
// _curPrimpType tells clothes from make-up, and _isUIShow tells whether the editing controls are
// out. Open keeps its data, SetUpModel puts a fresh look on the model, and the chosen layout then
// fills the bars from the theme's categories. A mode switch runs through ZoomInto and ends in
// ZoomDone, with zooming_ refusing further switches in between. Slides set their final state in
// completion callbacks, so code that runs right after starting one still sees the old state.
constexpr float kThemeTipDelay = 0.2f;
constexpr float kGuideDelay = 0.5f;
constexpr float kGuideRetrySeconds = 0.25f;  // how often a waiting tutorial looks again
constexpr float kBackToMapDelay = 0.1f;
constexpr float kButtonShownY = 120;
// The finish button and the bottom control share this resting place and swap: one sinks to -200
// while the other rises.
constexpr float kButtonHiddenY = -200;
constexpr float kFinishShownY = 180;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kSwitchParentShownX = 130;
constexpr float kGoBtnListMargin = 20;
// The zoom into make-up waits for the wipe to cover the screen; the way back is quicker.
constexpr float kIntoMakeUpDelay = 1.3f;
constexpr float kIntoMakeUpSeconds = 0.5f;
constexpr float kBackToDressDelay = 0.5f;
constexpr float kBackToDressSeconds = 0.1f;
constexpr float kMakeUpGuideDelay = 1.5f;
constexpr int kMakeUpGuideStep = 1;
constexpr int kStepAfterMakeUpGuide = 2;
constexpr int kPostTheme = 999;
constexpr int kPostLevel = 1;
constexpr int kSortOrder = DressUpView::kSortingOrder;

// Both overloads turn an empty handle into a null pointer, so callers need a single test before
// they move anything.
engine::RectTransform* RectOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->rectTransform() : nullptr;
}
template <class T>
engine::RectTransform* RectOf(const engine::Handle<T>& component) {
  return component ? component->gameObject().rectTransform() : nullptr;
}

void SetClickable(const engine::Handle<engine::Button>& button, bool on) {
  if (auto* b = button.Get()) b->SetInteractable(on);
}

// Shows the wipe and hides it again after the length of its first clip.
void PlayWipe(const engine::Handle<engine::GameObject>& wipe) {
  if (!wipe) return;
  wipe->SetActive(true);
  auto* animator = wipe->GetComponent<engine::Animator>();
  // Without an animator the length is 0, so the wipe is hidden again with no wait.
  const float length = animator ? animator->FirstClipLength() : 0;
  engine::Handle<engine::GameObject> handle = wipe;
  engine::Tweens::DelayedCall(wipe->id(), length, [handle] {
    if (auto* object = handle.Get()) object->SetActive(false);
  });
}

void FadeIn(const engine::Handle<engine::Image>& image) {
  auto* target = image.Get();
  if (!target) return;
  // Starting from 0 makes the fade visible even when the image was left opaque by an earlier one.
  target->SetAlpha(0);
  engine::Tweens::Fade(*target, 1, kFadeInSeconds);
}

// Row order is kept, so the order of the table decides the order of the categories in a bar.
std::vector<GoodsType> TypesOf(const std::vector<const TypeData*>& rows, PrimpType primp) {
  std::vector<GoodsType> types;
  for (const TypeData* row : rows)
    if (row && row->PrimpTy == primp) types.push_back(row->ID);
  return types;
}

}  // namespace

void DressUpView::OnCreate() {
  // The model is built once and reused by later openings. If there is no place to build it,
  // _roleBody stays empty, which is why the methods below test it.
  if (!_roleBody && goRolePot) _roleBody = BuildRoleBodyTree(*goRolePot);
  // An unlocked garment bursts into stars where the trail lands, and make-up sparkles where it
  // goes on.
  if (_roleBody && starBurst) _roleBody->ParLight = starBurst;
  if (_roleBody && makeUpEffects) {
    _roleBody->goMakeUpEffect = makeUpEffects;
    // The four effects are found by child name, so renaming one in the scene breaks the link
    // without a compile error.
    _roleBody->parKouHong = makeUpEffects->Find("parKouHong");
    _roleBody->parMeiBi = makeUpEffects->Find("parMeiBi");
    _roleBody->parShuaZi = makeUpEffects->Find("parShuaZi");
    _roleBody->parJieMao = makeUpEffects->Find("parJieMao");
  }
  // ShowRoleTailEffOnPart draws its trails from this pool, so the prefab and parent must be set
  // before the first item flies.
  trailPool.m_Prefab = trailCell;
  trailPool.parent = engine::Handle<engine::GameObject>(&gameObject());
}

void DressUpView::KeepOpenData(const ViewDataPtr& data) {
  // Data of another kind leaves _data null while m_ViewData still holds it, hence the tests on
  // _data before its mode or ID is read.
  _data = std::dynamic_pointer_cast<DressUpData>(data);
  m_ViewData = data;
  // Opening without data counts as type No, which leads to the contest layout.
  m_DressViewOpenType = data ? data->DressOpenType : OpenType::No;
}

bool DressUpView::IsPostLayout() const {
  return m_DressViewOpenType == OpenType::SendNewData ||
         m_DressViewOpenType == OpenType::UserData || m_DressViewOpenType == OpenType::socialData;
}

engine::Button* DressUpView::ControlQ() const {
  // This is the button that makes room for the unlock bar and slides away with the controls. It
  // can be null, so callers test the result.
  return m_DressViewOpenType == OpenType::SendNewData ? btnNext.Get() : btnHideUI.Get();
}

std::shared_ptr<RoleBodyData> DressUpView::ShowRoleData() const {
  // Callers share this look with the model: OnRoleDressReset writes the background through it,
  // while OnClickedPhoto copies it before changing anything.
  return _roleBody ? _roleBody->Data() : nullptr;
}

void DressUpView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  _data = std::dynamic_pointer_cast<DressUpData>(data);
  EventHub::FreshRandInfo.Set(id(), [this] { FreshRandInfo(); });
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
    canvas->SetSortingOrder(kSortOrder);
  SetSortingOrder(kSortOrder);
  if (goUnlockBoxDot) {
    // The box and its mask take the world position of one marker, so they stay aligned with each
    // other wherever the marker is placed.
    const glm::vec3 dot = goUnlockBoxDot->transform().position();
    if (goUnlockBoxMask) goUnlockBoxMask->transform().SetPosition(dot);
    if (goUnlockBox) goUnlockBox->transform().SetPosition(dot);
  }
  m_DressViewOpenType = data ? data->DressOpenType : OpenType::No;
  // The bars reach the screen through this handle, for example to open the unlock bar or dress the
  // model, so it is set before Open fills them.
  if (_dressUpBar) _dressUpBar->dressView = engine::Handle<DressUpView>(this);
  if (_makeUpBar) _makeUpBar->dressView = engine::Handle<DressUpView>(this);
}

void DressUpView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Every opening dresses for its own contest or post, so a screen left in make-up mode comes
  // back in clothes mode with fresh bars.
  if (_curPrimpType == PrimpType::MakeUp) BackToClothesAtOnce();
  {
    KeepOpenData(data);
    if (AudioView* audio = Global::A.Get()) audio->PlayMusic(Audio::BGM换装);
    SetShown(TipsText, false);
    // Set before the layout is built, because BringBackControlQ brings the bottom control in only
    // while this flag is true.
    _isUIShow = true;
    SetClickable(btnBg, false);
    if (auto* rect = RectOf(btnFinish))
      rect->SetAnchoredPosition({rect->anchoredPosition().x, kButtonHiddenY});
    SetShown(btnFinish, false);
    SetShown(ImgUnlockBg, dressup::IsShown(btnFinish));
    SetShown(goMakeUpUnlockbox, false);
    SetShown(btnBackDressUp, false);
    SetUpModel();
  }
  // Steps 10 and 11 of the tutorial point at the hide button and the finish button, the two taps
  // that lead out of editing.
  dressup::AddGuide(dressup::kGuideDressUp, 10, btnHideUI ? &btnHideUI->gameObject() : nullptr);
  dressup::AddGuide(dressup::kGuideDressUp, 11, btnFinish ? &btnFinish->gameObject() : nullptr);
}

void DressUpView::BackToClothesAtOnce() {
  _curPrimpType = PrimpType::DressUp;
  // A zoom cut short by leaving the screen may not have reached ZoomDone; left set, this flag
  // would block later mode switches.
  zooming_ = false;
  if (_dressUpBar) _dressUpBar->OnSwitchRoleMode(PrimpType::DressUp);
  if (_makeUpBar) _makeUpBar->gameObject().SetActive(false);
  SetShown(makeupZhuanchang1, false);
  SetShown(makeupZhuanchang2, false);
  DressStageFor(PrimpType::DressUp);
  if (auto* model = _roleBody ? _roleBody->gameObject().rectTransform() : nullptr) {
    // Running moves are stopped first, or they would go on pulling the model away from the place
    // and scale set below.
    engine::Tweens::Kill(*_roleBody);
    const float z = model->localScale().z;
    // The anchors go back to the centre before the position is set, because an anchored position
    // is measured from them.
    model->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (auto* dress = RectOf(rectDressPot)) model->SetAnchoredPosition(dress->anchoredPosition());
    model->SetLocalScale({kDressScale, kDressScale, z});
  }
}

void DressUpView::SetUpModel() {
  SetShown(goUI, true);
  if (!_roleBody) return;
  _roleBody->gameObject().SetActive(true);
  // A new look for each opening, so nothing worn in the last contest or post carries over.
  auto look = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(kDressScale));
  look->primpType = PrimpType::DressUp;
  _roleBody->ReView(look);
  auto& model = _roleBody->transform();
  const glm::vec3 at = model.localPosition();
  model.SetLocalPosition({kModelDressX, at.y, at.z});
  // A post keeps the default look's body and background; the level and theme task below apply to
  // contests.
  if (IsPostLayout()) {
    OpenPostLayout();
    return;
  }
  // Without a contest under way there is no level to take a body from, so a home context is built
  // first and then read again.
  if (!dressup::Context() || !dressup::Context()->levelData) dressup::BuildHomeContext();
  const CustomThemeData* ctx = dressup::Context();
  // The level's body and the task's background replace the defaults in the look. The two
  // OnRoleDressReset calls then read these ids back and show them.
  if (ctx && ctx->levelData) look->dicBodyID()[GoodsType::Body] = ctx->levelData->bodyDressid;
  if (ctx && ctx->themeTaskData)
    look->dicBodyID()[GoodsType::BackGround] = ctx->themeTaskData->BgDressid;
  OnRoleDressReset(WornIn(*look, GoodsType::Body), true);
  OnRoleDressReset(WornIn(*look, GoodsType::BackGround), true);
  // This has to follow the default dressing, since it swaps in a whole new look and would
  // otherwise be overwritten.
  if (_data && _data->DressMode == DressUpMode::Edit) StartFromSavedLook();
  OpenContestLayout();
}

void DressUpView::StartFromSavedLook() {
  // Editing a saved look starts from that look, not from the default one.
  const auto saved = Storage::GetRoleEditData(_data->ID);
  // If the record is gone, the screen goes on with the default look already in place.
  if (!saved) return;
  // The look is copied, so edits stay out of the stored record until the player chooses to save.
  auto look = std::make_shared<RoleBodyData>(saved->RoleData);
  // Scale and mode come from this screen, not from the record, which may hold other values.
  look->scale = kDressScale;
  look->primpType = PrimpType::DressUp;
  _roleBody->ReView(look);
  // ReView dresses the figure; the background picture belongs to the screen and is loaded
  // separately.
  OnRoleDressReset(WornIn(*look, GoodsType::BackGround), true);
}

void DressUpView::FillBars(int themeid) {
  // One list of rows serves both bars and is split by PrimpTy. A theme without rows gives two
  // empty bars.
  const auto rows = GameDataTool::GetTypeCache(themeid).value_or(std::vector<const TypeData*>{});
  if (_makeUpBar) {
    _makeUpBar->InitMakeUp(TypesOf(rows, PrimpType::MakeUp));
    // The make-up bar is filled now but stays hidden until a switch to make-up.
    _makeUpBar->gameObject().SetActive(false);
  }
  if (_dressUpBar)
    _dressUpBar->InitDressUp(TypesOf(rows, PrimpType::DressUp),
                             [this] { OnSwitchDressUpOrMakeUp(PrimpType::MakeUp); });
}

void DressUpView::OpenContestLayout() {
  SetShown(btnThemeTip, true);
  SetShown(btnHideUI, true);
  SetShown(btnNext, false);
  SetShown(btnChange, false);
  // The studio would cover every target of the first contest's tutorial, so it waits until then;
  // so does the make-up tab, which shows through the tutorial's hole over the clothes bar and
  // would hide the clothes the tutorial still points at.
  SetShown(btnPhoto, Storage::DressUpStep() > 0);
  if (_dressUpBar) SetShown(_dressUpBar->btnMakeUp, Storage::DressUpStep() > 0);
  const CustomThemeData* ctx = dressup::Context();
  // With no theme in the context, the categories are those of theme 0.
  FillBars(ctx && ctx->themeData ? ctx->themeData->ID : 0);
  if (_dressUpBar) _dressUpBar->SetListBarShowStute(BarShowStute::Show);
  FreshRandInfo();
  // Hiding the unlock bar also slides the bottom control into place, so this call does more than
  // clear an old offer.
  FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
  ShowThemeTip();
}

// The pop-up and the tutorial come a moment later, and only while the screen is still open: the
// theme button tapped just before leaving would put them over the map, the tutorial's hole over a
// city card that the pop-up covers.
void DressUpView::ShowThemeTip() {
  engine::Handle<DressUpView> self(this);
  // Two checks in one: the handle tells whether the screen still exists, the state whether it is
  // still open.
  auto still_open = [self] { return self && self->GetStatu() == ViewStatu::开启; };
  engine::Tweens::DelayedCall(id(), kThemeTipDelay, [still_open] {
    if (!still_open()) return;
    dressup::OpenThemeInfo([] {
      if (SDKView* sdk = Global::SDK.Get()) sdk->Guide(dressup::kGuideDressUp, 1);
      dressup::RaiseGuide(dressup::kGuideDressUp, 1);
    });
  });
  if (Storage::DressUpStep() <= 0) {
    // Each start of the wait takes a new number, so an older wait gives up. After two taps the
    // numbers are 1 and 2; when wait 1 wakes it sees 2 and returns.
    const int serial = ++guide_wait_serial_;
    engine::Tweens::DelayedCall(id(), kGuideDelay, [self, serial] {
      if (self) self->OpenGuideWhenInFront(serial);
    });
  }
}

// While another screen stands over this one (the store, opened from the top bar in that moment),
// the tutorial waits for it to close: its holes would show that screen, with nothing in them that
// moves the tutorial on. A later tap on the theme button starts the wait over.
void DressUpView::OpenGuideWhenInFront(int serial) {
  if (serial != guide_wait_serial_ || GetStatu() != ViewStatu::开启) return;
  if (InFrontWithItsBrief()) {
    dressup::OpenGuide(dressup::kGuideDressUp);
    return;
  }
  engine::Handle<DressUpView> self(this);
  // The same serial is passed on, so this remains one wait that looks again every quarter of a
  // second.
  engine::Tweens::DelayedCall(id(), kGuideRetrySeconds, [self, serial] {
    if (self) self->OpenGuideWhenInFront(serial);
  });
}

bool DressUpView::InFrontWithItsBrief() const {
  ViewManager* vm = ViewManager::Instance();
  if (!vm) return true;
  const ViewBase* brief = vm->FindView("ThemeInfoView");
  const std::vector<ViewBase*> stack = vm->Stack();
  // Walks down from the top, skipping the theme pop-up, and judges by the first other view. With
  // map, this screen, pop-up the answer is true; with map, this screen, store it is false.
  for (auto view = stack.rbegin(); view != stack.rend(); ++view)
    if (*view != brief) return *view == this;
  return false;
}

void DressUpView::OpenPostLayout() {
  SetShown(btnThemeTip, false);
  SetShown(btnHideUI, false);
  SetShown(btnNext, true);
  SetShown(btnChange, true);
  SetShown(btnPhoto, true);
  if (_dressUpBar) SetShown(_dressUpBar->btnMakeUp, true);
  if (auto* next = btnNext.Get()) {
    // The layout is set up on each opening of a post, so the old listener is cleared first.
    // Otherwise one tap would run the action once per opening so far.
    next->onClick.Clear();
    ButtonExtension::AddListener(*next, [this] { OnClickedNext(); });
  }
  if (auto* change = btnChange.Get()) {
    change->onClick.Clear();
    ButtonExtension::AddListener(*change, [this] { OnClickedChange(); });
  }
  const int task = GameDataTool::GetThemeTaskID(kPostTheme);
  // A post has no contest behind it, so it gets its own context from a fixed theme and level, with
  // the all-items shop list. This replaces whatever context the last contest left.
  auto ctx = std::make_shared<CustomThemeData>();
  ctx->levelData = GameDataTool::GetLevelData(kPostLevel);
  ctx->themeData = GameDataTool::GetThemeData(kPostTheme);
  ctx->themeTaskData = GameDataTool::GetThemeTaskData(task);
  if (auto lists = GameDataTool::GetShopList(ShopListConfig::kAllItems))
    ctx->shoplistCache = *lists;
  Global::CTD = ctx;
  // The same theme id feeds the context and the bars, so the categories shown match the theme
  // stored above.
  FillBars(kPostTheme);
  if (_dressUpBar) _dressUpBar->SetListBarShowStute(BarShowStute::Show);
  dressup::OpenMenu();
}

void DressUpView::OnClickedNext() {
  // The background is outside the model's tree, so its sprite name is handed over apart from the
  // figure.
  if (auto* bg = imgDressBg.Get()) RoleBoadyData::m_ImageBg = bg->spriteName();
  // The post takes the whole figure, whichever mode the screen is in.
  const bool makeUp = _curPrimpType == PrimpType::MakeUp && _roleBody;
  // The model is put in clothes mode just while RefreshRoleBody collects its images, then returned
  // to make-up. The order matters: collected earlier, the images would show the make-up view.
  if (makeUp) _roleBody->ShowMode(PrimpType::DressUp);
  RefreshRoleBody();
  if (makeUp) _roleBody->ShowMode(PrimpType::MakeUp);
  auto data = std::make_shared<ViewData>();
  data->DressOpenType = OpenType::SendNewData;
  // The composer gets both the view the post began from and this screen as the current one.
  if (m_ViewData) data->m_UpView = m_ViewData->m_UpView;
  data->m_CurrentView = engine::Handle<ViewBase>(this);
  dressup::OpenComposer(data);
  dressup::OpenMenu();
  dressup::FreshMenuFor(dressup::SavedLooksView());
  SetComposerBack();
}

void DressUpView::SetComposerBack() {
  // Back works in two steps: the first press closes the composer and gives the bar a new action,
  // the second leaves the post flow.
  dressup::SetTopBar(dressup::TopMode::Mode_2, [this] {
    dressup::HideComposer();
    dressup::SetTopBar(dressup::TopMode::Mode_2, [this] { LeavePostFlow(); });
  });
}

void DressUpView::LeavePostFlow() {
  // Back to the feed or the own profile that began the post, with the map beneath it.
  dressup::LeavePostFlow();
}

void DressUpView::OnClickedChange() {
  RefreshRoleBody();
  dressup::OpenSavedLooks();
}

void DressUpView::FreshView() {
  if (IsPostLayout()) {
    // Back on top after a prompt, the store or the saved looks: the bar's back must still lead
    // out, to the composer's own first step while it shows, else out of the post flow.
    if (dressup::ComposerShowing()) {
      SetComposerBack();
    } else {
      dressup::SetTopBar(dressup::TopMode::Mode_2, [this] { OnClickedBack(); });
    }
  } else {
    // The bar's style follows the current mode, but both modes share the same way back.
    dressup::SetTopBar(
        _curPrimpType == PrimpType::MakeUp ? dressup::TopMode::Mode_3 : dressup::TopMode::Mode_2,
        [this] { OnClickedBack(); });
  }
}

void DressUpView::RegisterButtons() {
  using BE = ButtonExtension;
  // Buttons missing from the scene are skipped. The last argument turns off the usual tap sound
  // for the three payment buttons, which play the purchase sound themselves.
  auto bind = [](const engine::Handle<engine::Button>& button, std::function<void()> action,
                 bool sound = true) {
    if (auto* b = button.Get()) BE::AddListener(*b, std::move(action), sound);
  };
  bind(btnFinish, [this] { OnClickedFinishDress(); });
  bind(btnBackDressUp, [this] { OnClickedBackDressUp(); });
  bind(btnReset, [this] { OnClickedReset(); });
  bind(btnRandom, [this] { OnClickedRandom(); });
  bind(btnHideUI, [this] { OnClickedHideUI(); });
  bind(btnBg, [this] { OnClickedBgTap(); });
  bind(
      btnAD, [this] { OnClickAD(); }, false);
  bind(
      btnBuy,
      [this] {
        dressup::PlaySound(Audio::购买音效);
        OnClickBuy(ItemID::Cash);
      },
      false);
  bind(
      btnDiamond,
      [this] {
        dressup::PlaySound(Audio::购买音效);
        OnClickBuy(ItemID::Diamond);
      },
      false);
  bind(btnCloseUnlockBox, [this] { OnClickCloseUnlockBox(); });
  bind(btnThemeTip, [this] { ShowThemeTip(); });
  bind(btnPhoto, [this] { OnClickedPhoto(); });
  SetBackCallback([this] { OnClickedBack(); });
}

void DressUpView::RegisterToggle() {
  if (auto* toggle = toggleMaskSwitch.Get())
    toggle->onValueChanged.Add(id(), [this](bool on) { OnToggleMaskSwitch(on); });
}

void DressUpView::Close() { ViewBase::Close(); }

// ---- Hiding and showing the controls ----

void DressUpView::OnClickedHideUI() {
  // The tutorial is told before the controls start to move, and from this button alone; a tap on
  // the background skips that report.
  dressup::RaiseGuide(dressup::kGuideDressUp, 10);
  OnClickedBg();
}

void DressUpView::OnClickedBgTap() {
  // An open unlock bar takes the tap: its handler hears 关闭 and the method returns, so the same tap
  // can't bring the controls back as well.
  if (dressup::IsShown(BtnBottom)) {
    if (OnClickCallBack) OnClickCallBack(GetWay::关闭);
    SetShown(btnBackDressUp, _curPrimpType == PrimpType::MakeUp);
    return;
  }
  // While the controls are out, a background tap does nothing; it is the way back after they were
  // hidden.
  if (!_isUIShow) OnClickedBg();
}

void DressUpView::OnClickedBg() {
  // Taps on the background are refused during the slide. HideControls allows them again at its
  // end, in clothes mode.
  SetClickable(btnBg, false);
  SetShown(btnThemeTip, false);
  if (_isUIShow) {
    HideControls();
  } else {
    ShowControls();
  }
}

void DressUpView::HideControls() {
  const bool makeUp = _curPrimpType == PrimpType::MakeUp;
  if (auto* rect = RectOf(toggleMaskSwitchParent)) {
    // One and a half screen widths takes the toggle well past the edge: on a screen 1080 wide it
    // moves to 1620.
    engine::Tweens::AnchorMoveX(*rect, 1.5f * Global::ScreenSize.x, kMoveSeconds)
        .OnComplete([this] {
          // The flag turns false when the slide ends, so while the controls are leaving they still
          // count as shown.
          _isUIShow = false;
          SetShown(toggleMaskSwitchParent, false);
          // The mode is read again here rather than taken from makeUp, since it may have changed
          // during the slide.
          if (_curPrimpType == PrimpType::DressUp) SetClickable(btnBg, true);
        });
  } else {
    // With no toggle to wait for, the same end state is set at once.
    _isUIShow = false;
    if (!makeUp) SetClickable(btnBg, true);
  }
  if (makeUp) {
    if (_makeUpBar) _makeUpBar->SetListBarShowStute(BarShowStute::Hide);
  } else {
    if (_dressUpBar) _dressUpBar->SetListBarShowStute(BarShowStute::Hide);
    if (_roleBody)
      engine::Tweens::LocalMoveX(_roleBody->transform(), 0, kMoveSeconds).OnComplete([this] {
        SetShown(TipsText, true);
      });
  }
  SetShown(TipsText, false);
  if (goBtnList) {
    engine::Tweens::LocalMoveX(goBtnList->transform(), -Global::ScreenSize.x, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] { SetShown(goBtnList, false); });
  }
  if (engine::Button* q = ControlQ()) {
    q->SetInteractable(false);
    engine::Handle<engine::Button> handle = q;
    engine::Tweens::AnchorMoveY(*q->gameObject().rectTransform(), kButtonHiddenY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([handle] { SetShown(handle, false); });
  }
  // The button has to be active before the slide, or its rise from -200 to 180 would not be seen.
  SetShown(btnFinish, true);
  if (auto* rect = RectOf(btnFinish)) {
    engine::Tweens::AnchorMoveY(*rect, kFinishShownY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] {
          // The backdrop shows only if the finish button is still there when the slide ends.
          SetShown(ImgUnlockBg, dressup::IsShown(btnFinish));
          FadeIn(ImgUnlockBg);
        });
  }
}

void DressUpView::ShowControls() {
  const bool makeUp = _curPrimpType == PrimpType::MakeUp;
  // The toggle returns only if the last FreshMaskSwitch found a use for it, so changing clothes
  // decides what is shown here.
  SetShown(toggleMaskSwitchParent, _isToggleMaskSwitchShow);
  if (auto* rect = RectOf(toggleMaskSwitchParent)) {
    engine::Tweens::AnchorMoveX(*rect, kSwitchParentShownX, kMoveSeconds).OnComplete([this] {
      _isUIShow = true;
    });
  } else {
    _isUIShow = true;
  }
  if (makeUp) {
    // Make-up has neither the side buttons nor the tuck toggle, so the toggle shown a moment ago
    // is hidden again.
    SetShown(goBtnList, false);
    SetShown(toggleMaskSwitchParent, false);
    if (_makeUpBar) _makeUpBar->SetListBarShowStute(BarShowStute::Show);
  } else {
    SetShown(goBtnList, true);
    SetShown(TipsText, false);
    SetShown(btnThemeTip, !IsPostLayout());
    const float width = gameObject().rectTransform() ? gameObject().rectTransform()->size().x
                                                     : Global::ScreenSize.x;
    if (goBtnList)
      engine::Tweens::LocalMoveX(goBtnList->transform(), kGoBtnListMargin - width / 2,
                                 kMoveSeconds);
    if (_dressUpBar) _dressUpBar->SetListBarShowStute(BarShowStute::Show);
    if (_roleBody) engine::Tweens::LocalMoveX(_roleBody->transform(), kModelDressX, kMoveSeconds);
  }
  SetShown(TipsText, false);
  if (engine::Button* q = ControlQ()) {
    // Activated before it moves, but not tappable until it has arrived, so a tap on the way up has
    // no effect.
    q->gameObject().SetActive(true);
    engine::Handle<engine::Button> handle = q;
    engine::Tweens::AnchorMoveY(*q->gameObject().rectTransform(), kButtonShownY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([handle] {
          if (auto* b = handle.Get()) b->SetInteractable(true);
        });
  }
  if (auto* rect = RectOf(btnFinish)) {
    engine::Tweens::AnchorMoveY(*rect, kButtonHiddenY, kMoveSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] {
          // The finish button and its backdrop stay visible during the slide down and are switched
          // off once it is out of sight.
          SetShown(btnFinish, false);
          SetShown(ImgUnlockBg, false);
        });
  }
}

// ---- Modes ----

void DressUpView::OnSwitchDressUpOrMakeUp(PrimpType p) {
  // A switch during a zoom would start a second set of moves on the same model, so it is ignored.
  if (p == _curPrimpType || zooming_) return;
  // The bar to hide belongs to the mode being left, so this comes before _curPrimpType changes.
  if (_curPrimpType == PrimpType::MakeUp) {
    if (_makeUpBar) _makeUpBar->SetListBarShowStute(BarShowStute::Hide);
  } else if (_dressUpBar) {
    _dressUpBar->SetListBarShowStute(BarShowStute::Hide);
  }
  SetShown(btnThemeTip, false);
  dressup::SetTopBar(dressup::TopMode::Mode_3, [this] { OnClickedBack(); });
  // Set before the unlock bar is refreshed below: BringBackControlQ reads it, and on the way into
  // make-up it must slide the bottom control away.
  _curPrimpType = p;
  if (_dressUpBar) _dressUpBar->OnSwitchRoleMode(p);
  SetShown(btnBackDressUp, false);
  FreshBtnBottom<GoShopList>(BarShowStute::Hide, ItemID::Cash, 0, nullptr);
  ZoomInto(p);
  // The make-up worn at the switch becomes the base for GetMakeUpChanges. Switching back
  // overwrites it too, so a comparison has to be made before the switch.
  RecordMakeUp();
}

void DressUpView::DressStageFor(PrimpType p) {
  const bool clothes = p == PrimpType::DressUp;
  SetShown(m_Wing, clothes);
  SetShown(m_Light, clothes);
  if (!BtnBottom) return;
  // The unlock bar has a place for each mode. The clothes marker is applied by local position and
  // the make-up marker by world position, so the two are not interchangeable.
  if (clothes && m_BtnPos) {
    BtnBottom->transform().SetLocalPosition(m_BtnPos->transform().localPosition());
  } else if (!clothes && goBottomBtnMakeUpDot) {
    BtnBottom->transform().SetPosition(goBottomBtnMakeUpDot->transform().position());
  }
}

void DressUpView::ZoomInto(PrimpType p) {
  if (!_roleBody) return;
  auto* model = _roleBody->gameObject().rectTransform();
  const glm::vec2 dressAt =
      RectOf(rectDressPot) ? RectOf(rectDressPot)->anchoredPosition() : glm::vec2{kModelDressX, 0};
  const glm::vec2 makeAt =
      RectOf(rectMakePot) ? RectOf(rectMakePot)->anchoredPosition() : glm::vec2{0, 0};
  // Depth scale is carried through unchanged; the zoom alters x and y alone.
  const float z = model ? model->localScale().z : 1;
  zooming_ = true;
  if (p == PrimpType::MakeUp) {
    PlayWipe(makeupZhuanchang1);
    DressStageFor(PrimpType::MakeUp);
    engine::Tweens::DelayedCall(id(), kIntoMakeUpDelay, [this, model, makeAt, z] {
      // Even with nothing to move, ZoomDone must run, or zooming_ would stay set and later
      // switches would be refused.
      if (!model) return ZoomDone(PrimpType::MakeUp);
      // Make-up mode anchors the model to the bottom centre, and makeAt is measured from there.
      model->SetAnchors({0.5f, 0}, {0.5f, 0});
      engine::Tweens::AnchorMove(*model, makeAt, kIntoMakeUpSeconds);
      engine::Tweens::Scale(*model, glm::vec3{kMakeUpScale, kMakeUpScale, z}, kIntoMakeUpSeconds)
          .OnComplete([this] { ZoomDone(PrimpType::MakeUp); });
    });
    return;
  }
  PlayWipe(makeupZhuanchang2);
  DressStageFor(PrimpType::DressUp);
  // The way back is over 0.6 seconds after it starts (0.5 waiting, 0.1 moving), against 1.8 for
  // the way in.
  engine::Tweens::DelayedCall(id(), kBackToDressDelay, [this, model, makeAt, dressAt, z] {
    if (!model) return ZoomDone(PrimpType::DressUp);
    model->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Changing the anchors shifts what the anchored position means, so the starting point is set
    // again before the move begins.
    model->SetAnchoredPosition(makeAt);
    engine::Tweens::AnchorMove(*model, dressAt, kBackToDressSeconds);
    engine::Tweens::Scale(*model, glm::vec3{kDressScale, kDressScale, z}, kBackToDressSeconds)
        .OnComplete([this] { ZoomDone(PrimpType::DressUp); });
  });
}

void DressUpView::ZoomDone(PrimpType p) {
  zooming_ = false;
  // The controls count as hidden until ShowControls has slid them in and sets the flag itself.
  _isUIShow = false;
  _curPrimpType = p;
  ShowControls();
  if (_roleBody) _roleBody->ShowMode(p);
  if (p == PrimpType::MakeUp) {
    if (_makeUpBar) _makeUpBar->SetListBarShowStute(BarShowStute::Show);
    SetShown(btnBackDressUp, true);
    // Runs for a player whose saved step is 1. The step becomes 2 as the guide opens, so later
    // visits to make-up skip it.
    if (Storage::DressUpStep() == kMakeUpGuideStep) {
      dressup::AddGuide(dressup::kGuideMakeUpIni, 1, nullptr);
      engine::Tweens::DelayedCall(id(), kMakeUpGuideDelay, [this] {
        dressup::OpenGuide(dressup::kGuideMakeUpIni, [this] {
          if (_makeUpBar) _makeUpBar->RefreshTypeBarScroll();
        });
        Storage::SetDressUpStep(kStepAfterMakeUpGuide);
      });
    }
    return;
  }
  if (_dressUpBar) _dressUpBar->SetListBarShowStute(BarShowStute::Show);
  dressup::FreshMenuFor(this);
}

void DressUpView::RecordMakeUp() {
  if (auto look = ShowRoleData()) MakeUpRecord = RecordMakeUpOf(*look);
}

std::map<GoodsType, int> DressUpView::GetMakeUpChanges() const {
  auto look = ShowRoleData();
  // Without a look there is nothing to compare, and the empty map reads as no change.
  return look ? MakeUpChanges(MakeUpRecord, *look) : std::map<GoodsType, int>{};
}

// ---- Leaving ----

void DressUpView::OnClickedBack() {
  // The two post types checked here leave at once, to the profile or out of the post flow. Other
  // opening types go on to the question below.
  if (m_DressViewOpenType == OpenType::UserData) {
    Close();
    dressup::OpenProfile();
    return;
  }
  if (m_DressViewOpenType == OpenType::SendNewData) {
    LeavePostFlow();
    return;
  }
  auto prompt = TwoButtonQuestion(dressup::Text(dressup::text::kLeaveQuestion),
                                  dressup::Text(dressup::text::kConfirm), popBtnColorType::red,
                                  dressup::Text(dressup::text::kCancel), popBtnColorType::blue);
  prompt->isShowClose = false;
  prompt->Callback = [this](const std::string& pressed) {
    // Any other answer leaves the screen as it is, so cancelling needs no code of its own.
    if (!dressup::Pressed(pressed, dressup::text::kConfirm)) return;
    engine::Tweens::DelayedCall(id(), kBackToMapDelay, [] {
      // The chosen stage is reset before the map opens, so the map does not start from the contest
      // just left.
      GameDataTool::ResetSelectStage();
      dressup::OpenMap();
    });
    dressup::RequestInterstitial(AdDes::换装界面返回主界面);
  };
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<PromptBoxView>(prompt);
}

void DressUpView::OnClickedBackDressUp() {
  if (_curPrimpType == PrimpType::MakeUp) {
    if (zooming_) return;
    // Read before the switch, because OnSwitchDressUpOrMakeUp records the make-up again and the
    // difference would be lost. The advert is asked for only if something changed.
    const bool changed = !GetMakeUpChanges().empty();
    OnSwitchDressUpOrMakeUp(PrimpType::DressUp);
    if (changed) dressup::RequestInterstitial(AdDes::化妆界面点返回);
    return;
  }
  if (!_data || _data->DressMode != DressUpMode::Edit) return;
  // Shared by the unchanged look and both answers to the save question, so the ways home stay the
  // same.
  auto leaveHome = [this] {
    Close();
    dressup::OpenHome();
    dressup::RequestInterstitial(AdDes::换装界面返回主界面);
  };
  if (GetIsCurRoleCompareShowRole()) return leaveHome();
  auto prompt = TwoButtonQuestion(dressup::Text(dressup::text::kSaveQuestion),
                                  dressup::Text(dressup::text::kDontSave), popBtnColorType::red,
                                  dressup::Text(dressup::text::kSave), popBtnColorType::blue);
  // This question can be closed without an answer; neither branch below matches then, and the
  // player goes on editing.
  prompt->isShowClose = true;
  prompt->Callback = [this, leaveHome](const std::string& pressed) {
    if (dressup::Pressed(pressed, dressup::text::kSave)) {
      engine::log::Info("点击了保存按钮啊");
      // The stored record is read again and only its ID and look are replaced, so its other fields
      // are kept.
      if (auto saved = Storage::GetRoleEditData(_data->ID); saved && ShowRoleData()) {
        saved->ID = _data->ID;
        saved->RoleData = *ShowRoleData();
        Storage::SaveRoleEditData(*saved);
      }
      leaveHome();
    } else if (dressup::Pressed(pressed, dressup::text::kDontSave)) {
      engine::log::Info("点击了不保存按钮啊");
      leaveHome();
    }
  };
  if (ViewManager* vm = ViewManager::Instance()) vm->OpenView<PromptBoxView>(prompt);
}

bool DressUpView::GetIsCurRoleCompareShowRole() const {
  const auto saved = Storage::GetRoleEditData(_data ? _data->ID : 0);
  auto look = ShowRoleData();
  if (!saved || !look) {
    engine::log::Error("目标编辑人物数据为Null");
    // Missing data counts as unchanged, so OnClickedBackDressUp leaves without asking about
    // saving.
    return true;
  }
  return SameLook(saved->RoleData, *look);
}

void DressUpView::OnClickedPhoto() {
  // The studio poses the whole figure, whichever mode the screen is in.
  std::shared_ptr<RoleBodyData> look;
  if (auto shown = ShowRoleData()) {
    // A copy is changed to clothes mode; the look on the model keeps the mode the player is in.
    look = std::make_shared<RoleBodyData>(*shown);
    look->primpType = PrimpType::DressUp;
  }
  dressup::OpenPhoto(look, _data ? _data->ID : 0);
  SetClickable(btnBg, false);
  // The controls are brought back out behind the studio, so the player returns to the editing
  // state even if they had been hidden.
  _isUIShow = false;
  ShowControls();
}

// ---- Saved looks ----

void DressUpView::RefreshRoleBody() {
  // These lists belong to RoleBoadyData and outlive this screen, so what an earlier figure left is
  // cleared before the model is read. Without a model they stay empty.
  RoleBoadyData::RoleBoadyImageList.clear();
  RoleBoadyData::RoleRoadyImageObjActiveName.clear();
  RoleBoadyData::RoleRoadyImageObjActiveBool.clear();
  RoleBoadyData::RoleBoadyList.clear();
  if (_roleBody) RoleBoadyData::GetRoleBoadyImageList(_roleBody->gameObject());
}

void DressUpView::UseModelList() {
  // Works the other way from RefreshRoleBody, passing the model to SetRoleBoadyImage. It clears
  // just this list and leaves the other three as they are.
  RoleBoadyData::RoleBoadyList.clear();
  if (_roleBody) RoleBoadyData::SetRoleBoadyImage(_roleBody->gameObject());
}

}  // namespace hemline::game
