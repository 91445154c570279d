#pragma once
// The object trees of the effect overlays, made under a (hidden) template holder and copied by
// the view manager or a pool: the reward flight, the click overlay, one click ripple and the
// single flying item. Each uses the interface kit's fx_ sprites, drawn additively where they glow.

namespace hemline::engine {
class GameObject;
struct ParticleSettings;
}  // namespace hemline::engine

namespace hemline::game {

enum class SparkleTone {
  kGold,     // coins
  kDiamond,  // diamonds
};

// A quick burst of sparkles that is over in about 0.2 s, the time the end burst shows.
engine::ParticleSettings SparkleBurst(SparkleTone tone);

// EffectView: its icon template, the two end bursts and the (hidden) mask.
engine::GameObject& BuildEffectViewTemplate(engine::GameObject& holder);
// ClickEffView with its "root" and the hidden full-screen "zhezhao".
engine::GameObject& BuildClickEffViewTemplate(engine::GameObject& holder);
// One click ripple: a ring and a glow that swell and fade.
engine::GameObject& BuildClickRippleTemplate(engine::GameObject& holder);
// FlyItem with its icon and a trail of sparks.
engine::GameObject& BuildFlyItemTemplate(engine::GameObject& holder);

}  // namespace hemline::game
