#include "game/menu/guide_view.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/app/widgets/typewriter_effect.h"
#include "game/app/widgets/ui_sound.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/data/storage.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

constexpr const char* kSocialGuide = "SocialDataView";
constexpr const char* kResultGuide = "FightResultView";
constexpr std::string_view kPopSound = "弹出新手引导";
constexpr std::string_view kVoiceSounds[] = {"新手引导女声"};
constexpr float kMinDistanceSq = 1e-10f;
// Below this height a hand reaching up from under its target would leave the screen, so it
// points down from above instead.
constexpr float kLowTargetY = 480;
// The guide's card stands this high above the screen's bottom edge, clear of the bottom bar and
// the city card; when that would hide the step's own target it moves just below or above it.
constexpr float kLeaderRestY = 540;
constexpr float kLeaderLowestY = 220;
constexpr float kLeaderGap = 24;
constexpr float kGrownEnough = 0.05f;
constexpr float kHandReach = 112;  // from the hand picture's centre to its fingertip
constexpr float kHandTilt = -18;

void PointHandAt(engine::RectTransform& hand, bool from_above) {
  engine::GameObject* picture = hand.gameObject().Find("picture");
  if (!picture) return;
  auto* rect = picture->rectTransform();
  rect->SetAnchoredPosition({0, from_above ? kHandReach : -kHandReach});
  rect->SetLocalEulerAngles({0, 0, from_above ? 180 + kHandTilt : kHandTilt});
}

std::map<int, GuideInfoData*>* StepsOf(const std::string& name) {
  auto it = Global::GuideList.find(name);
  return it == Global::GuideList.end() ? nullptr : &it->second;
}

GuideInfoData* StepOf(const std::string& name, int step) {
  auto* steps = StepsOf(name);
  if (!steps) return nullptr;
  auto it = steps->find(step);
  return it == steps->end() ? nullptr : it->second;
}

bool IsWithin(const engine::Transform& object, const engine::Transform& ancestor) {
  for (const engine::Transform* at = &object; at; at = at->parent())
    if (at == &ancestor) return true;
  return false;
}

engine::Transform* TargetOf(const GuideInfoData& info) {
  if (const auto* handle = std::any_cast<engine::Handle<engine::Transform>>(&info.Target))
    return handle->Get();
  return nullptr;
}

std::string TipText(int id) {
  const auto* texts = Global::GetData<LanguageConfig>();
  return texts ? texts->Get_Text(std::to_string(id)) : std::string("NA");
}

void SendGuideEvent(const std::string& name, int step) {
  if (Global::SDK) Global::SDK->Guide(name, step);
}

}  // namespace

// ---- The mask ----

bool GuideMask::Play(engine::Transform& target, float time, std::function<void()> callback) {
  gameObject().SetActive(true);
  engine::RectTransform* own = rectTransform();
  if (!own) return false;
  // Interface world space is screen pixels, so the target's world position is its screen point.
  const glm::vec2 screen(target.position());
  const glm::vec2 local = own->ScreenToLocalPoint(screen);
  if (!own->rect().Contains(local)) {
    Close();
    return false;
  }
  engine::GameObject* area = gameObject().Find("TargetArea");
  _targetArea = area ? area->GetComponent<engine::RectTransform>() : nullptr;
  if (!_targetArea) return false;
  glm::vec2 size{0, 0};
  glm::vec2 pivot{0.5f, 0.5f};
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&target)) {
    size = rect->WorldRect().size();
    pivot = rect->pivot();
  }
  _targetArea->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  _targetArea->SetPivot(pivot);
  _targetArea->SetSizeDelta(size);
  _targetArea->SetLocalPosition({local.x, local.y, 0});
  _target = _targetArea;
  RefreshHole();
  engine::Tweens::Kill(*_targetArea);
  _targetArea->SetLocalScale({kStartScale, kStartScale, kStartScale});
  engine::Tweens::Scale(*_targetArea, 1.0f, time).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
  return true;
}

void GuideMask::Close() {
  // A hole still shrinking onto its target belongs to a step that is over: its callback would
  // free the screen while the next step holds it.
  if (_targetArea) engine::Tweens::Kill(*_targetArea);
  _target = nullptr;
  gameObject().SetActive(false);
}

void GuideMask::OnLateUpdate() { RefreshHole(); }

void GuideMask::RefreshHole() {
  glm::vec2 low{0, 0};
  glm::vec2 high{0, 0};
  engine::RectTransform* own = rectTransform();
  if (own && _target && _target->gameObject().activeInHierarchy()) {
    low = {INFINITY, INFINITY};
    high = {-INFINITY, -INFINITY};
    for (const glm::vec3& corner : _target->GetWorldCorners()) {
      const glm::vec2 at(own->InverseTransformPoint(corner));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  const glm::vec2 dlow = low - _targetMin;
  const glm::vec2 dhigh = high - _targetMax;
  if (glm::dot(dlow, dlow) >= kMinDistanceSq || glm::dot(dhigh, dhigh) >= kMinDistanceSq) {
    _targetMin = low;
    _targetMax = high;
    SetVerticesDirty();
  }
}

void GuideMask::PopulateMesh(engine::UiMesh& mesh, const engine::Rect& rect, render::Rgba8 colour) {
  mesh.Clear();
  const glm::vec2 lo = rect.min();
  const glm::vec2 hi = rect.max();
  const glm::vec2 corners[] = {
      lo,                            // mask bottom left
      _targetMin,                    // hole bottom left
      {_targetMax.x, _targetMin.y},  // hole bottom right
      {hi.x, lo.y},                  // mask bottom right
      _targetMax,                    // hole top right
      hi,                            // mask top right
      {_targetMin.x, _targetMax.y},  // hole top left
      {lo.x, hi.y},                  // mask top left
  };
  for (glm::vec2 at : corners) mesh.AddVertex(at, {0, 0}, colour);
  constexpr std::uint32_t kFrame[][3] = {{0, 1, 2}, {2, 3, 0}, {3, 2, 4}, {4, 5, 3},
                                         {6, 7, 5}, {5, 4, 6}, {7, 6, 1}, {1, 0, 7}};
  for (const auto& t : kFrame) mesh.AddTriangle(t[0], t[1], t[2]);
}

bool GuideMask::HitTest(glm::vec2 screen) const {
  if (!Graphic::HitTest(screen)) return false;
  if (_targetArea && _targetArea->gameObject().activeInHierarchy() &&
      _targetArea->ContainsScreenPoint(screen))
    return false;
  return true;
}

// ---- The overlay ----

void GuideView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  EventHub::FreshGuide.Set(
      id(), [this](std::string name, int step) { OnSetGuideStepCallback(name, step); });
}

void GuideView::RegisterButtons() {
  ViewBase::RegisterButtons();
  if (btnOk) ButtonExtension::AddListener(*btnOk, [this] { OnClickOk(); });
}

void GuideView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  _data = std::dynamic_pointer_cast<GuideViewData>(data);
  if (!_data) _data = std::make_shared<GuideViewData>();
  _curID = _data->index == 0 ? 1 : _data->index;
  ++step_serial_;
  if (_data->GuideName.empty()) {
    engine::log::Error("GuideViewData--->GuideName Is Null");
    ReleaseBackground();
    return;
  }
  auto* steps = StepsOf(_data->GuideName);
  if (!steps) {
    engine::log::Error("No Named: {} Guide", _data->GuideName);
    ReleaseBackground();
    return;
  }
  if (steps->empty()) {
    engine::log::Error("Guide: {} Has 0 Step", _data->GuideName);
    ReleaseBackground();
    return;
  }
  StartGuideStep();
}

void GuideView::Close() {
  StepAside(false);
  ++step_serial_;
  if (typeWriter) typeWriter->ClearContent();
  if (imgHand) engine::Tweens::Kill(*imgHand);
  ViewBase::Close();
}

// ---- Giving way to a pop-up ----

// A pop-up over the hole is answered with the overlay out of the way; a target that hides under
// the hole (its box closed by the back key) lets the player go until it shows again, as before a
// hole shows.
void GuideView::OnLateUpdate() {
  const TapBlocker blocker = WhatKeepsTapsFromHole();
  StepAside(blocker == TapBlocker::PopUpOver);
  if (blocker == TapBlocker::Hidden) WaitForTarget();
}

GuideView::TapBlocker GuideView::WhatKeepsTapsFromHole() const {
  const bool hole = stepped_aside_.empty() ? mask && mask->gameObject().activeSelf() : true;
  const GuideInfoData* info = hole ? CurrentInfo() : nullptr;
  const engine::Transform* target = info ? TargetOf(*info) : nullptr;
  return target ? WhatKeepsTapsFrom(*target) : TapBlocker::None;
}

void GuideView::StepAside(bool aside) {
  if (aside) {
    // Parts that a step shows meanwhile (the hole, the hand) are hidden as they come.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
      engine::GameObject& part = gameObject().GetChild(i);
      if (!part.activeSelf()) continue;
      part.SetActive(false);
      stepped_aside_.push_back({engine::Handle<engine::GameObject>(&part), step_serial_});
    }
    return;
  }
  // Only what the step now running had shown comes back: a step that moved on meanwhile shows
  // its own parts again as it goes.
  for (auto& [part, serial] : stepped_aside_)
    if (engine::GameObject* object = part.Get(); object && serial == step_serial_)
      object->SetActive(true);
  stepped_aside_.clear();
}

GuideInfoData* GuideView::CurrentInfo() const {
  return _data ? StepOf(_data->GuideName, _curID) : nullptr;
}

void GuideView::ReleaseBackground() {
  if (bgGroup) {
    bgGroup->SetAlpha(1);
    bgGroup->SetBlocksRaycasts(false);
  }
  if (imgBG) imgBG->gameObject().SetActive(false);
}

void GuideView::StartGuideStep() {
  ++step_serial_;
  if (imgBG) imgBG->gameObject().SetActive(true);
  if (bgGroup) {
    bgGroup->SetAlpha(1);
    bgGroup->SetBlocksRaycasts(true);
  }
  if (goPot) goPot->SetActive(false);
  if (goLeader) goLeader->gameObject().SetActive(false);
  if (mask) mask->Close();
  GuideInfoData* info = CurrentInfo();
  if (!info) {
    // A step that no screen registered cannot be shown: let the player go on.
    engine::log::Warn("Guide: {} step {} is not registered", _data->GuideName, _curID);
    Close();
    return;
  }
  if (info->IsGone) {
    // Reported done before the overlay opened (the theme pop-up closed at once): waiting here
    // for a report that has already come would hold the player under a hole over nothing.
    MoveOnFrom(_curID);
    return;
  }
  if (info->TextTipID > 0) {
    ShowDialog(*info);
  } else {
    ShowAreaStep();
  }
}

float GuideView::LeaderHeightFor(const GuideInfoData& info) const {
  auto* screen = dynamic_cast<engine::RectTransform*>(goLeader->parent());
  auto* target = dynamic_cast<engine::RectTransform*>(TargetOf(info));
  if (!screen || !target || !target->gameObject().activeInHierarchy()) return kLeaderRestY;
  // The target's bottom and top, measured up from the screen's bottom edge, at its full size
  // (a button may still be growing in when its tip opens).
  const engine::Rect area = target->WorldRect();
  const float grown = target->localScale().y;
  const float height = grown > kGrownEnough ? area.height / grown : target->rect().height;
  const float middle = area.y + area.height / 2;
  const float floor = screen->rect().min().y;
  const float low = screen->ScreenToLocalPoint({area.x, middle - height / 2}).y - floor;
  const float high = screen->ScreenToLocalPoint({area.x, middle + height / 2}).y - floor;
  const float card = goLeader->rect().height;
  if (high <= kLeaderRestY || low >= kLeaderRestY + card) return kLeaderRestY;
  if (low - kLeaderGap - card >= kLeaderLowestY) return low - kLeaderGap - card;
  if (high + kLeaderGap + card <= screen->rect().height) return high + kLeaderGap;
  return kLeaderRestY;
}

void GuideView::ShowDialog(const GuideInfoData& info) {
  if (!goLeader) {
    ShowAreaStep();
    return;
  }
  goLeader->gameObject().SetActive(true);
  if (btnOk) btnOk->gameObject().SetActive(false);
  if (imgDialog) imgDialog->SetLocalScale({0, 0, 0});
  if (typeWriter) typeWriter->ClearContent();
  UiSound::Play(kPopSound);
  const int serial = step_serial_;
  const std::string tip = TipText(info.TextTipID);
  engine::Tweens::Kill(*goLeader);
  goLeader->SetAnchoredPosition({-engine::kScreenWidth, LeaderHeightFor(info)});
  engine::Tweens::AnchorMoveX(*goLeader, 0, kSlideSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this, serial, tip] {
        if (serial != step_serial_) return;
        auto type_out = [this, serial, tip] {
          if (serial != step_serial_) return;
          UiSound::Play(kVoiceSounds[0]);
          auto show_ok = [this, serial] {
            if (serial == step_serial_ && btnOk) btnOk->gameObject().SetActive(true);
          };
          if (typeWriter && !tip.empty()) {
            typeWriter->StartEffect(tip, show_ok);
          } else {
            show_ok();
          }
        };
        if (!imgDialog) {
          type_out();
          return;
        }
        engine::Tweens::Scale(*imgDialog, 1.0f, kBubbleSeconds)
            .SetEase(engine::Ease::OutSine)
            .OnComplete(type_out);
      });
}

void GuideView::OnClickOk() {
  screen_links::SetSocialHint2(false);
  if (btnOk) btnOk->gameObject().SetActive(false);
  const int serial = step_serial_;
  auto leave = [this, serial] {
    if (serial != step_serial_) return;
    if (typeWriter) typeWriter->ClearContent();
    if (!goLeader) {
      ShowAreaStep();
      return;
    }
    engine::Tweens::AnchorMoveX(*goLeader, -engine::kScreenWidth, kSlideSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, serial] {
          if (serial != step_serial_) return;
          goLeader->gameObject().SetActive(false);
          ShowAreaStep();
        });
  };
  if (!imgDialog) {
    leave();
    return;
  }
  engine::Tweens::Scale(*imgDialog, 0.0f, kBubbleSeconds)
      .SetEase(engine::Ease::InSine)
      .OnComplete(leave);
}

void GuideView::ShowAreaStep() {
  if (bgGroup) {
    bgGroup->SetAlpha(0);
    bgGroup->SetBlocksRaycasts(true);
  }
  GuideInfoData* info = CurrentInfo();
  if (!info) return;
  const int serial = step_serial_;
  const int step = _curID;
  engine::Tweens::DelayedCall(
      id(), std::max(info->DelayNext, 0.0f),
      [this, serial, step] {
        if (serial != step_serial_) return;
        GuideInfoData* now = CurrentInfo();
        if (!now) return;
        engine::Transform* target = TargetOf(*now);
        if (now->IsArea && target) {
          ShowHole(*now, *target);
        } else {
          OnSetGuideStepCallback(_data->GuideName, step);
        }
      },
      true);
}

// What keeps a tap from reaching the target now, checked before a hole shows and on every frame
// while it shows. First a pop-up on top of every screen that leaves the target out (an error box, a
// prize): it answers before anything else. Then a hidden target, and a screen over the one the
// target belongs to: another screen of the back stack, or a social screen over an ordinary one
// (the map opened beneath the feed). A hole over a hidden or covered target would hold the player
// with nothing in it that moves the step on.
GuideView::TapBlocker GuideView::WhatKeepsTapsFrom(const engine::Transform& target) {
  ViewManager* views = ViewManager::Instance();
  const ViewBase* top = views ? views->CurrentView() : nullptr;
  if (top && (top->GetDepth() == ViewDepth::PopUI || top->GetDepth() == ViewDepth::TipsUI) &&
      !IsWithin(target, top->transform()))
    return TapBlocker::PopUpOver;
  if (!target.gameObject().activeInHierarchy()) return TapBlocker::Hidden;
  if (!views) return TapBlocker::None;
  const std::vector<ViewBase*> stack = views->Stack();
  for (const engine::GameObject* at = &target.gameObject(); at; at = at->parent()) {
    ViewBase* owner = at->GetComponent<ViewBase>();
    if (!owner || std::find(stack.begin(), stack.end(), owner) == stack.end()) continue;
    if (owner->GetDepth() == ViewDepth::NormalUI && SocialScreenShows())
      return TapBlocker::ScreenOver;
    return top == owner ? TapBlocker::None : TapBlocker::ScreenOver;
  }
  return TapBlocker::None;
}

// Until its target can take taps the step lets the player go, and looks again now and then: the
// hole comes once the target shows in front, or the step ends on its report as usual.
void GuideView::WaitForTarget() {
  ReleaseBackground();
  if (mask) mask->Close();
  if (goPot) goPot->SetActive(false);
  const int serial = step_serial_;
  engine::Tweens::DelayedCall(
      id(), kTargetRetrySeconds,
      [this, serial] {
        if (serial != step_serial_) return;
        GuideInfoData* now = CurrentInfo();
        engine::Transform* target = now ? TargetOf(*now) : nullptr;
        if (target) ShowHole(*now, *target);
      },
      true);
}

void GuideView::ShowHole(const GuideInfoData& info, engine::Transform& target) {
  if (WhatKeepsTapsFrom(target) != TapBlocker::None) {
    WaitForTarget();
    return;
  }
  bool shown = false;
  if (mask) {
    shown = mask->Play(target, kHoleSeconds, [this] { ReleaseBackground(); });
  }
  if (!shown) {
    // The target is off screen (the bars slid away for the preview): no hole can show it yet.
    WaitForTarget();
    return;
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&target)) ResetPot(info, *rect);
}

// The pointer frame copies its target's pivot, and its children stand relative to that pivot, so a
// fraction of the target (0.5, 0.5 being its centre) is measured from the pivot. A bar pinned by
// its right edge would otherwise have the hand half its width off to the right.
glm::vec3 GuideView::PointInFrame(const engine::RectTransform& frame, glm::vec2 fraction) {
  const glm::vec2 size = frame.rect().size();
  const glm::vec2 from_pivot = (fraction - frame.pivot()) * size;
  return {from_pivot.x, from_pivot.y, 0};
}

void GuideView::ResetPot(const GuideInfoData& info, engine::RectTransform& target) {
  if (!goPot) return;
  goPot->SetActive(info.IsShowHand);
  if (imgHand) {
    engine::Tweens::Kill(*imgHand);
    imgHand->SetLocalPosition({0, 0, 0});
  }
  auto* frame = goPot->GetComponent<engine::RectTransform>();
  if (!frame) return;
  frame->SetPivot(target.pivot());
  frame->SetSizeDelta(target.WorldRect().size());
  frame->SetPosition(target.position());
  const glm::vec3 at = PointInFrame(*frame, {info.HandPosPercent.x, info.HandPosPercent.y});
  if (imgPot) imgPot->SetLocalPosition(at);
  if (imgHand) {
    imgHand->SetLocalPosition(at);
    PointHandAt(*imgHand, target.position().y < kLowTargetY);
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*frame);
  ShowHandAnim(info);
}

void GuideView::ShowHandAnim(const GuideInfoData& info) {
  if (!imgHand || !goPot || info.GuideTp == GuideType::Click) return;
  auto* frame = goPot->GetComponent<engine::RectTransform>();
  if (!frame) return;
  const glm::vec2 size = frame->rect().size();
  const float w = kSwipeReach * size.x;
  const float h = kSwipeReach * size.y;
  // A swipe runs about the target's centre.
  const glm::vec3 centre = PointInFrame(*frame, {0.5f, 0.5f});
  glm::vec3 from{0, 0, 0};
  glm::vec3 to{0, 0, 0};
  switch (info.GuideTp) {
    case GuideType::TopToBottom:
      from = {0, h, 0};
      to = {0, -h, 0};
      break;
    case GuideType::BottomToTop:
      from = {0, -h, 0};
      to = {0, h, 0};
      break;
    case GuideType::LeftToRight:
      from = {-w, 0, 0};
      to = {w, 0, 0};
      break;
    case GuideType::RightToLeft:
      from = {w, 0, 0};
      to = {-w, 0, 0};
      break;
    case GuideType::Click:
      return;
  }
  imgHand->SetLocalPosition(centre + from);
  engine::Tweens::LocalMove(*imgHand, centre + to, kSwipeSeconds)
      .SetEase(engine::Ease::InSine)
      .SetLoops(-1, engine::LoopType::kYoyo);
}

// Only a step the overlay can show counts while the overlay is away: the first, which the screen
// that opens the overlay may see done just before it comes up. A later one (a hair picked while
// no tutorial showed) would make the overlay skip to a step whose target may no longer fit, a
// hole over the colours of the hair while the bar shows shoes by then, with nothing in it that
// moves the tutorial on.
void GuideView::OnSetGuideStepCallback(const std::string& guidename, int step) {
  const bool open = GetStatu() == ViewStatu::开启;
  const bool shown = open && _data && _data->GuideName == guidename;
  if (open && _data && _data->GuideName == kSocialGuide) Close();
  GuideInfoData* info = StepOf(guidename, step);
  if (!info || info->IsGone) return;
  SendGuideEvent(guidename, step);
  if (!BeforeIsDone(guidename, step)) return;
  if (!shown && step > 1) return;
  info->IsGone = true;
  if (!shown || GetStatu() != ViewStatu::开启) return;
  MoveOnFrom(step);
}

// A step completes only after the one before it. A report that comes while the step before is not
// even registered yet (a hair picked in the moment before the theme pop-up registers the first
// step) is early as well: counted, it would make the tutorial skip its step later and wait on the
// next one, a colour of the hair while the bar may show dresses by then. The step the overlay was
// opened at stands on steps done in an earlier launch.
bool GuideView::BeforeIsDone(const std::string& guidename, int step) const {
  if (step <= 1) return true;
  if (GetStatu() == ViewStatu::开启 && _data && _data->GuideName == guidename && _curID == step)
    return true;
  const GuideInfoData* before = StepOf(guidename, step - 1);
  return before && before->IsGone;
}

void GuideView::MoveOnFrom(int step) {
  auto* steps = StepsOf(_data->GuideName);
  const int count = steps ? static_cast<int>(steps->size()) : 0;
  if (step < count) {
    _curID = step + 1;
    StartGuideStep();
    return;
  }
  if (_data->GuideName == kResultGuide) Storage::SetIsGuideOver(true);
  std::function<void()> finish = _data->FinishCallback;
  Close();
  if (finish) finish();
}

}  // namespace hemline::game
