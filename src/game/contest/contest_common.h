#pragma once
// Small pieces the contest screens share: texts by id, showing objects through handles, and
// ending every tween a screen started.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace hemline::game::contest {

// The text of `id` in the current language ("NA" when missing; the id itself without a table).
std::string Text(std::string_view id);

template <class T>
void Show(const engine::Handle<T>& handle, bool shown) {
  if (!handle) return;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    handle->SetActive(shown);
  } else {
    handle->gameObject().SetActive(shown);
  }
}

inline void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Shows avatar `id` on `image`; the image keeps its picture when the avatar table has none.
void ShowAvatar(engine::Image* image, int id);

// Ends, without completing them, the delayed calls owned by `view` and the tweens of every
// object in its tree; tweens and calls of other screens go on.
void KillOwnTweens(const engine::Component& view);

}  // namespace hemline::game::contest
