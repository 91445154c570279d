#include "game/contest/contest_common.h"

#include "engine/anim/tweens.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/data/config_tables.h"

namespace hemline::game::contest {

std::string Text(std::string_view id) {
  if (const auto* texts = Global::GetData<LanguageConfig>()) return texts->Get_Text(id);
  return std::string(id);
}

void ShowAvatar(engine::Image* image, int id) {
  if (!image) return;
  TextureTool::getInstance().LoadHeadIcon(
      image, id, [](engine::Image* target, std::optional<render::Sprite> sprite) {
        if (target && sprite) target->SetSprite(*sprite);
      });
}

void KillOwnTweens(const engine::Component& view) {
  engine::Tweens::KillOwnedBy(view.id());
  view.gameObject().ForEachInTree(true,
                                  [](engine::GameObject& object) { engine::Tweens::Kill(object); });
}

}  // namespace hemline::game::contest
