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
// Starts reading avatar `id`'s picture in the background, for an image that shows it later.
void ReadAvatarAhead(int id);
// Starts reading in the background the pictures of every image under `root`, which is hidden
// now: the frame that shows it then draws them without waiting for their files. Call it only for
// what the next frame does not draw, which would otherwise show blank until they are read.
void ReadPicturesAhead(const engine::GameObject* root);
// Sets every label under `root`, hidden now, into its rectangle once, so that the glyphs it needs
// are drawn into the glyph pages before the frame that first shows it.
void SetTextsAhead(const engine::GameObject* root);

// Ends, without completing them, the delayed calls owned by `view` and the tweens of every
// object in its tree; tweens and calls of other screens go on.
void KillOwnTweens(const engine::Component& view);

}  // namespace hemline::game::contest
