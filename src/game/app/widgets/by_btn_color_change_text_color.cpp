/*
 * Looks up the parent image's sprite name in a small table, parses the matching colour into
 * textColor and paints it on the text beside this component. The first pass runs shortly after
 * start; later ones need a call to ChangeTextColor.
 */
#include "game/app/widgets/by_btn_color_change_text_color.h"

#include <string_view>

#include "engine/anim/tweens.h"
#include "engine/scene/field_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hemline::game {

namespace {

// Waits for the template's images to settle before reading the sprite.
constexpr float kFirstColourDelay = 0.01f;

struct SpriteColour {
  std::string_view sprite;
  std::string_view colour;
};
constexpr SpriteColour kLabelColours[] = {
    {"按钮红1", "#68353C"},  // red button
    {"按钮绿", "#346A36"},   // green button
    {"按钮蓝1", "#344C6B"},  // blue button
};

}  // namespace

void ByBtnColorChangeTextColor::OnStart() {
  engine::Tweens::DelayedCall(id(), kFirstColourDelay, [this] { ChangeTextColor(); });
}

void ByBtnColorChangeTextColor::ChangeTextColor() {
  const engine::GameObject* parent = gameObject().parent();
  const engine::Image* button = parent ? parent->GetComponent<engine::Image>() : nullptr;
  if (button) {
    for (const SpriteColour& entry : kLabelColours) {
      // A sprite outside the table, or a parent without an image, leaves textColor as it was, so
      // the label is painted with the template's colour or the last one picked.
      if (button->spriteName() == entry.sprite) engine::ParseFieldText(entry.colour, textColor);
    }
  }
  if (auto* label = GetComponent<engine::Text>()) label->SetColor(textColor);
}

}  // namespace hemline::game
