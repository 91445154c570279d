// A posted or saved look as it comes back from the server or the saved slots: read the record, then
// place every model and sticker from its position, rotation and scale texts, as a post card does.
// Whatever the texts hold, no placement may come out infinite or not a number.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_source.h"
#include "game/app/net/server_json.h"
#include "game/app/net/server_records.h"
#include "game/social/compose/look_data.h"

namespace {

using namespace hemline;
using namespace hemline::game;

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

engine::GameObject& Element() {
  // Kept to the end of the process: the engine's own statics may go before a static engine would.
  static engine::Engine* engine = new engine::Engine;
  (void)engine;
  static engine::GameObject& element = engine::GameObject::Create("Element");
  return element;
}

void Place(std::string_view pos, std::string_view rot, std::string_view scale) {
  engine::GameObject& element = Element();
  look_data::ApplyPlacement(element, pos, rot, scale);
  const engine::Transform& placed = element.transform();
  if (!Finite(placed.localPosition()) || !Finite(placed.localScale())) __builtin_trap();
  for (std::string_view text : {pos, rot, scale})
    if (auto triple = look_data::ParseTriple(text); triple && !Finite(*triple)) __builtin_trap();
}

void PlaceLook(const SendTweetParamImg& look) {
  for (const NewModelList& model : look.ornmodellist)
    Place(model.m_pos, model.m_rot, model.m_scale);
  for (const OrnList& sticker : look.ornlist) Place(sticker.m_pos, sticker.m_rot, sticker.m_scale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SendTweetParamImg look;
  if (ReadServerJson(text, look)) PlaceLook(look);
  SendTweetParamImgList slots;
  if (ReadServerJson(text, slots))
    for (const SendTweetParamImg& saved : slots.m_SendTweetParamImgList) PlaceLook(saved);
  return 0;
}
