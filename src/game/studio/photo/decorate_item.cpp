/*
 * Runs one sticker from its record to the screen and back. Open applies the record's scale, mirror
 * and turn, then OnFresh loads the picture, or closes the sticker when its table rows are missing.
 * The pointer handlers set up in RegisterEvent move it, and the release writes the new place into
 * the shared record, from which the studio saves the photo. Two flags differ: the record's isTouch
 * permits editing, while _isTouch tells that loading has ended.
 */
#include "game/studio/photo/decorate_item.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/photo/screen_points.h"
#include "game/studio/photo/selected_controller.h"
#include "game/studio/photo/touch_event.h"

namespace hemline::game {
namespace {

constexpr const char* kIconChild = "icon";

// A random identifier in the usual 8-4-4-4-12 hex form.
std::string NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    // Hyphens go in before digits 8, 12, 16 and 20, so 32 digits make 36 characters.
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += kHex[engine::Random::Int(0, 16)];
  }
  return guid;
}

}  // namespace

void DecorateItem::Close() { ViewBase::Close(); }

void DecorateItem::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  _data = std::dynamic_pointer_cast<DecorateData>(data);
  // The frame gets the same id that a press writes to Storage::PhotoCurrTouchDecorateId, so the
  // two must stay equal.
  uniqueId = NewGuid();
  if (auto* controller = gameObject().GetComponent<SelectedController>())
    controller->TheTouchId = uniqueId;
}

void DecorateItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto record = std::dynamic_pointer_cast<DecorateData>(data)) _data = std::move(record);
  if (!_data) _data = std::make_shared<DecorateData>();
  engine::Transform& self = transform();
  self.SetLocalScale(glm::vec3(_data->itemScale));
  if (engine::GameObject* icon = gameObject().Find(kIconChild))
    icon->transform().SetLocalScale(_data->iconScale);
  // Opening starts at the middle whatever pos holds; a caller that wants another place sets it
  // after the sticker has opened.
  self.SetLocalPosition({0, 0, 0});
  self.SetLocalEulerAngles({0, 0, _data->rotate});
  // Cleared before OnFresh, whose load callback sets it again.
  _isTouch = false;
  OnFresh();
  if (!gameObject().activeSelf()) return;  // closed for want of a picture
  if (auto* controller = gameObject().GetComponent<SelectedController>())
    controller->UpdateSeleK_wh();
}

void DecorateItem::RegisterButtons() {
  if (btnDeco) ButtonExtension::AddListener(*btnDeco, [this] { OnClickedClose(); });
}

void DecorateItem::RegisterEvent() {
  auto* touch = gameObject().GetComponent<TouchEvent>();
  if (!touch) touch = &gameObject().AddComponent<TouchEvent>();
  touch->pointDragEvent = [this](engine::PointerEvent& event) { OnDrag(event); };
  touch->PointDownEvent = [this](engine::PointerEvent& event) { OnPointerDown(event); };
  touch->pointUpEvent = [this](engine::PointerEvent& event) { OnPointerUp(event); };
}

void DecorateItem::OnFresh() {
  if (!imgDeco) return;
  imgDeco->SetAlpha(0);
  if (_data->isModel) return;
  const DressData* dress = GameDataTool::GetDressData(_data->dressID);
  const PieceData* piece = dress && !dress->ContainPieceID.empty()
                               ? GameDataTool::GetPieceData(dress->ContainPieceID.front())
                               : nullptr;
  if (!piece) {
    Close();
    return;
  }
  // The callback tests a handle, so a load that ends after the sticker is gone touches nothing.
  engine::Handle<DecorateItem> self = *this;
  TextureTool::getInstance().LoadSprite(
      imgDeco.Get(), piece->ImgName, dress->IsLocalRes,
      [self](engine::Image* image, std::optional<render::Sprite> sprite) {
        if (!self) return;
        if (image && self->imgDeco.Get() == image) {
          if (sprite) image->SetSprite(*sprite);
          image->SetNativeSize();
          // The sticker's own rectangle follows the picture's size, which is known only after the
          // native size is set.
          if (auto* own = self->rectTransform(); own && image->rectTransform())
            own->SetSizeDelta(image->rectTransform()->size());
          image->SetAlpha(1);
        }
        self->_isTouch = true;
      });
}

void DecorateItem::OnClickedClose() {
  if (!_data || !_data->isTouch) return;
  engine::log::Info("关闭啦");
  if (_data->closeCallBack) _data->closeCallBack(*this);
  ViewBase::Close();
}

glm::vec3 DecorateItem::PointerWorldPoint(const engine::Transform& near, glm::vec2 screen) {
  return WorldPointOf(near, screen);
}

void DecorateItem::OnPointerDown(engine::PointerEvent& event) {
  Storage::PhotoCurrTouchDecorateId = uniqueId;
  if (!_data || !_data->isTouch) return;
  // Keeps the grabbed spot under the pointer: a sticker at x 5 pressed at x 3 stores 2, and a drag
  // to x 4 puts it at 6.
  offset = transform().position() - PointerWorldPoint(transform(), event.position);
}

void DecorateItem::OnDrag(engine::PointerEvent& event) {
  if (!_data || !_data->isTouch) return;
  transform().SetPosition(PointerWorldPoint(transform(), event.position) + offset);
}

void DecorateItem::OnPointerUp(engine::PointerEvent&) {
  if (!_data || !_data->isTouch) return;
  // Saving reads the record and not the transform, so a drag counts once it is written here.
  if (rectDeco) _data->pos = rectDeco->localPosition();
  if (auto* controller = gameObject().GetComponent<SelectedController>())
    controller->MoveTheCcentralPoint();
}

}  // namespace hemline::game
