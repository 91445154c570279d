#pragma once
// The handle frame of a sticker: one handle that turns and scales the sticker as it is dragged
// about the sticker's centre, a mirror button and a delete button. Only the selected sticker
// (Storage::PhotoCurrTouchDecorateId) shows its frame.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "game/social/compose/orn_image_item.h"

namespace hemline::game {

class DecorateItem;

// One step of the turn-and-scale drag, worked out from screen points alone.
struct RotateScaleStep {
  float rotation = 0;          // the sticker's new turn in degrees (not brought into a range)
  std::optional<float> scale;  // the new uniform scale, when it lies inside the allowed range
};

class SelectedController : public engine::Component {
 public:
  std::string TheTouchId;  // the unique id of its sticker
  engine::Handle<engine::Button> btnRoate, btnMirror, btnDel;
  float minScale = 0.4f;
  float maxScale = 3;
  glm::vec2 central_point{0};  // the sticker's centre on the screen
  glm::vec2 last_point{0};     // where the handle was pressed
  float rotation = 0;
  float lastFrameAngle = 0;             // the sticker's turn at press
  float init_ACDis = 0;                 // centre to handle on the screen when the sticker opened
  engine::Handle<OrnImageItem> m_Item;  // the post composer's element tag; may be unset
  glm::vec2 seleK_wh{0};                // the selection frame's size

  // Re-measures the frame from the sticker's rectangle and resets the handles' size.
  void UpdateSeleK_wh();
  void GetInitACDis();
  void MoveTheCcentralPoint();

  void btnOnPointerDown(engine::PointerEvent& event);
  void btnOnDrag(engine::PointerEvent& event);
  void OnBtnMirror();
  void OnBtnDel();

  // The turn and scale for a drag from `press` to `pointer` about `centre`. A drag through the
  // centre itself keeps the last turn and scale: `last_rotation` and no scale.
  static RotateScaleStep RotateAndScale(glm::vec2 centre, glm::vec2 press, glm::vec2 pointer,
                                        float press_angle, float init_distance, float last_rotation,
                                        float min_scale, float max_scale);
  // A mirror press on an icon x scale: 1 and -1 swap, anything else stays.
  static float MirroredX(float x);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  DecorateItem* Item() const;
  void ShowHandles(bool selected);
  bool wired_ = false;

 public:
  BOOST_DESCRIBE_CLASS(SelectedController, (engine::Component),
                       (TheTouchId, btnRoate, btnMirror, btnDel, minScale, maxScale, m_Item), (),
                       ())
};

}  // namespace hemline::game
