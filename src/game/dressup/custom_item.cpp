#include "game/dressup/custom_item.h"

namespace hemline::game {

void CustomItem::Init(ViewDataPtr data) { ViewBase::Init(data); }
void CustomItem::Open(ViewDataPtr data) { ViewBase::Open(data); }
void CustomItem::Close() { ViewBase::Close(); }
void TgItem::Init(ViewDataPtr data) { ViewBase::Init(data); }
void TgItem::Open(ViewDataPtr data) { ViewBase::Open(data); }
void TgItem::Close() { ViewBase::Close(); }

}  // namespace hemline::game
