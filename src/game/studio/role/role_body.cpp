/*
 * Turns a look record into sprites on stacked image layers, and writes each item put on or taken
 * off back into that record. Open draws a whole record; single changes go through OnSetDressOnPart
 * and OnClearDressOnPart, which call each other when one item excludes another category. Pictures
 * arrive later through callbacks that end in OnPieceLoaded, where a serial per category decides
 * whether a picture is still wanted. A record has to be set before items change, since the
 * dressing methods return early without one. The rest handles the shared clothes materials, the
 * timed shine, and the make-up, star and score effects.
 */
#include "game/studio/role/role_body.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "engine/time/timer_scheduler.h"
#include "game/data/game_data_tool.h"
#include "game/studio/role/layer_lists.h"
#include "game/studio/role/layer_sprites.h"

namespace hemline::game {

namespace {

constexpr double kShineSeconds = 1.0;
constexpr double kStarSeconds = 1.0;
// A recolour needs three numbers, read in the order hue, saturation, value; a shorter list leaves
// the material as it is.
constexpr int kHueValues = 3;
// Body layers that stand in for hair and clothes in the face close-up: the band and the wrap.
constexpr int kCloseUpBand = 2;
constexpr int kCloseUpWrap = 3;

constexpr std::array kHiddenInCloseUp = {
    GoodsType::Hair,  GoodsType::Hat,      GoodsType::Top,     GoodsType::Underwear,
    GoodsType::Dress, GoodsType::Necklace, GoodsType::Earrings};

// The last "/" segment of a piece's picture path.
std::string SpriteNameOf(const std::string& path) {
  // "a/b/hat" gives "hat"; a path without a slash is already the sprite name and comes back whole.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Replaces only the alpha, so a tint already on the layer is kept.
void SetLayerAlpha(CustomImage& layer, float alpha) {
  engine::Color colour = layer.GetColor();
  colour.a = alpha;
  layer.SetColor(colour);
}

}  // namespace

const std::vector<GoodsType>& RoleBody::LayerCategories() {
  // Built once on the first call and then shared, so the returned reference stays valid for
  // callers to loop over.
  static const std::vector<GoodsType> categories = {
      GoodsType::Light,    GoodsType::Body,      GoodsType::Prop,       GoodsType::Top,
      GoodsType::Wing,     GoodsType::Dress,     GoodsType::Skirts,     GoodsType::Pants,
      GoodsType::Hat,      GoodsType::Hair,      GoodsType::Underwear,  GoodsType::Blusher,
      GoodsType::Eyes,     GoodsType::Eyeshadow, GoodsType::Eyeliner,   GoodsType::Eyebrow,
      GoodsType::Eyelash,  GoodsType::Lipstick,  GoodsType::Socks,      GoodsType::Gloves,
      GoodsType::Earrings, GoodsType::Shoes,     GoodsType::Oversleeve, GoodsType::Necklace,
      GoodsType::Bracelet, GoodsType::Belt,      GoodsType::Bag,        GoodsType::Glasses,
      GoodsType::Sticker};
  return categories;
}

void RoleBody::OnCreate() { ChangeMtrHue(); }

// ---- Drawing a look ----

void RoleBody::Close() { ViewBase::Close(); }

void RoleBody::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }

void RoleBody::ReView(std::shared_ptr<RoleBodyData> look) {
  // Wrapping the look in view data lets it take the same route as any other ReView; the pointer is
  // moved along, so both sides still share one record.
  auto data = std::make_shared<RoleBodyViewData>();
  data->roleBodyData = std::move(look);
  ReView(data);
}

void RoleBody::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  // View data of another type, or none, leaves the record already held in place.
  if (auto* view = dynamic_cast<RoleBodyViewData*>(data.get())) _data = view->roleBodyData;
  _dicImgs.clear();
  for (GoodsType type : LayerCategories()) _dicImgs[type] = LayersOf(type);
  ChangeMtrHue();
}

void RoleBody::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto* view = dynamic_cast<RoleBodyViewData*>(data.get())) _data = view->roleBodyData;
  // The default look is used only when neither this call nor an earlier one supplied a record.
  if (!_data) _data = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData());
  // Effects and shine left over from an earlier showing are cleared before the new look is drawn.
  HideLightParticle();
  HideMakeUpEffect();
  HideAllPartShine();
  _is_show_makeup_effect = false;
  gameObject().transform().SetLocalScale({_data->scale, _data->scale, 1});
  ShowMode(_data->primpType);
  OnFreshDress();
  OnFreshLight();
  _is_show_makeup_effect = true;
}

ImageList* RoleBody::LayersOf(GoodsType type) { return LayerListOf(*this, type); }

const ImageList* RoleBody::Layers(GoodsType type) const {
  // The cast only lets the const query share the one lookup; the list is handed back as const.
  return const_cast<RoleBody*>(this)->LayersOf(type);
}

int RoleBody::MaterialSlot(GoodsType type) const {
  // The slot is the position in kMaterialSlots: Shoes gives 3, while Socks, which has no shared
  // material, gives -1.
  const auto found = std::find(kMaterialSlots.begin(), kMaterialSlots.end(), type);
  return found == kMaterialSlots.end() ? -1 : static_cast<int>(found - kMaterialSlots.begin());
}

// Each model's layers draw with this model's own copies of the clothes materials.
void RoleBody::ChangeMtrHue() {
  // Slot n of kMaterialSlots pairs with Materials[n], so the two arrays must keep the same length
  // and order.
  for (std::size_t slot = 0; slot < kMaterialSlots.size(); ++slot) {
    for (auto& layer : *LayersOf(kMaterialSlots[slot])) {
      if (CustomImage* image = layer.Get()) image->SetMaterial(Materials[slot]);
    }
  }
  materials_assigned_ = true;
}

// ---- Changing items ----

void RoleBody::SetDress(int id) {
  const DressData* dress = GameDataTool::GetDressData(id);
  // OnSetDressOnPart rejects only unknown ids, so this is the check that keeps a background out of
  // the model's record.
  if (dress == nullptr || dress->GoodsTy == GoodsType::BackGround) return;
  OnSetDressOnPart(id);
}

void RoleBody::OnSetDressWithOutEffect(int id) {
  // OnSetDressOnPart reads the flag before it asks for any picture, so setting it back right after
  // the call is enough even when the pictures arrive later.
  _is_show_makeup_effect = false;
  OnSetDressOnPart(id);
  _is_show_makeup_effect = true;
}

float RoleBody::AlphaForBody(const DressData& dress) const {
  // ListAlpha holds one opacity per skin, by the skin's index: with {1, 0.8, 0.6}, a skin of index
  // 1 gives 0.8. No list, no worn skin or an index outside the list means fully opaque.
  if (dress.ListAlpha.empty() || !_data) return 1;
  const int body = _data->dicBodyID().Get(GoodsType::Body);
  const int index = body > 0 ? GameDataTool::GetIndexByID(body) : -1;
  if (index < 0 || index >= static_cast<int>(dress.ListAlpha.size())) return 1;
  return dress.ListAlpha[static_cast<std::size_t>(index)];
}

// Covers two kinds of failure: no sprite handed back at all, and a sprite that itself tests false.
void RoleBody::SetLayerSprite(CustomImage& layer, std::optional<render::Sprite> sprite) {
  // A picture that failed draws nothing rather than a bare rectangle.
  layer.SetSprite(sprite && *sprite ? *sprite : SprSpace);
}

void RoleBody::OnSetDressOnPart(int id) {
  const DressData* dress = GameDataTool::GetDressData(id);
  if (dress == nullptr || !_data) return;
  if (dress->PrimpTy == PrimpType::MakeUp && _is_show_makeup_effect && !_isOnlyShowRole) {
    ShowMakeUpEffect(dress->GoodsTy);
  }
  // Recorded before the layers are looked up, so an item whose category has no layers still counts
  // as worn.
  _data->dicBodyID()[dress->GoodsTy] = id;
  ImageList* layers = LayersOf(dress->GoodsTy);
  if (layers == nullptr) {
    engine::log::Warn("dress {}: its category has no layers on the model", id);
    return;
  }
  // Raising the serial makes every picture still loading for the category's previous item out of
  // date.
  const int serial = ++serial_[dress->GoodsTy];
  const std::size_t pieces = dress->ContainPieceID.size();
  if (pieces != layers->size()) {
    engine::log::Warn("dress {} lists {} pieces for {} layers", id, pieces, layers->size());
  }
  // One counter is shared by all callbacks of this put-on, separate from those of earlier and
  // later ones.
  auto count = std::make_shared<LoadCount>();
  const float alpha = AlphaForBody(*dress);
  // The callbacks carry a copy of the row, so they do not depend on the table pointer when a
  // picture arrives.
  const DressData row = *dress;
  for (std::size_t i = 0; i < layers->size(); ++i) {
    CustomImage* layer = (*layers)[i].Get();
    if (layer == nullptr) continue;
    // Layers beyond the item's pieces get id 0 and are blanked: two pieces on three layers leave
    // the third showing nothing of the previous item.
    const int piece_id = i < pieces ? dress->ContainPieceID[i] : 0;
    if (piece_id <= 0) {
      layer->SetSprite(SprSpace);
    } else if (const PieceData* piece = GameDataTool::GetPieceData(piece_id);
               piece != nullptr && layers->size() >= pieces) {
      // Counted before the load is asked for, so finished can never run ahead of issued.
      ++count->issued;
      // Handles are resolved again when the picture arrives, so a layer or model that is gone by
      // then is skipped.
      engine::Handle<CustomImage> handle = layer;
      engine::Handle<RoleBody> self = this;
      LayerSprites::Load(SpriteNameOf(piece->ImgName), dress->IsLocalRes,
                         [self, row, serial, handle, count](std::optional<render::Sprite> sprite) {
                           if (RoleBody* body = self.Get())
                             body->OnPieceLoaded(row, serial, handle, sprite, count);
                         });
    } else if (piece == nullptr) {
      engine::log::Warn("dress {}: piece {} has no row", id, piece_id);
    }
    // Opacity is set at once, whether or not the layer's picture has arrived.
    SetLayerAlpha(*layer, alpha);
  }
  if (const TypeData* type = GameDataTool::GetTypeData(dress->GoodsTy)) {
    // The loop runs over a copy because clearing a category can put on its default item, which
    // enters this method again with exclusions of its own.
    const std::vector<GoodsType> excluded = type->ListExclusion;
    for (GoodsType other : excluded) OnClearDressOnPart(other);
  }
}

void RoleBody::OnPieceLoaded(const DressData& dress, int serial, engine::Handle<CustomImage> layer,
                             std::optional<render::Sprite> sprite,
                             const std::shared_ptr<LoadCount>& count) {
  // If item A went on with serial 1 and item B with serial 2, a late picture of A compares 1 with
  // 2 and is not drawn.
  const bool current = serial_[dress.GoodsTy] == serial;
  CustomImage* image = layer.Get();
  if (image != nullptr && current) SetLayerSprite(*image, sprite);
  if (sprite == std::nullopt) engine::log::Warn("dress {}: a picture did not load", dress.ID);
  // Failed and outdated pictures count too, so one missing picture does not keep the batch from
  // completing.
  ++count->finished;
  if (image != nullptr && current) OnFreshShaderProperty(dress.GoodsTy, image, dress.ListHueVal);
  // Make-up items stop here: the mask update and the shine are for clothes.
  if (dress.PrimpTy == PrimpType::DressUp && count->finished == count->issued) {
    OnAdaptPart(dress.GoodsTy, dress.ID, false);
    ShowShineEffect(dress.GoodsTy);
  }
}

void RoleBody::BlankLayers(GoodsType type) {
  if (ImageList* layers = LayersOf(type)) {
    // Without a new serial, a picture still on its way would fill the layers again after they were
    // blanked.
    ++serial_[type];
    for (auto& layer : *layers)
      if (CustomImage* image = layer.Get()) image->SetSprite(SprSpace);
  }
}

void RoleBody::OnClearDressOnPart(GoodsType type) {
  if (type == GoodsType::BackGround || !_data) return;
  const TypeData* row = GameDataTool::GetTypeData(type);
  if (row == nullptr) return;
  // Taking an item off means going back to the category's default, so a category with a positive
  // DefID ends up wearing that item, not nothing.
  _data->dicBodyID()[type] = row->DefID;
  // The record already holds the default here, so the masks are computed from the new state;
  // passing true makes this run even when the default is 0.
  OnAdaptPart(type, row->DefID, true);
  // A default of 0 or less means bare: the layers are blanked and the entry is stored as 0, so -1
  // also becomes 0.
  if (_data->dicBodyID().Get(type) <= 0) {
    BlankLayers(type);
    _data->dicBodyID()[type] = 0;
  } else {
    // Going back to a default is not a choice of make-up, so the default item goes on without the
    // brush or pencil effect.
    _is_show_makeup_effect = false;
    OnSetDressOnPart(row->DefID);
    _is_show_makeup_effect = true;
  }
}

void RoleBody::OnResetDress() {
  _is_show_makeup_effect = false;
  // Read before the record is replaced, because the new one is built with it.
  const float scale = _data ? _data->scale : 1.0f;
  // This is a new record: a caller still holding the old pointer no longer sees changes and has to
  // fetch Data() again.
  _data = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(scale));
  // The walk covers the entries present at the start; the second bound in the loop guards against
  // the record becoming shorter meanwhile.
  const std::size_t entries = _data->dicBodyID().size();
  for (std::size_t i = 0; i < entries && i < _data->dicBodyID().size(); ++i) {
    // The pair is copied, since the calls below write to the same container.
    const auto [type, id] = *(_data->dicBodyID().begin() + static_cast<std::ptrdiff_t>(i));
    if (id <= 0) {
      OnClearDressOnPart(type);
    } else {
      SetDress(id);
    }
  }
  _is_show_makeup_effect = true;
}

void RoleBody::OnFreshDress() {
  if (!_data) return;
  // By position, reading the record again at each step: exclusions change later entries.
  for (std::size_t i = 0; i < _data->dicBodyID().size(); ++i) {
    const auto [type, id] = *(_data->dicBodyID().begin() + static_cast<std::ptrdiff_t>(i));
    if (type == GoodsType::BackGround) continue;
    if (id <= 0) {
      // An empty entry also goes through the clearing path, so a category stored as 0 whose
      // default is 12 ends up wearing 12.
      OnClearDressOnPart(type);
    } else if (GameDataTool::GetDressData(id) == nullptr) {
      engine::log::Warn("the look wears dress {}, which has no row", id);
    } else {
      SetDress(id);
    }
  }
}

void RoleBody::OnFreshLight() {
  if (!_data) return;
  // The light layers are drawn straight from the record, without the exclusions, opacity and
  // recolouring that OnSetDressOnPart applies.
  const int id = _data->dicBodyID().Get(GoodsType::Light);
  if (id <= 0) {
    for (auto& layer : ListImgLight)
      if (CustomImage* image = layer.Get()) image->SetSprite(SprSpace);
    return;
  }
  const DressData* light = GameDataTool::GetDressData(id);
  if (light == nullptr) return;
  // Stops at the shorter list: three pieces on two layers load two pictures.
  for (std::size_t i = 0; i < light->ContainPieceID.size() && i < ListImgLight.size(); ++i) {
    const PieceData* piece = GameDataTool::GetPieceData(light->ContainPieceID[i]);
    if (piece == nullptr) continue;
    engine::Handle<CustomImage> handle = ListImgLight[i];
    engine::Handle<RoleBody> self = this;
    LayerSprites::Load(SpriteNameOf(piece->ImgName), light->IsLocalRes,
                       [self, handle](std::optional<render::Sprite> sprite) {
                         CustomImage* image = handle.Get();
                         if (RoleBody* body = self.Get(); body && image)
                           body->SetLayerSprite(*image, sprite);
                       });
  }
}

void RoleBody::ShowMode(PrimpType mode) {
  if (_data) _data->primpType = mode;
  const bool close_up = mode == PrimpType::MakeUp;
  // Both are ordinary entries of the body's layer list, at positions 2 and 3; a model with fewer
  // body layers simply goes without them.
  for (int index : {kCloseUpBand, kCloseUpWrap}) {
    if (index < static_cast<int>(ListImgBody.size())) {
      if (CustomImage* image = ListImgBody[static_cast<std::size_t>(index)].Get())
        image->gameObject().SetActive(close_up);
    }
  }
  // Only the objects' visibility changes. The sprites and the record stay, so leaving the close-up
  // shows the same clothes again, including layers of these categories that HidePart had hidden.
  for (GoodsType type : kHiddenInCloseUp) {
    for (auto& layer : *LayersOf(type))
      if (CustomImage* image = layer.Get()) image->gameObject().SetActive(!close_up);
  }
}

// ---- Queries ----

int RoleBody::GetPantsOrSkirtID() const {
  if (!_data) return 0;
  // Trousers win when the record holds both; 0 means neither is worn.
  if (const int pants = _data->dicBodyID().Get(GoodsType::Pants); pants > 0) return pants;
  if (const int skirt = _data->dicBodyID().Get(GoodsType::Skirts); skirt > 0) return skirt;
  return 0;
}

engine::Transform* RoleBody::GetRolePart(GoodsType type) const {
  if (!_data || _data->dicBodyID().Get(type) <= 0) return nullptr;
  const DressData* dress = GameDataTool::GetDressData(_data->dicBodyID().Get(type));
  const ImageList* layers = Layers(type);
  if (dress == nullptr || layers == nullptr) return nullptr;
  // EffIndex comes from the item's row, so it is checked against this model's layers: with three
  // layers, only 0 to 2 pass.
  if (dress->EffIndex < 0 || dress->EffIndex >= static_cast<int>(layers->size())) return nullptr;
  CustomImage* image = (*layers)[static_cast<std::size_t>(dress->EffIndex)].Get();
  return image ? &image->gameObject().transform() : nullptr;
}

void RoleBody::HidePart(GoodsType type) {
  // The record is not touched, so a hidden item still counts as worn.
  if (ImageList* layers = LayersOf(type)) {
    for (auto& layer : *layers)
      if (CustomImage* image = layer.Get()) image->gameObject().SetActive(false);
  }
}

// ---- Colour and shine ----

void RoleBody::OnFreshShaderProperty(GoodsType type, CustomImage* layer,
                                     const std::vector<float>& values) {
  // The layer argument is only tested for null; the new values go to every layer of the category.
  if (layer == nullptr || values.size() < kHueValues) return;
  const int slot = MaterialSlot(type);
  if (slot < 0) return;
  // Taken by reference, so the new values stay in the model's own material and not just on the
  // layers.
  render::Material& material = Materials[static_cast<std::size_t>(slot)];
  const std::array positions = {render::Shader::kHuePosition, render::Shader::kSaturationPosition,
                                render::Shader::kValuePosition};
  for (std::size_t k = 0; k < positions.size(); ++k) {
    // An empty name means the shader has no property at that position, and the value is skipped.
    if (!material.shader().PropertyName(positions[k]).empty())
      material.SetFloat(positions[k], values[k]);
  }
  // The category's layers share the material: every one of them takes the new values.
  for (auto& each : *LayersOf(type)) {
    if (CustomImage* image = each.Get()) {
      // The shine keyword sits on the material being replaced, so it is read first and put back
      // afterwards; otherwise a recolour in the middle of a shine would cut it short.
      const bool shining = image->material().IsKeywordEnabled(render::Shader::kShineKeyword);
      image->SetMaterial(material);
      if (shining) image->material().EnableKeyword(render::Shader::kShineKeyword);
    }
  }
}

void RoleBody::SetShine(GoodsType type, bool on) {
  const int slot = MaterialSlot(type);
  ImageList* layers = LayersOf(type);
  // Categories without a shared material have no shine and are passed over, which lets
  // HideAllPartShine go through the full category list.
  if (slot < 0 || layers == nullptr) return;
  for (auto& layer : *layers) {
    if (CustomImage* image = layer.Get()) {
      if (on) {
        image->material().EnableKeyword(render::Shader::kShineKeyword);
      } else {
        image->material().DisableKeyword(render::Shader::kShineKeyword);
      }
    }
  }
}

void RoleBody::ShowShineEffect(GoodsType type, int /*unused*/) {
  SetShine(type, true);
  engine::Handle<RoleBody> self = this;
  // Unscaled time ends the shine on schedule even while game time is slowed or paused.
  engine::Timers::After(
      id(), kShineSeconds,
      [self, type] {
        if (RoleBody* body = self.Get()) body->SetShine(type, false);
      },
      engine::TimerClock::kUnscaled);
}

void RoleBody::HideAllPartShine() {
  for (GoodsType type : LayerCategories()) SetShine(type, false);
}

// ---- Effects ----

void RoleBody::ShowMakeUpEffect(GoodsType type) {
  if (engine::GameObject* container = goMakeUpEffect.Get()) container->SetActive(true);
  engine::GameObject* chosen = nullptr;
  // Related categories share a tool: blusher and eyeshadow the brush, eyeliner and eyebrow the
  // pencil. A category not listed, such as Eyes, starts no effect.
  switch (type) {
    case GoodsType::Blusher:
    case GoodsType::Eyeshadow:
      chosen = parShuaZi.Get();
      break;
    case GoodsType::Eyeliner:
    case GoodsType::Eyebrow:
      chosen = parMeiBi.Get();
      break;
    case GoodsType::Eyelash:
      chosen = parJieMao.Get();
      break;
    case GoodsType::Lipstick:
      chosen = parKouHong.Get();
      break;
    default:
      break;
  }
  if (chosen != nullptr) {
    // Switching off and on again restarts an effect that is still active from the previous item.
    chosen->SetActive(false);
    chosen->SetActive(true);
  }
}

void RoleBody::HideMakeUpEffect() {
  if (engine::GameObject* container = goMakeUpEffect.Get()) container->SetActive(false);
  // Each effect is switched off along with the container, so opening the container again does not
  // bring back an old one.
  for (const auto& effect : {parKouHong, parMeiBi, parShuaZi, parJieMao})
    if (engine::GameObject* object = effect.Get()) object->SetActive(false);
}

void RoleBody::ShowRoleStarEffOnPart(GoodsType type) {
  if (!_data || _data->dicBodyID().Get(type) <= 0) return;
  const DressData* dress = GameDataTool::GetDressData(_data->dicBodyID().Get(type));
  // The star burst is for clothes only; worn make-up gets none.
  if (dress == nullptr || dress->PrimpTy != PrimpType::DressUp) return;
  if (engine::Transform* part = GetRolePart(type)) {
    if (auto* image = part->gameObject().GetComponent<CustomImage>()) ShowLightParticle(*image);
  }
}

void RoleBody::ShowLightParticle(CustomImage& layer) {
  engine::GameObject* burst = ParLight.Get();
  if (burst == nullptr) return;
  // There is one burst object for the whole model, moved onto the layer before it is switched on
  // so that it starts in the right place.
  burst->transform().SetPosition(layer.gameObject().transform().position());
  burst->SetActive(true);
  engine::Handle<RoleBody> self = this;
  engine::Timers::After(
      id(), kStarSeconds,
      [self] {
        if (RoleBody* body = self.Get()) body->HideLightParticle();
      },
      engine::TimerClock::kUnscaled);
}

void RoleBody::HideLightParticle() {
  if (engine::GameObject* burst = ParLight.Get()) burst->SetActive(false);
}

}  // namespace hemline::game

namespace hemline::game {

namespace {
constexpr float kFlightSeconds = 1.5f;
constexpr float kControlRise = 250;  // interface units above the part
constexpr int kControlDraw = 10;     // a draw in [1, 10) above 5 takes the left control point
constexpr int kControlLeftAbove = 5;
}  // namespace

void RoleBody::ShowRoleScoreEffOnPart(GoodsType type, engine::Transform* target,
                                      std::function<void()> callback) {
  ImageList* layers = LayersOf(type);
  engine::GameObject* prototype = scoreEffPrototype.Get();
  // When the flight cannot start, the callback still runs, at once, so a caller that waits for it
  // is not left hanging.
  if (layers == nullptr || layers->empty() || !(*layers)[0] || prototype == nullptr ||
      target == nullptr) {
    if (callback) callback();
    return;
  }
  engine::Transform& part = (*layers)[0]->gameObject().transform();
  // An interface part is measured by its anchored position; a part without a rect transform falls
  // back to its local position.
  const float part_y = part.gameObject().rectTransform()
                           ? part.gameObject().rectTransform()->anchoredPosition().y
                           : part.localPosition().y;
  for (engine::GameObject* control : {m_ControlL.Get(), m_ControlR.Get()}) {
    if (control == nullptr) continue;
    glm::vec3 at = control->transform().localPosition();
    // Only the height follows the part: with the part at y 40, the control point goes to 290 and
    // keeps its own x and z.
    at.y = part_y + kControlRise;
    control->transform().SetLocalPosition(at);
  }
  // Draws 6 to 9 take the left point and 1 to 5 the right, so the left comes up four times in
  // nine.
  engine::GameObject* control = engine::Random::Int(1, kControlDraw) > kControlLeftAbove
                                    ? m_ControlL.Get()
                                    : m_ControlR.Get();
  const glm::vec3 start = part.position();
  const glm::vec3 bend =
      control ? control->transform().position() : (start + target->position()) * 0.5f;
  // Both ends are read once, so a target that moves during the flight is not followed.
  const glm::vec3 end = target->position();
  engine::GameObject& effect = engine::Instantiate(*prototype, prototype->parent());
  effect.SetActive(true);
  effect.transform().SetPosition(start);
  engine::Handle<engine::GameObject> flying = &effect;
  // Shared because the tween's getter and setter both work on it and outlive this call.
  auto progress = std::make_shared<float>(0.0f);
  engine::Tweens::To<float>(
      effect.id(), [progress] { return *progress; },
      [progress, flying, start, bend, end](const float& t) {
        *progress = t;
        // A quadratic Bezier curve: at t = 0.5 the start and the end weigh a quarter each and the
        // bend a half.
        const float u = 1 - t;
        if (engine::GameObject* object = flying.Get())
          object->transform().SetPosition(u * u * start + 2 * u * t * bend + t * t * end);
      },
      1.0f, kFlightSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([flying, callback] {
        // The copy made for this flight is destroyed before the callback runs, and the callback
        // runs even if the copy was already gone.
        if (engine::GameObject* object = flying.Get()) engine::Destroy(*object);
        if (callback) callback();
      });
}

}  // namespace hemline::game
