#include "game/social/compose/composer_items.h"

namespace hemline::game {

void SetImageViewItem::OnUpdate() {}

}  // namespace hemline::game
