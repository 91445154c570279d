/*
 * Creates the elements of a post picture and finds the selected one. PlaceModel and PlaceSticker
 * both clone a template into the layer, tag the clone, start its handles and then set its scale
 * and position. A model also gets a body, built once per holder by EnsureBody and filled by
 * ShowSnapshot through static role data. Selected works from the id kept in Storage back to an
 * element of the layer.
 */
#include "game/social/compose/picture_elements.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/data/storage.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/placement.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_body.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game::picture_elements {

namespace {

// The body goes under the "icon" child if there is one, otherwise straight under the element.
engine::GameObject& BodyHolder(engine::GameObject& element) {
  if (engine::GameObject* icon = element.Find("icon")) return *icon;
  return element;
}

// A new element of a kind keeps clear of the others of that kind already in the layer.
constexpr float kModelSpacing = 220;
constexpr float kStickerSpacing = 160;

glm::vec3 FreeSpotFor(const engine::GameObject& layer, const engine::GameObject& element,
                      glm::vec3 origin) {
  const auto* tag = element.GetComponent<OrnImageItem>();
  // An element without a tag is treated as a sticker here.
  const bool model = tag != nullptr && tag->IsModel();
  std::vector<glm::vec3> taken;
  for (std::size_t i = 0; i < layer.childCount(); ++i) {
    const engine::GameObject& child = layer.GetChild(i);
    // The new element is already a child of the layer, so it must not block its own spot. Hidden
    // children and those being destroyed take up no room.
    if (&child == &element || child.isDestroying() || !child.activeSelf()) continue;
    const auto* other = child.GetComponent<OrnImageItem>();
    // Kinds do not block each other: a sticker may land on a model. Untagged children are ignored.
    if (other != nullptr && other->IsModel() == model)
      taken.push_back(child.transform().localPosition());
  }
  return placement::FreeSpot(taken, origin, model ? kModelSpacing : kStickerSpacing,
                             model ? placement::Spread::Sideways : placement::Spread::Around);
}

}  // namespace

RoleBody& EnsureBody(engine::GameObject& holder) {
  // Looking the body up by name lets repeated calls on one holder share a single body instead of
  // stacking new ones.
  if (engine::GameObject* existing = holder.Find(kBodyName))
    if (auto* body = existing->GetComponent<RoleBody>()) return *body;
  RoleBody& body = BuildRoleBodyTree(holder, kBodyName);
  // The tag names the model by an image on its root; it draws nothing itself.
  auto& root_image = body.gameObject().AddComponent<engine::Image>();
  root_image.SetColor(engine::Color{1, 1, 1, 0});
  // Without this the invisible image could still catch pointer hits meant for something else.
  root_image.SetRaycastTarget(false);
  return body;
}

void ShowSnapshot(engine::GameObject& holder) {
  RoleBody& body = EnsureBody(holder);
  // The list is static and so shared between bodies; it is emptied before SetRoleBoadyImage works
  // on this one.
  RoleBoadyData::RoleBoadyList.clear();
  RoleBoadyData::SetRoleBoadyImage(body.gameObject());
  body.gameObject().SetActive(true);
}

engine::GameObject& PlaceModel(const engine::GameObject& model_template,
                               engine::GameObject& layer) {
  engine::GameObject& element = engine::Instantiate(model_template, &layer);
  element.SetActive(true);
  auto* tag = element.GetComponent<OrnImageItem>();
  if (tag == nullptr) tag = &element.AddComponent<OrnImageItem>();
  // The type must be set before FreeSpotFor runs, because that reads it to choose the spacing and
  // which neighbours count.
  tag->m_Type = OrnImageItem::kModel;
  engine::GameObject& holder = BodyHolder(element);
  RoleBody& body = EnsureBody(holder);
  tag->m_Image = body.gameObject().GetComponent<engine::Image>();
  // The handles open the element at the origin, so it takes its place after them.
  StartHandles(element, 0, true, kModelScale);
  // Set again after the handles have opened, so the final scale does not depend on what they did
  // to it.
  element.transform().SetLocalScale({kModelScale, kModelScale, kModelScale});
  element.transform().SetLocalPosition(FreeSpotFor(layer, element, {0, kModelY, 0}));
  ShowSnapshot(holder);
  return element;
}

engine::GameObject& PlaceSticker(const engine::GameObject& sticker_template,
                                 engine::GameObject& layer, const std::string& sprite,
                                 int dressId) {
  engine::GameObject& element = engine::Instantiate(sticker_template, &layer);
  element.SetActive(true);
  auto* tag = element.GetComponent<OrnImageItem>();
  if (tag == nullptr) tag = &element.AddComponent<OrnImageItem>();
  tag->m_Type = OrnImageItem::kOrn;
  StartHandles(element, dressId, false, 1);
  element.transform().SetLocalPosition(FreeSpotFor(layer, element, {0, 0, 0}));
  element.transform().SetLocalScale({1, 1, 1});
  // The element's own picture is the sticker, whatever the handles loaded for the dress.
  engine::Image* image = tag->m_Image.Get();
  // The tag's image wins; failing that, the image on the "icon" child is used and stored in the
  // tag. With neither, the sticker is placed without setting a picture.
  if (image == nullptr) {
    if (engine::GameObject* icon = element.Find("icon"))
      image = icon->GetComponent<engine::Image>();
    tag->m_Image = image;
  }
  if (image != nullptr) {
    // An unknown sprite name leaves the image's present sprite in place, while the colour still
    // becomes opaque white.
    if (auto found = LayerSprites::Find(sprite)) image->SetSprite(*found);
    image->SetColor(engine::Color{1, 1, 1, 1});
  }
  return element;
}

// An element without a DecorateItem is left untouched. Init and Open receive the same data object;
// models pass 0 as the dress id.
void StartHandles(engine::GameObject& element, int dressId, bool isModel, float scale) {
  if (auto* handles = element.GetComponent<DecorateItem>()) {
    auto data = std::make_shared<DecorateData>();
    data->dressID = dressId;
    data->itemScale = scale;
    data->isTouch = true;
    data->isModel = isModel;
    handles->Init(data);
    handles->Open(data);
  }
}

engine::GameObject* Selected(const engine::GameObject& layer) {
  const std::string& current = Storage::PhotoCurrTouchDecorateId;
  if (current.empty()) return nullptr;
  for (std::size_t i = 0; i < layer.childCount(); ++i) {
    engine::GameObject& child = layer.GetChild(i);
    // Ids are compared child by child, so a selection outside this layer, or one whose element is
    // being destroyed, gives null.
    if (auto* handles = child.GetComponent<DecorateItem>())
      if (handles->UniqueId() == current && !child.isDestroying()) return &child;
  }
  return nullptr;
}

}  // namespace hemline::game::picture_elements
