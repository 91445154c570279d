/*
 * Builds the model's object tree from one ordered table, in which an entry's position sets its
 * depth and its slot sets its place in the RoleBody list. BuildRoleBodyTree walks the table once:
 * a mask entry creates a switched-off mask that becomes the parent of the next layer, and a layer
 * entry creates a blank image. Both are filed in the lists that the body's mask rules and drawing
 * use later. The effect holders are added last, after all the pictures.
 */
#include "game/studio/role/role_model_tree.h"

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

using G = GoodsType;

constexpr ModelEntry L(G type, int slot, std::string_view what) {
  return {false, type, slot, what};
}
constexpr ModelEntry M(G type, int index, std::string_view what) {
  return {true, type, index, what};
}

// A mask must stand directly before the layer it clips, since the builder hangs the next layer
// under it. The mask slots are also what the rules index: M(G::Top, 2) is the one kTuckMask
// reaches. Keep the count equal to kModelPictures: extra entries do not compile, but missing ones
// become default entries, which would build a second Body layer 0.
constexpr std::array<ModelEntry, kModelPictures> kOrder = {
    L(G::Light, 0, "behind"),       L(G::Wing, 0, "wings"),        L(G::Hat, 0, "back"),
    M(G::Hair, 0, "hair-back"),     L(G::Hair, 0, "back"),         L(G::Dress, 0, "back"),
    L(G::Skirts, 0, "back"),        L(G::Shoes, 2, "heel-back"),   M(G::Top, 0, "top-back"),
    L(G::Top, 0, "back"),           L(G::Body, 0, "figure"),       M(G::Underwear, 0, "set"),
    L(G::Underwear, 0, "set"),      L(G::Body, 3, "wrap"),         L(G::Socks, 0, "socks"),
    L(G::Shoes, 0, "shoe"),         M(G::Pants, 1, "pants-lower"), L(G::Pants, 1, "lower"),
    L(G::Shoes, 1, "shaft"),        M(G::Pants, 0, "pants-upper"), L(G::Pants, 0, "upper"),
    L(G::Skirts, 1, "front"),       L(G::Dress, 1, "main"),        M(G::Top, 2, "top-main"),
    L(G::Top, 2, "main"),           L(G::Belt, 0, "belt"),         L(G::Necklace, 0, "necklace"),
    M(G::Top, 1, "top-outer"),      L(G::Top, 1, "outer"),         L(G::Bag, 1, "strap"),
    L(G::Oversleeve, 0, "sleeves"), L(G::Dress, 2, "over"),        L(G::Bag, 0, "bag"),
    L(G::Body, 1, "hand-on-hip"),   L(G::Body, 4, "hand-holding"), L(G::Gloves, 0, "left"),
    L(G::Gloves, 1, "right"),       L(G::Bracelet, 0, "left"),     L(G::Bracelet, 1, "right"),
    L(G::Prop, 0, "held"),          L(G::Body, 5, "head"),         L(G::Blusher, 0, "blush"),
    L(G::Eyeshadow, 0, "shadow"),   L(G::Eyes, 0, "irises"),       L(G::Eyeliner, 0, "liner"),
    L(G::Eyelash, 0, "lashes"),     L(G::Eyebrow, 0, "brows"),     L(G::Lipstick, 0, "lips"),
    L(G::Body, 2, "band"),          L(G::Glasses, 0, "glasses"),   L(G::Earrings, 0, "pair"),
    M(G::Hair, 1, "hair-front"),    L(G::Hair, 1, "front"),        L(G::Hat, 1, "front"),
    L(G::Light, 1, "front"),        L(G::Sticker, 0, "sticker"),
};

engine::GameObject& Stretched(std::string name, engine::GameObject& parent) {
  engine::GameObject& object = engine::GameObject::CreateRect(std::move(name), &parent);
  engine::RectTransform& rect = *object.rectTransform();
  // Anchors at the parent's corners with no size of their own make the object fill its parent, so
  // a layer inside a mask covers the same area as one directly on the root.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return object;
}

template <class T>
void Place(std::vector<engine::Handle<T>>& list, int slot, T& item) {
  // Slots do not arrive in order: the shoes' layer 2 lies furthest back and comes first, so the
  // list grows to three, with 0 and 1 empty until their entries are reached.
  if (static_cast<int>(list.size()) <= slot) list.resize(static_cast<std::size_t>(slot) + 1);
  list[static_cast<std::size_t>(slot)] = &item;
}

MaskList* MasksOf(RoleBody& body, GoodsType type) {
  switch (type) {
    case GoodsType::Top:
      return &body.ListMaskTop;
    case GoodsType::Pants:
      return &body.ListMaskPants;
    case GoodsType::Hair:
      return &body.ListMaskHair;
    case GoodsType::Underwear:
      return &body.ListMaskUnderwear;
    // The builder uses the result without a null test, so a mask entry for another category needs
    // a case here first.
    default:
      return nullptr;
  }
}

engine::GameObject& Holder(std::string name, engine::GameObject& parent) {
  engine::GameObject& object = engine::GameObject::CreateRect(std::move(name), &parent);
  // Holders start inactive, so an effect's place exists in the tree without showing.
  object.SetActive(false);
  return object;
}

void AddEffects(RoleBody& body, engine::GameObject& root) {
  body.ParLight = &Holder("ParLight", root);
  engine::GameObject& makeup = Holder("MakeUpEffect", root);
  body.goMakeUpEffect = &makeup;
  body.parKouHong = &Holder("parKouHong", makeup);
  body.parMeiBi = &Holder("parMeiBi", makeup);
  body.parShuaZi = &Holder("parShuaZi", makeup);
  body.parJieMao = &Holder("parJieMao", makeup);
  body.m_ControlL = &Holder("ControlL", root);
  body.m_ControlR = &Holder("ControlR", root);
  body.scoreEffPrototype = &Holder("ScoreEff", root);
  // Half of the 800-wide canvas each way: the two controls sit at -400 and 400.
  body.m_ControlL->rectTransform()->SetAnchoredPosition({-kModelWidth / 2, 0});
  body.m_ControlR->rectTransform()->SetAnchoredPosition({kModelWidth / 2, 0});
}

}  // namespace

const std::array<ModelEntry, kModelPictures>& ModelOrder() { return kOrder; }

RoleBody& BuildRoleBodyTree(engine::GameObject& parent, std::string name) {
  engine::GameObject& root = engine::GameObject::CreateRect(std::move(name), &parent);
  root.rectTransform()->SetSizeDelta({kModelWidth, kModelHeight});
  auto& body = root.AddComponent<RoleBody>();
  // Set before the loop, because every mask and layer image starts with this sprite.
  body.SprSpace = LayerSprites::Blank();
  engine::GameObject* clipping = nullptr;  // the mask that holds the next layer
  for (const ModelEntry& entry : kOrder) {
    const std::string type_name(EnumName(entry.type));
    if (entry.mask) {
      engine::GameObject& object =
          Stretched("Mask" + type_name + "_" + std::to_string(entry.slot), root);
      auto& image = object.AddComponent<CustomImage>();
      image.SetSprite(body.SprSpace);
      image.SetRaycastTarget(false);
      auto& mask = object.AddComponent<engine::Mask>();
      mask.SetShowMaskGraphic(false);
      // The mask has no shape yet and would hide its layer, so it stays off until a rule in
      // RoleBody gives it one.
      mask.SetEnabled(false);
      Place(*MasksOf(body, entry.type), entry.slot, mask);
      clipping = &object;
      continue;
    }
    engine::GameObject& object =
        Stretched(type_name + "_" + std::string(entry.what), clipping ? *clipping : root);
    // Cleared after one layer, so the one following goes back to the root instead of being clipped
    // as well.
    clipping = nullptr;
    auto& image = object.AddComponent<CustomImage>();
    image.SetSprite(body.SprSpace);
    image.SetRaycastTarget(false);
    // Layers must return a list for each category in the table. The cast only lifts the const of
    // its return type; the body itself was created here and is not const.
    Place(*const_cast<ImageList*>(body.Layers(entry.type)), entry.slot, image);
  }
  AddEffects(body, root);
  root.SetActive(false);
  return body;
}

}  // namespace hemline::game
