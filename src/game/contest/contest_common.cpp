/*
 * Finds texts, fills avatar images, warms up pictures and glyphs, and stops tweens for the contest
 * screens. The functions that work ahead only prepare what a later frame draws, and do nothing
 * when the engine service they need is missing.
 */
#include "game/contest/contest_common.h"

#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_services.h"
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

void ReadAvatarAhead(int id) {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  if (!sprites) return;
  // No image is passed because there is none to fill yet; the callback ignores its target and only
  // starts the read. It keeps the bare `sprites` pointer, so the library must still exist when the
  // callback runs.
  TextureTool::getInstance().LoadHeadIcon(
      nullptr, id, [sprites](engine::Image*, std::optional<render::Sprite> sprite) {
        if (sprite) sprites->Prefetch(*sprite);
      });
}

void ReadPicturesAhead(const engine::GameObject* root) {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  if (!sprites || !root) return;
  for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
    if (const render::Sprite sprite = image->sprite()) sprites->Prefetch(sprite);
}

void SetTextsAhead(const engine::GameObject* root) {
  text::TextEngine* engine = engine::UiServices::Get().text;
  if (!engine || !root) return;
  for (const engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
    const engine::RectTransform* rect = label->rectTransform();
    if (!rect || label->text().empty()) continue;
    // The result is dropped, as the call is made for the glyphs it prepares. The label's own style
    // and rectangle size are passed so that the layout matches the one shown later.
    engine->Layout(label->text(), label->Style(), rect->rect().size());
  }
}

void KillOwnTweens(const engine::Component& view) {
  // Two passes are needed: delayed calls are tied to the view's id, while tweens are tied to the
  // objects they move. Either pass alone would leave the other kind running.
  engine::Tweens::KillOwnedBy(view.id());
  view.gameObject().ForEachInTree(true,
                                  [](engine::GameObject& object) { engine::Tweens::Kill(object); });
}

}  // namespace hemline::game::contest
