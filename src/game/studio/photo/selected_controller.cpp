/*
 * Turns, scales, mirrors and removes a placed sticker through the handles around it. Enabling
 * wires the buttons and measures the centre and the handle's starting distance; a press stores the
 * starting angle and point, and each drag is worked out from those stored values. Results go to
 * the transform and, if the sticker has a record, into that too. Separately, each update compares
 * the sticker's touch id with the current one in storage to show or hide the handles.
 */
#include "game/studio/photo/selected_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/orn_image_item.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/photo_view.h"
#include "game/studio/photo/screen_points.h"
#include "game/studio/photo/touch_event.h"

namespace hemline::game {
namespace {

constexpr const char* kIconChild = "icon";
constexpr const char* kFrameChild = "icon/seleK";
constexpr const char* kRotateChild = "btnRoate";
constexpr const char* kMirrorChild = "btnMirror";
// The handles are drawn at half size and shown doubled, then shrunk as the sticker grows.
constexpr float kHandleScale = 2;
constexpr float kPi = 3.1415927f;

// The remainder keeps the sign of its input, so negative angles need one more turn: -90 becomes
// 270, and 725 becomes 5.
float InFullTurn(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360;
  return angle;
}

void SetChildActive(engine::GameObject& root, const char* path, bool on) {
  if (engine::GameObject* child = root.Find(path); child && child->activeSelf() != on)
    child->SetActive(on);
}

}  // namespace

// Solves the triangle of centre, press and pointer for the angle at the centre. With the centre at
// (0, 0), press (10, 0) and pointer (0, 10), the turn is +90, so a press angle of 30 gives 120. An
// initial distance of 8 gives scale 10 / 8 = 1.25.
RotateScaleStep SelectedController::RotateAndScale(glm::vec2 centre, glm::vec2 press,
                                                   glm::vec2 pointer, float press_angle,
                                                   float init_distance, float last_rotation,
                                                   float min_scale, float max_scale) {
  const float a = glm::length(pointer - centre);
  const float b = glm::length(pointer - press);
  const float c = glm::length(press - centre);
  // Through the centre the angle is undefined: keep what the sticker shows.
  if (!(a > 0) || !(c > 0)) return {last_rotation, std::nullopt};
  // Rounding can carry the quotient just past 1 or -1, where acos would return NaN.
  const float cosine = std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0f, 1.0f);
  // Whole degrees, an exact half to the even neighbour (the default rounding mode).
  float angle = std::nearbyint(std::acos(cosine) * 180 / kPi);
  // The arc cosine has no sign, so the cross product supplies it: negative means the pointer went
  // clockwise from the press, with y pointing up.
  const float side =
      (pointer.y - centre.y) * (press.x - centre.x) - (pointer.x - centre.x) * (press.y - centre.y);
  if (side < 0) angle = -angle;
  RotateScaleStep step{press_angle + angle, std::nullopt};
  if (init_distance > 0) {
    const float k = a / init_distance;
    // Both limits are exclusive. Outside them no scale is returned, so the sticker keeps its last
    // size while it goes on turning.
    if (min_scale < k && k < max_scale) step.scale = k;
  }
  return step;
}

// Flips exactly 1 and -1; any other width comes back unchanged.
float SelectedController::MirroredX(float x) {
  if (x == 1) return -1;
  if (x == -1) return 1;
  return x;
}

DecorateItem* SelectedController::Item() const { return gameObject().GetComponent<DecorateItem>(); }

void SelectedController::OnEnable() {
  // The component can be enabled many times; the flag keeps the listeners from being added again.
  if (!wired_) {
    wired_ = true;
    if (btnRoate) {
      auto* touch = btnRoate->gameObject().GetComponent<TouchEvent>();
      if (!touch) touch = &btnRoate->gameObject().AddComponent<TouchEvent>();
      touch->pointDragEvent = [this](engine::PointerEvent& event) { btnOnDrag(event); };
      touch->PointDownEvent = [this](engine::PointerEvent& event) { btnOnPointerDown(event); };
    }
    if (btnMirror) ButtonExtension::AddListener(*btnMirror, [this] { OnBtnMirror(); });
    if (btnDel) ButtonExtension::AddListener(*btnDel, [this] { OnBtnDel(); });
  }
  // Measured on every enable, since size and position may have changed in between.
  UpdateSeleK_wh();
}

void SelectedController::UpdateSeleK_wh() {
  if (const auto* own = rectTransform()) seleK_wh = own->size();
  for (const auto& button : {btnMirror, btnRoate, btnDel})
    if (button) button->transform().SetLocalScale(glm::vec3(kHandleScale));
  GetInitACDis();
}

// The distance from centre to rotate handle is what a drag divides by, so the scale is 1 when the
// pointer is as far out as the handle was at this moment.
void SelectedController::GetInitACDis() {
  central_point = ScreenPointOf(transform());
  if (engine::GameObject* handle = gameObject().Find(kRotateChild))
    init_ACDis = glm::length(ScreenPointOf(handle->transform()) - central_point);
}

// Needed after the sticker has moved: drags measure from the stored centre, and an old one would
// skew both angle and scale.
void SelectedController::MoveTheCcentralPoint() { central_point = ScreenPointOf(transform()); }

// Fixes the base of the gesture. Drags add their whole turn to this angle instead of building on
// the previous event, so rounding to whole degrees does not pile up.
void SelectedController::btnOnPointerDown(engine::PointerEvent& event) {
  lastFrameAngle = InFullTurn(transform().localEulerAngles().z);
  rotation = transform().localEulerAngles().z;
  last_point = event.position;
}

void SelectedController::btnOnDrag(engine::PointerEvent& event) {
  const RotateScaleStep step =
      RotateAndScale(central_point, last_point, event.position, lastFrameAngle, init_ACDis,
                     transform().localEulerAngles().z, minScale, maxScale);
  if (step.scale) {
    transform().SetLocalScale(glm::vec3(*step.scale));
    // Dividing by the sticker's scale cancels it out for the handles: at 1.6 they get 1.25, which
    // still shows as 2.
    for (const auto& button : {btnMirror, btnRoate, btnDel})
      if (button) button->transform().SetLocalScale(glm::vec3(kHandleScale / *step.scale));
  }
  rotation = step.rotation;
  transform().SetLocalEulerAngles({0, 0, rotation});
  DecorateItem* item = Item();
  // Without a record the sticker has still turned and scaled on screen; there is just nothing to
  // store.
  if (!item || !item->Data()) return;
  DecorateData& record = *item->Data();
  if (engine::GameObject* icon = gameObject().Find(kIconChild))
    record.iconScale = icon->transform().localScale();
  record.itemScale = transform().localScale().x;
  record.rotate = rotation;
}

void SelectedController::OnBtnMirror() {
  // The mirror sits on the icon, not the root, so the uniform scale a drag writes to the root
  // cannot undo it.
  engine::GameObject* icon = gameObject().Find(kIconChild);
  if (!icon) return;
  glm::vec3 scale = icon->transform().localScale();
  scale.x = MirroredX(scale.x);
  icon->transform().SetLocalScale(scale);
  // Kept in the record at once, so a photo shot before any turn shows the mirror too.
  if (DecorateItem* item = Item(); item && item->Data()) item->Data()->iconScale = scale;
}

void SelectedController::OnBtnDel() {
  DecorateItem* item = Item();
  if (!item || !item->Data()) return;
  const DressData* dress = GameDataTool::GetDressData(item->Data()->dressID);
  if (!dress) return;
  // The composer's stickers carry these handles too; only an open studio is asked.
  ViewManager* manager = ViewManager::Instance();
  if (!manager || !manager->IsViewOpened<PhotoView>()) return;
  // The sticker is not removed here; the request goes through the studio's picker tile for that
  // dress, which is switched off.
  if (PhotoView* studio = manager->GetView<PhotoView>()) studio->FreshToggle(dress->ID, false);
}

void SelectedController::ShowHandles(bool selected) {
  engine::GameObject& root = gameObject();
  if (selected) {
    if (engine::GameObject* frame = root.Find(kFrameChild)) {
      // The frame is resized only when it differs from the size measured on enable, as this runs
      // on every update.
      if (auto* rect = frame->rectTransform(); rect && rect->sizeDelta() != seleK_wh)
        rect->SetSizeDelta(seleK_wh);
    }
    // In the post composer the selected element is the one its tools act on.
    if (SetImageView* composer = compose_links::Composer()) composer->m_CurrentOrnObj = root;
  }
  SetChildActive(root, kFrameChild, selected);
  SetChildActive(root, kRotateChild, selected);
  SetChildActive(root, kMirrorChild, selected);
}

void SelectedController::OnUpdate() {
  // The composer's preview keeps every element's handles as they were.
  if (const OrnImageItem* tag = m_Item.Get(); tag && tag->IsShow) return;
  // An empty id never counts as selected; otherwise it would match whenever the stored current id
  // is empty too.
  ShowHandles(!TheTouchId.empty() && TheTouchId == Storage::PhotoCurrTouchDecorateId);
}

}  // namespace hemline::game
