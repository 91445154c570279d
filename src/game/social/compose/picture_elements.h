#pragma once
// The elements of a post picture: placed models and stickers, each an object of the picture layer
// carrying its tag (OrnImageItem) and the sticker handles that move, turn, scale and mirror it.

#include <string>

#include "engine/scene/game_object.h"
#include "game/social/compose/orn_image_item.h"

namespace hemline::game {

class RoleBody;

namespace picture_elements {

inline constexpr float kModelScale = 0.8f;
inline constexpr float kModelY = 100;
inline constexpr const char* kBodyName = "RoleBody";

// The model tree under `holder`, built on first use (templates hold only the place for it).
RoleBody& EnsureBody(engine::GameObject& holder);
// Applies the current look snapshot to the model tree under `holder` and shows it.
void ShowSnapshot(engine::GameObject& holder);

// A copy of the model element template in `layer`, at the composer's place and size, showing the
// current look snapshot, tagged "Model" and with live handles.
engine::GameObject& PlaceModel(const engine::GameObject& model_template, engine::GameObject& layer);
// A copy of the sticker element template in `layer` showing `sprite`, tagged "Orn".
engine::GameObject& PlaceSticker(const engine::GameObject& sticker_template,
                                 engine::GameObject& layer, const std::string& sprite, int dressId);

// Gives an element's handles their record (at `scale`) and starts them.
void StartHandles(engine::GameObject& element, int dressId, bool isModel, float scale);
// The element of `layer` the player touched last, or nullptr.
engine::GameObject* Selected(const engine::GameObject& layer);

}  // namespace picture_elements
}  // namespace hemline::game
