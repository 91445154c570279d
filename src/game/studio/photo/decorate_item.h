#pragma once
// A sticker: shows the first piece of its dress item, is dragged by the pointer, and selects
// itself when pressed. The handle frame around it is the SelectedController on the same object.
// Children by name: "icon" (the mirrored part, holding the selection frame "icon/seleK") and
// "btnRoate" (the turn-and-scale handle).

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/app/view/view_base.h"
#include "game/studio/photo/decorate_data.h"

namespace hemline::game {

class DecorateItem : public ViewBase {
 public:
  using ViewBase::Open;

  engine::Handle<engine::Image> imgDeco;           // shows the sprite
  engine::Handle<engine::Button> btnDeco;          // the close control, when the template has one
  engine::Handle<engine::RectTransform> rectDeco;  // whose local position is stored

  void Close() override;
  // Takes the record, gives the sticker a new unique id and hands it to the handle frame.
  void Init(ViewDataPtr data) override;
  // Shows the record: scale, mirror, turn; loads the picture.
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void RegisterEvent() override;

  // Loads the picture of the record's item; closes a sticker whose item or piece has no row.
  void OnFresh();
  void OnClickedClose();

  void OnPointerDown(engine::PointerEvent& event);
  void OnDrag(engine::PointerEvent& event);
  void OnPointerUp(engine::PointerEvent& event);

  const std::string& UniqueId() const { return uniqueId; }
  // The picture has arrived (or failed to).
  bool IsTouch() const { return _isTouch; }
  const std::shared_ptr<DecorateData>& Data() const { return _data; }

  // Where the pointer is in the sticker's world, at the camera's depth.
  static glm::vec3 PointerWorldPoint(const engine::Transform& near, glm::vec2 screen);

 private:
  std::string uniqueId;
  bool _isTouch = false;
  std::shared_ptr<DecorateData> _data;
  glm::vec3 offset{0};  // sticker minus pointer, at press

 public:
  BOOST_DESCRIBE_CLASS(DecorateItem, (ViewBase), (imgDeco, btnDeco, rectDeco), (), ())
};

}  // namespace hemline::game
