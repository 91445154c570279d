/*
 * Maps a goods type to the address of the matching list inside the owner passed in. The pointer
 * aims into the owner, so it is valid only while the owner lives, and it is null for a type that
 * has no list there, which callers must test for.
 */
#pragma once
// The layer list of one category, on a model or on a part icon: both name their lists alike
// (`ListImgTop`, `ListImgHair`, ...), and only an icon has one for the background.

#include "game/data/enums.h"

namespace hemline::game {

// The owner needs each list named below except ListImgBg, all of one type, because auto* must
// deduce the same pointer from every return. A const owner gives a pointer to a const list.
template <class Owner>
auto* LayerListOf(Owner& owner, GoodsType type) {
  using G = GoodsType;
  switch (type) {
    case G::BackGround:
      // For an owner without ListImgBg this return is discarded at compile time, and the null
      // below answers instead.
      if constexpr (requires { owner.ListImgBg; }) return &owner.ListImgBg;
      // A bare nullptr gives auto* nothing to deduce, hence the cast.
      return static_cast<decltype(&owner.ListImgTop)>(nullptr);
    case G::Light:
      return &owner.ListImgLight;
    case G::Body:
      return &owner.ListImgBody;
    case G::Prop:
      return &owner.ListImgProp;
    case G::Top:
      return &owner.ListImgTop;
    case G::Wing:
      return &owner.ListImgWing;
    case G::Dress:
      return &owner.ListImgDress;
    case G::Skirts:
      return &owner.ListImgSkirts;
    case G::Pants:
      return &owner.ListImgPants;
    case G::Hat:
      return &owner.ListImgHat;
    case G::Hair:
      return &owner.ListImgHair;
    case G::Underwear:
      return &owner.ListImgUnderwear;
    case G::Blusher:
      return &owner.ListImgBlusher;
    case G::Eyes:
      return &owner.ListImgEyes;
    case G::Eyeshadow:
      return &owner.ListImgEyeshadow;
    case G::Eyeliner:
      return &owner.ListImgEyeliner;
    case G::Eyebrow:
      return &owner.ListImgEyebrow;
    case G::Eyelash:
      return &owner.ListImgEyelash;
    case G::Lipstick:
      return &owner.ListImgLipstick;
    case G::Socks:
      return &owner.ListImgSocks;
    case G::Gloves:
      return &owner.ListImgGloves;
    case G::Earrings:
      return &owner.ListImgEarrings;
    case G::Shoes:
      return &owner.ListImgShoes;
    case G::Oversleeve:
      return &owner.ListImgOversleeve;
    case G::Necklace:
      return &owner.ListImgNecklace;
    case G::Bracelet:
      return &owner.ListImgBracelet;
    case G::Belt:
      return &owner.ListImgBelt;
    case G::Bag:
      return &owner.ListImgBag;
    case G::Glasses:
      return &owner.ListImgGlasses;
    case G::Sticker:
      return &owner.ListImgSticker;
    default:
      return static_cast<decltype(&owner.ListImgTop)>(nullptr);
  }
}

}  // namespace hemline::game
