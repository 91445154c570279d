/*
 * Draws a single item without a body. Init ties each category to its layer list and its part
 * object, and Open stores the requested id and has OnFresh show the matching part. From there a
 * part with one image takes the item's icon picture at once, while a part with several loads one
 * picture per piece through callbacks. ItemMask is switched off on opening and on again when
 * either path is done. Init matches parts by position, so BuildRolePartIcon must have filled
 * ListGoPart in PartOrder's order beforehand.
 */
#include "game/studio/role/role_part_icon.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "game/data/game_data_tool.h"
#include "game/studio/role/layer_lists.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {

namespace {

constexpr int kHueValues = 3;
constexpr std::array kHuePositions = {render::Shader::kHuePosition,
                                      render::Shader::kSaturationPosition,
                                      render::Shader::kValuePosition};
// Same order as kHuePositions, because SetHue pairs the two arrays by index.
constexpr std::array kNeutralHue = {0.0f, 1.0f, 1.0f};

std::string SpriteNameOf(const std::string& path) {
  // Keeps what follows the last slash: "a/b/coat" becomes "coat", and a name without a slash is
  // returned whole.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SetHue(CustomImage& image, const std::array<float, 3>& values) {
  render::Material& material = image.material();
  for (std::size_t k = 0; k < kHuePositions.size(); ++k) {
    // A shader without a property at this position is skipped, so images whose material cannot be
    // recoloured pass through unchanged.
    if (!material.shader().PropertyName(kHuePositions[k]).empty())
      material.SetFloat(kHuePositions[k], values[k]);
  }
}

// Backgrounds and stickers are ready-made pictures: their part object holds one image the size of
// the icon, which shows the item's icon picture.
bool IsPicture(GoodsType type) {
  return type == GoodsType::BackGround || type == GoodsType::Sticker;
}

// Layers of a category's part object: the model's layers of that category, and never fewer than
// two for drawn items, so that only pictures take the single-image path.
int LayerCount(GoodsType type) {
  if (IsPicture(type)) return 1;
  int count = 0;
  for (const ModelEntry& entry : ModelOrder())
    if (!entry.mask && entry.type == type) ++count;
  // The belt has one layer in the model and gets 2 here, the body has six and gets 6. A spare
  // layer has no piece and simply stays blank.
  return std::max(count, 2);
}

}  // namespace

const std::vector<GoodsType>& RolePartIcon::PartOrder() {
  using G = GoodsType;
  // A category added here also needs a list from LayersOf, as the builder uses that pointer
  // without a null test.
  static const std::vector<GoodsType> order = {
      G::Hair,      G::BackGround, G::Body,    G::Underwear, G::Socks,    G::Top,
      G::Pants,     G::Skirts,     G::Dress,   G::Shoes,     G::Gloves,   G::Oversleeve,
      G::Bag,       G::Hat,        G::Glasses, G::Necklace,  G::Earrings, G::Bracelet,
      G::Belt,      G::Prop,       G::Wing,    G::Light,     G::Blusher,  G::Eyes,
      G::Eyeshadow, G::Eyeliner,   G::Eyelash, G::Eyebrow,   G::Lipstick, G::Sticker};
  return order;
}

ImageList* RolePartIcon::LayersOf(GoodsType type) { return LayerListOf(*this, type); }

void RolePartIcon::Close() { ViewBase::Close(); }

void RolePartIcon::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }

void RolePartIcon::ReView(int dressId) {
  auto data = std::make_shared<RolePartIconData>();
  data->DressID = dressId;
  ReView(data);
}

void RolePartIcon::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  _dicImgs.clear();
  _dicType.clear();
  const auto& order = PartOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The map points at lists that are members of this icon, so its entries are valid only as long
    // as the icon itself.
    _dicImgs[order[i]] = LayersOf(order[i]);
    // With fewer parts than categories, the rest get no _dicType entry, and OnFresh shows nothing
    // for their items.
    if (i < ListGoPart.size()) _dicType[order[i]] = ListGoPart[i];
  }
}

void RolePartIcon::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Data of another type becomes null here, and OnFresh then hides everything and stops.
  _data = std::dynamic_pointer_cast<RolePartIconData>(data);
  // Must come before OnFresh, which may switch the mask on again before it returns.
  ShowMask(false);
  OnFresh();
}

void RolePartIcon::ShowMask(bool on) {
  if (engine::Mask* mask = ItemMask.Get()) mask->SetEnabled(on);
}

void RolePartIcon::OnFresh() {
  engine::GameObject& self = gameObject();
  // Everything is hidden first, so an unknown id or a category without a part leaves an empty icon
  // instead of the previous item.
  for (std::size_t i = 0; i < self.childCount(); ++i) self.GetChild(i).SetActive(false);
  for (auto& part : ListGoPart)
    if (part) part->SetActive(false);
  const DressData* dress = _data ? GameDataTool::GetDressData(_data->DressID) : nullptr;
  if (dress == nullptr) return;
  const auto list = _dicImgs.find(dress->GoodsTy);
  const auto part = _dicType.find(dress->GoodsTy);
  if (list == _dicImgs.end() || list->second->empty() || part == _dicType.end() || !part->second)
    return;
  // The mask holds the parts, so it is shown with them.
  if (engine::Mask* mask = ItemMask.Get()) mask->gameObject().SetActive(true);
  engine::GameObject& object = *part->second;
  object.SetActive(true);
  object.transform().SetLocalScale({dress->PartIconScale, dress->PartIconScale, 1});
  object.transform().SetLocalPosition({dress->PartIconPos.x, dress->PartIconPos.y, 0});
  ImageList& images = *list->second;
  // The pieces may arrive later, so the layers are blanked now; otherwise the last item of this
  // category would show until then.
  for (auto& image : images)
    if (image) image->SetSprite(SprSpace);

  // The number of child images decides, not the category: LayerCount gives one only to backgrounds
  // and stickers.
  if (object.childCount() == 1) {
    ShowExtraIcon(*dress, images);
  } else {
    LoadPieceLayers(*dress, images);
  }
}

void RolePartIcon::ShowExtraIcon(const DressData& dress, ImageList& images) {
  // Index 0 exists because OnFresh has already turned away empty lists.
  if (CustomImage* first = images[0].Get()) {
    OnFreshShaderProperty(first, dress.ListHueVal);
    const auto sprite = LayerSprites::Find(dress.ImgExtraIcon);
    first->SetSprite(sprite ? *sprite : SprSpace);
  }
  ShowMask(true);
}

void RolePartIcon::LoadPieceLayers(const DressData& dress, ImageList& images) {
  // The counter is shared by callbacks that can run after this method has returned, so it cannot
  // be a local variable.
  auto loaded = std::make_shared<int>(0);
  const int total = static_cast<int>(images.size());
  const int id = dress.ID;
  engine::Handle<RolePartIcon> icon = this;
  const auto count_one = [icon, loaded, total] {
    // Each layer is counted once, with or without a picture. For three layers and pieces {51, 0},
    // layers 1 and 2 count at once and the mask comes on when layer 0 has been answered.
    if (++*loaded == total)
      if (RolePartIcon* self_icon = icon.Get()) self_icon->ShowMask(true);
  };
  const std::vector<float> hue = dress.ListHueVal;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int piece_id = i < dress.ContainPieceID.size() ? dress.ContainPieceID[i] : 0;
    const PieceData* piece = piece_id > 0 ? GameDataTool::GetPieceData(piece_id) : nullptr;
    // An item with more pieces than the part has layers draws none of them: every layer is counted
    // as done and the mask still comes on.
    if (piece == nullptr || images.size() < dress.ContainPieceID.size()) {
      count_one();
      continue;
    }
    // The callback holds handles and copies, because the icon or the layer may be gone by the time
    // the picture arrives.
    engine::Handle<CustomImage> layer = images[i];
    LayerSprites::Load(SpriteNameOf(piece->ImgName), dress.IsLocalRes,
                       [icon, layer, hue, id, count_one](std::optional<render::Sprite> sprite) {
                         RolePartIcon* self_icon = icon.Get();
                         CustomImage* image = layer.Get();
                         if (self_icon && image) {
                           image->SetSprite(sprite && *sprite ? *sprite : self_icon->SprSpace);
                           if (hue.size() >= kHueValues)
                             engine::log::Info("part icon {}: hue {} {} {}", id, hue[0], hue[1],
                                               hue[2]);
                           self_icon->OnFreshShaderProperty(image, hue);
                         }
                         // Counted even if the picture failed or the layer is gone, since one
                         // missing count would keep the mask off for good.
                         count_one();
                       });
  }
}

void RolePartIcon::OnFreshShaderProperty(CustomImage* image, const std::vector<float>& values) {
  // With fewer than three values the material is left as it is; values after the third are
  // ignored.
  if (image == nullptr || values.size() < kHueValues) return;
  SetHue(*image, {values[0], values[1], values[2]});
}

void RolePartIcon::OnResetShaderProperty(CustomImage* image) {
  engine::log::Info("衣服使用默认色值");  // "clothes use the default colour values"
  if (image != nullptr) SetHue(*image, kNeutralHue);
}

RolePartIcon& BuildRolePartIcon(engine::GameObject& parent, glm::vec2 size) {
  engine::GameObject& root = engine::GameObject::CreateRect("RolePartIcon", &parent);
  root.rectTransform()->SetSizeDelta(size);
  auto& icon = root.AddComponent<RolePartIcon>();
  icon.SprSpace = LayerSprites::Blank();
  // The mask is a plain rectangle of the icon's size: parts drawn larger are cut at its edge.
  engine::GameObject& clip = engine::GameObject::CreateRect("ItemMask", &root);
  clip.rectTransform()->SetSizeDelta(size);
  clip.AddComponent<CustomImage>().SetRaycastTarget(false);
  auto& mask = clip.AddComponent<engine::Mask>();
  mask.SetShowMaskGraphic(false);
  icon.ItemMask = &mask;
  for (GoodsType type : RolePartIcon::PartOrder()) {
    engine::GameObject& part =
        engine::GameObject::CreateRect("Part" + std::string(EnumName(type)), &clip);
    // Drawn items keep the model's full canvas, so their layers line up as they do on the body;
    // OnFresh then applies the scale and position from the item's row. Pictures already fit the
    // icon.
    part.rectTransform()->SetSizeDelta(IsPicture(type) ? size
                                                       : glm::vec2{kModelWidth, kModelHeight});
    icon.ListGoPart.push_back(&part);
    ImageList& list = *icon.LayersOf(type);
    for (int i = 0; i < LayerCount(type); ++i) {
      engine::GameObject& layer = engine::GameObject::CreateRect(
          std::string(EnumName(type)) + "_" + std::to_string(i), &part);
      engine::RectTransform& rect = *layer.rectTransform();
      rect.SetAnchors({0, 0}, {1, 1});
      rect.SetSizeDelta({0, 0});
      auto& image = layer.AddComponent<CustomImage>();
      image.SetSprite(icon.SprSpace);
      image.SetRaycastTarget(false);
      // Appended in index order, so list entry i is the layer that receives piece i of the item.
      list.push_back(&image);
    }
  }
  root.SetActive(false);
  return icon;
}

}  // namespace hemline::game
