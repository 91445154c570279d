#pragma once
// The picture behind a photo: the look's background item, or the background category's default
// item when the look wears none (which the look then keeps).

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

// Loads the background of `ids` into `image`; `done` gets the sprite when the image still exists.
// Nothing happens when the background has no table row or piece.
void LoadPhotoBackground(BodyIdMap& ids, engine::Image& image,
                         std::function<void(engine::Image&, const render::Sprite&)> done);

// The last "/" segment of a picture path.
std::string PictureName(const std::string& path);

}  // namespace hemline::game
