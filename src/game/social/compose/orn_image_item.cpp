/*
 * Goes through copies of the three handles and skips any that resolves to null.
 */
#include "game/social/compose/orn_image_item.h"

namespace hemline::game {

void OrnImageItem::CloseBtn() {
  for (const auto& handle : {m_RotBtn, m_ScaBtn, m_CurrentBtn})
    if (engine::GameObject* object = handle.Get()) object->SetActive(false);
}

}  // namespace hemline::game
