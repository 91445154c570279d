/*
 * Builds the effect overlays' object trees in code, binding the child objects to the view fields
 * that the runtime code reads. Small helpers make the rects, sprites and particle emitters, and
 * the public builders combine them under a holder given by the caller. Parts that must not show at
 * first, such as the end bursts, the icon prototype and the click mask, are switched off here,
 * directly or through their parent.
 */
#include "game/app/effects/effect_templates.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/effects/effect_view.h"
#include "game/app/effects/fly_item.h"
#include "game/app/effects/ui_particle.h"

namespace hemline::game {

namespace {

using engine::Color;
using engine::GameObject;

constexpr glm::vec2 kIconSize{96, 96};
constexpr glm::vec2 kIconGlowSize{170, 170};
constexpr glm::vec2 kRippleSize{180, 180};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1};
constexpr Color kDiamond{0.55f, 0.85f, 1.0f, 1};
constexpr Color kMaskShade{0, 0, 0, 0.01f};

GameObject& Rect(const char* name, GameObject& parent, glm::vec2 size) {
  GameObject& object = GameObject::CreateRect(name, &parent);
  object.rectTransform()->SetSizeDelta(size);
  return object;
}

GameObject& FullScreen(const char* name, GameObject& parent) {
  GameObject& object = GameObject::CreateRect(name, &parent);
  engine::RectTransform& rect = *object.rectTransform();
  // Anchors on opposite corners with a zero size delta tie the rect to its parent's size, so it
  // fills the parent whatever the dimensions.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return object;
}

engine::Image& Sprite(GameObject& object, const char* sprite, bool glows = false,
                      Color colour = Color::White()) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetColor(colour);
  // Icons and ripples pass over live buttons, so their sprites must not catch the touches meant
  // for what lies below.
  image.SetRaycastTarget(false);
  if (glows) image.SetBlend(render::BlendMode::kAdditive);
  return image;
}

Color Tone(SparkleTone tone) { return tone == SparkleTone::kGold ? kGold : kDiamond; }

// A bright flash behind the sparkles, over as quickly.
engine::ParticleSettings Flash(SparkleTone tone) {
  engine::ParticleSettings flash;
  // A single particle that stands still, grows from 150 to 300 and fades within 0.22 s, close to
  // the 0.2 s for which EffectView keeps the burst switched on.
  flash.burst = 1;
  flash.duration = 0.01f;
  flash.lifetime_min = flash.lifetime_max = 0.22f;
  flash.speed_min = flash.speed_max = 0;
  flash.size_start = 150;
  flash.size_end = 300;
  flash.colour_start = Tone(tone);
  // Only alpha drops to zero; keeping the tone's red, green and blue stops the flash from shifting
  // in hue as it fades.
  flash.colour_end = {Tone(tone).r, Tone(tone).g, Tone(tone).b, 0};
  flash.unscaled_time = true;
  return flash;
}

GameObject& Emitter(const char* name, GameObject& parent, const engine::ParticleSettings& settings,
                    const char* sprite) {
  // The emitter is a bare point without a size of its own; how far it spreads comes from the
  // particle settings.
  GameObject& object = Rect(name, parent, {0, 0});
  object.AddComponent<engine::ParticleSystem>().settings = settings;
  object.AddComponent<UIParticle>().sprite = sprite;
  return object;
}

GameObject& EndBurst(const char* name, GameObject& parent, SparkleTone tone) {
  GameObject& burst = Rect(name, parent, {0, 0});
  Emitter("flash", burst, Flash(tone), "fx_glow");
  Emitter("sparkles", burst, SparkleBurst(tone), "fx_sparkle");
  // Stays off until EffectView::Land switches it on and plays both systems inside it.
  burst.SetActive(false);
  return burst;
}

GameObject& FlyIconTemplate(GameObject& holder) {
  GameObject& icon = Rect("EffectFlyItem", holder, kIconSize);
  auto& view = icon.AddComponent<EffectFlyItem>();
  Sprite(Rect("glow", icon, kIconGlowSize), "fx_glow", true, {1, 0.9f, 0.6f, 0.55f});
  // Each icon carries both pictures and EffectFlyItem::Open turns on the one it needs, so a single
  // pool serves both currencies.
  GameObject& cash = Rect("goCash", icon, kIconSize);
  Sprite(cash, "item_cash");
  GameObject& diamond = Rect("goDiamond", icon, kIconSize);
  Sprite(diamond, "item_diamond");
  view.goCash = cash;
  view.goDiamond = diamond;
  return icon;
}

}  // namespace

engine::ParticleSettings SparkleBurst(SparkleTone tone) {
  engine::ParticleSettings sparks;
  sparks.burst = 26;
  sparks.duration = 0.01f;
  sparks.lifetime_min = 0.16f;
  sparks.lifetime_max = 0.24f;
  // Before drag, a spark covers between 500 * 0.16 = 80 and 1100 * 0.24 = 264 units in its life;
  // the drag shortens that.
  sparks.speed_min = 500;
  sparks.speed_max = 1100;
  sparks.drag = 3;
  sparks.size_start = 58;
  sparks.size_end = 10;
  sparks.spin_min = -360;
  sparks.spin_max = 360;
  // Sparks of both tones start white and take on the currency's colour only as they fade.
  sparks.colour_start = {1, 1, 1, 1};
  sparks.colour_end = {Tone(tone).r, Tone(tone).g, Tone(tone).b, 0};
  sparks.unscaled_time = true;
  return sparks;
}

GameObject& BuildEffectViewTemplate(GameObject& holder) {
  GameObject& screen = FullScreen("EffectView", holder);
  auto& view = screen.AddComponent<EffectView>();
  GameObject& mask = FullScreen("mask", screen);
  // Added directly rather than through Sprite, which would turn off the touch catching that a mask
  // exists for.
  mask.AddComponent<engine::Image>().SetColor(kMaskShade);
  view.mask = mask;
  GameObject& items = FullScreen("items", screen);
  GameObject& prototypes = Rect("prototypes", screen, {0, 0});
  // Hiding the parent keeps the prototype icon out of sight while the icon itself stays active;
  // its copies go under "items", which is visible.
  prototypes.SetActive(false);
  view.itemTemplate = FlyIconTemplate(prototypes);
  view.itemParent = items;
  view.parEndCash = EndBurst("parEndCash", screen, SparkleTone::kGold);
  view.parEndDiamond = EndBurst("parEndDiamond", screen, SparkleTone::kDiamond);
  return screen;
}

GameObject& BuildClickEffViewTemplate(GameObject& holder) {
  GameObject& screen = FullScreen("ClickEffView", holder);
  auto& view = screen.AddComponent<ClickEffView>();
  // ScreenClickEffect::OnUpdate looks this child up by name; under another name no ripple would
  // appear, and nothing would report it.
  FullScreen("root", screen);
  GameObject& cover = FullScreen("zhezhao", screen);
  // Fully transparent, so switching the cover on blocks touches without changing the picture.
  cover.AddComponent<engine::Image>().SetColor(Color::Clear());
  cover.SetActive(false);
  view.zhezhao = cover;
  return screen;
}

GameObject& BuildClickRippleTemplate(GameObject& holder) {
  // With ClickRipple scaling from 0.35 to 1.25, the 180-unit ring grows from 63 to 225 units
  // across.
  GameObject& ripple = Rect("ClickRipple", holder, kRippleSize);
  Sprite(Rect("glow", ripple, kRippleSize * 0.8f), "fx_glow", true, {1, 0.8f, 0.9f, 0.5f});
  Sprite(Rect("ring", ripple, kRippleSize), "fx_ripple", true, {1, 0.92f, 0.96f, 0.9f});
  ripple.AddComponent<ClickRipple>();
  return ripple;
}

GameObject& BuildFlyItemTemplate(GameObject& holder) {
  GameObject& item = Rect("FlyItem", holder, kIconSize);
  auto& view = item.AddComponent<FlyItem>();
  engine::ParticleSettings streak;
  // At 90 sparks a second, each living up to 0.4 s, about 36 at most are alive together. Looping
  // keeps them coming for the whole flight, whatever flyTime is.
  streak.rate = 90;
  streak.loop = true;
  streak.lifetime_min = 0.25f;
  streak.lifetime_max = 0.4f;
  streak.speed_min = 10;
  streak.speed_max = 40;
  streak.size_start = 40;
  streak.size_end = 6;
  // Sparks stay where they were born while the icon moves on, which is what draws the trail; in
  // local space they would travel along with it.
  streak.world_space = true;
  streak.trails = true;
  GameObject& trail = Emitter("trail", item, streak, "fx_sparkle");
  view.trail = *trail.GetComponent<engine::ParticleSystem>();
  GameObject& icon = Rect("imgIcon", item, kIconSize);
  view.imgIcon = Sprite(icon, "item_cash");
  return item;
}

}  // namespace hemline::game
