#pragma once
// The model's object tree: 56 pictures stacked back to front on the 800 x 1700 canvas (48 image
// layers and 8 mask objects, each mask holding the one layer it clips), the effect holders, and the
// RoleBody on the root with every list wired. Every model of the game is built by this one
// function, so a look snapshot taken from one model applies to any other.

#include <array>
#include <string_view>

#include "engine/scene/game_object.h"
#include "game/data/enums.h"

namespace hemline::game {

class RoleBody;

struct ModelEntry {
  bool mask = false;  // a mask object, numbered `slot` among its category's masks
  GoodsType type = GoodsType::Body;
  int slot = 0;  // the layer's place in its category's layer list
  std::string_view what;
};

inline constexpr int kModelPictures = 56;
inline constexpr float kModelWidth = 800;
inline constexpr float kModelHeight = 1700;

// Back to front.
const std::array<ModelEntry, kModelPictures>& ModelOrder();

// A model under `parent`, centred on it, hidden until it is first drawn.
RoleBody& BuildRoleBodyTree(engine::GameObject& parent, std::string name = "RoleBody");

}  // namespace hemline::game
