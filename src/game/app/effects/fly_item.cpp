/*
 * Sets up one item icon with a coloured trail and flies it to a target. Open must come first,
 * because it stores the data that ShowAnim reads; without that data or a live target, ShowAnim
 * does nothing and the callback never runs.
 */
#include "game/app/effects/fly_item.h"

#include "engine/anim/tweens.h"
#include "engine/fx/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/app/global.h"
#include "game/data/config_tables.h"

namespace hemline::game {

void FlyItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Data of another type leaves this null, which also clears what an earlier Open stored.
  data_ = std::dynamic_pointer_cast<FlyItemData>(data);
  if (!data_) return;
  const auto* items = Global::GetData<ItemConfig>();
  const ItemData* item = items ? items->GetItem(data_->ID) : nullptr;
  if (!item) return;
  transform().SetPosition({0, 0, 0});
  if (imgIcon) {
    imgIcon->SetSprite(item->_itemSprite);
    imgIcon->SetNativeSize();
  }
  if (trail) {
    engine::Color faded = data_->TraiColor;
    faded.a = 0;
    trail->colour_start = data_->TraiColor;
    trail->colour_end = faded;
    trail->Clear();  // the trail starts from the origin, not from the last flight's end
    trail->SetEnabled(true);
  }
}

void FlyItem::ShowAnim() {
  if (!data_ || !data_->TargetTf) return;
  engine::Tweens::Move(transform(), data_->TargetTf->position(), flyTime)
      .OnComplete([this, data = data_] {
        // The lambda holds its own shared pointer, so the callback outlives a later Open that
        // replaces data_.
        Destroy(gameObject());
        if (data->Callback) data->Callback(*this);
      });
}

}  // namespace hemline::game
