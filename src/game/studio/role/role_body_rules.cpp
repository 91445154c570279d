// The model's layer masks and its random outfits.

#include "engine/core/log.h"
#include "engine/time/random.h"
#include "game/app/global.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

// Mask objects the rules drive, by their place in the category's mask list.
constexpr std::size_t kTuckMask = 2;   // clips the top's main layer into the waistband
constexpr std::size_t kBootsMask = 1;  // clips the trousers' lower layer into the shafts
constexpr std::size_t kSecondPiece = 1;

// The size is tested before the entry is read, so a dress with one piece or none gives false, as
// does a second entry of 0: pieces {40, 41} pass, {40} and {40, 0} do not.
bool HasSecondPiece(const DressData* dress) {
  return dress != nullptr && dress->ContainPieceID.size() > kSecondPiece &&
         dress->ContainPieceID[kSecondPiece] > 0;
}

// Categories numbered from Blusher on are make-up and the sticker.
bool IsFaceOrSticker(GoodsType type) {
  return static_cast<int>(type) >= static_cast<int>(GoodsType::Blusher);
}

// Int leaves its upper bound out, as the index draws below also rely on, so this gives 0 or 1 and
// hits one time in two.
bool Hit() { return engine::Random::Int(0, 2) > 0; }

}  // namespace

// ---- Masks ----

const DressData* RoleBody::Worn(GoodsType type) const {
  if (!_data) return nullptr;
  // An id of 0 means nothing is worn. Since missing data also gives null, a non-null result tells
  // the caller that _data is set.
  const int id = _data->dicBodyID().Get(type);
  return id > 0 ? GameDataTool::GetDressData(id) : nullptr;
}

void RoleBody::SetMask(engine::Mask* mask, bool on, const std::string& shape) {
  if (mask == nullptr) return;
  // A mask without a shape would hide everything under it, so it is switched off instead.
  const std::optional<render::Sprite> sprite = on ? LayerSprites::Find(shape) : std::nullopt;
  // The mask runs only if it was asked for, its shape was found and the picture is not blank.
  // Otherwise the image goes back to SprSpace, so no earlier shape stays on it.
  const bool enabled = sprite && !LayerSprites::IsBlank(*sprite);
  if (auto* image = mask->gameObject().GetComponent<CustomImage>())
    image->SetSprite(enabled ? *sprite : SprSpace);
  mask->SetEnabled(enabled);
}

void RoleBody::OnAdaptPart(GoodsType /*type*/, int id, bool onlyPart) {
  // An id of 0 with onlyPart false leaves the masks as they stand; with onlyPart true they are
  // still worked out again.
  if (id <= 0 && !onlyPart) return;
  // All the rules run whichever category changed, because a mask can depend on another category's
  // item: new shoes alter the trousers' mask, a new hat the hair's.
  TopMask();
  PantMask();
  HairMask();
  BodyMask();
  UnderwearMask();
}

void RoleBody::SetMaskSwitch(GoodsType type, bool on) {
  if (type != GoodsType::Top || !_data) return;
  const DressData* top = Worn(GoodsType::Top);
  if (top == nullptr) return;
  // Stored before OnAdaptPart, because TopMask reads the switch during that call. TopMask sets it
  // back to false for a top without IsTrck, so such a top cannot be left switched on.
  _data->dicMaskSwitch()[GoodsType::Top] = on;
  OnAdaptPart(GoodsType::Top, top->ID, false);
}

void RoleBody::TopMask() {
  engine::Mask* mask = kTuckMask < ListMaskTop.size() ? ListMaskTop[kTuckMask].Get() : nullptr;
  const DressData* top = Worn(GoodsType::Top);
  if (top == nullptr || !top->IsTrck) {
    SetMask(mask, false, {});
    // The switch is cleared along with the mask, so a tuck chosen for one top does not come back
    // after a top that cannot be tucked, or no top, has been worn.
    if (_data) _data->dicMaskSwitch()[GoodsType::Top] = false;
    return;
  }
  // A worn top was found above, so _data is known to be set and needs no test here.
  if (!_data->dicMaskSwitch().Get(GoodsType::Top)) {
    SetMask(mask, false, {});
    return;
  }
  // A skirt is looked up before trousers, so it gives the waistband shape if both ids are set.
  // With neither worn, the mask is off.
  const DressData* bottom = Worn(GoodsType::Skirts);
  if (bottom == nullptr) bottom = Worn(GoodsType::Pants);
  SetMask(mask, bottom != nullptr, bottom ? bottom->ImgMask : std::string());
}

void RoleBody::PantMask() {
  engine::Mask* mask =
      kBootsMask < ListMaskPants.size() ? ListMaskPants[kBootsMask].Get() : nullptr;
  const DressData* pants = Worn(GoodsType::Pants);
  const DressData* shoes = Worn(GoodsType::Shoes);
  // Piece 1 of the trousers is their lower layer and piece 1 of the shoes is the shaft. If either
  // is missing there is nothing to clip, and the else branch removes a shape left by earlier
  // boots.
  if (HasSecondPiece(pants) && HasSecondPiece(shoes)) {
    SetMask(mask, !shoes->ImgMask.empty(), shoes->ImgMask);
  } else {
    SetMask(mask, false, {});
  }
}

void RoleBody::HairMask() {
  const DressData* hat = Worn(GoodsType::Hat);
  const bool cuts = hat != nullptr && !hat->ImgMask.empty();
  // The hair masks all take the same hat shape. A hat without ImgMask, or no hat, switches them
  // all off, which also undoes the cut of the previous hat.
  for (auto& mask : ListMaskHair) SetMask(mask.Get(), cuts, cuts ? hat->ImgMask : std::string());
}

void RoleBody::BodyMask() {
  const DressData* body = Worn(GoodsType::Body);
  const DressData* blusher = Worn(GoodsType::Blusher);
  // The blush alpha depends on the pair of body and blusher, so without both the layers keep the
  // alpha they have.
  if (body == nullptr || blusher == nullptr) return;
  const int index = GameDataTool::GetIndexByID(body->ID);
  // ListAlpha is read by the body's index. With alphas {1, 0.5}, index 1 gives 0.5, while index 2
  // or a negative one falls back to fully opaque.
  const bool listed = !blusher->ListAlpha.empty() && index >= 0 &&
                      index < static_cast<int>(blusher->ListAlpha.size());
  const float alpha = listed ? blusher->ListAlpha[static_cast<std::size_t>(index)] : 1.0f;
  for (auto& layer : ListImgBlusher) {
    if (CustomImage* image = layer.Get()) {
      engine::Color colour = image->GetColor();
      colour.a = alpha;
      image->SetColor(colour);
    }
  }
}

void RoleBody::UnderwearMask() {
  std::string shape;
  if (Worn(GoodsType::Underwear) != nullptr) {
    const DressData* dress = Worn(GoodsType::Dress);
    const DressData* top = Worn(GoodsType::Top);
    // The dress is asked first, but one without ImgMask passes the choice on to the top. If the
    // shape is still empty at the end, or no underwear is worn, the masks are switched off.
    if (dress != nullptr && !dress->ImgMask.empty()) {
      shape = dress->ImgMask;
    } else if (top != nullptr && !top->ImgMask.empty()) {
      shape = top->ImgMask;
    }
  }
  for (auto& mask : ListMaskUnderwear) SetMask(mask.Get(), !shape.empty(), shape);
}

// ---- Random picks ----

const DressData* RoleBody::GetRandomDressByType(GoodsType type, bool anyItem) {
  const auto candidates = anyItem ? GameDataTool::GetDressDataListByType(type)
                                  : GameDataTool::GetUnlockDataListByType(type);
  // An empty or absent list is logged and gives null, which SetPick turns into an empty slot.
  if (!candidates || candidates->empty()) {
    engine::log::Error("{}", EnumName(type));
    return nullptr;
  }
  return (*candidates)[static_cast<std::size_t>(
      engine::Random::Int(0, static_cast<int>(candidates->size())))];
}

const DressData* RoleBody::GetRandomDressOnTheme(GoodsType type) {
  if (!Global::CTD) return nullptr;
  const std::vector<const ShopListData*> lists = Global::CTD->GetCache(type);
  if (lists.empty()) {
    engine::log::Error("{}", EnumName(type));
    return nullptr;
  }
  // Two draws, first a list and then an item in it, so items of short lists come up more often:
  // with lists of 1 and 4 items, the single one has a chance of 1/2 and the others 1/8 each.
  const ShopListData* list =
      lists[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(lists.size())))];
  if (list->ListDressID.empty()) return nullptr;
  const int id = list->ListDressID[static_cast<std::size_t>(
      engine::Random::Int(0, static_cast<int>(list->ListDressID.size())))];
  return GameDataTool::GetDressData(id);
}

// Writes through _data without a test, so the dress-up methods check it before they start picking.
void RoleBody::SetPick(GoodsType type, const DressData* dress) {
  _data->dicBodyID()[type] = dress ? dress->ID : 0;
}

void RoleBody::HalfChance(GoodsType type, bool anyItem, bool fromTheme) {
  if (Hit()) {
    SetPick(type, fromTheme ? GetRandomDressOnTheme(type) : GetRandomDressByType(type, anyItem));
  } else {
    // A miss empties the slot rather than keeping the old item, so nothing of the previous outfit
    // lingers in this category.
    _data->dicBodyID()[type] = 0;
  }
}

void RoleBody::PickAtRandom(GoodsType type, std::optional<bool> garment_picked, bool always,
                            bool anyItem) {
  // A garment's fate is settled by the outfit draw, so a false here clears the slot and `always`
  // is not consulted. Only categories without such a verdict reach the other two branches.
  if (garment_picked) {
    SetPick(type, *garment_picked ? GetRandomDressByType(type, anyItem) : nullptr);
  } else if (always) {
    SetPick(type, GetRandomDressByType(type, anyItem));
  } else {
    HalfChance(type, anyItem, false);
  }
}

void RoleBody::ByIsWinRandomCompetitorDressUp(bool isWin, const RoleBodyData& player) {
  if (!_data || !Global::CTD) return;
  _is_show_makeup_effect = false;
  _isOnlyShowRole = true;
  const std::vector<GoodsType>& types = Global::CTD->GetTypeList();
  // The draw runs over the whole type list, not just the copyable seven, so often nothing is
  // copied: 2 copies the player's skirt, while 7 or more matches no entry.
  const int a = engine::Random::Int(0, static_cast<int>(types.size()));
  // The categories a rival may copy from the player, by the draw that copies each.
  constexpr std::array kCopyable = {GoodsType::Top,   GoodsType::Pants, GoodsType::Skirts,
                                    GoodsType::Dress, GoodsType::Shoes, GoodsType::Hat,
                                    GoodsType::Bag};
  for (GoodsType type : types) {
    const auto copy = std::find(kCopyable.begin(), kCopyable.end(), type);
    if (copy != kCopyable.end()) {
      if (a == static_cast<int>(copy - kCopyable.begin())) {
        _data->dicBodyID()[type] = player.dicBodyID().Get(type);
      } else {
        SetPick(type, GetRandomDressOnTheme(type));
      }
      // Runs after the pick, so it also removes a hat or bag just copied from the player.
      if (isWin && (type == GoodsType::Hat || type == GoodsType::Bag)) _data->dicBodyID()[type] = 0;
    } else if (type == GoodsType::Hair) {
      SetPick(type, GetRandomDressOnTheme(type));
    } else if (type == GoodsType::Socks || type == GoodsType::Necklace ||
               type == GoodsType::Earrings || type == GoodsType::ForeGround ||
               type == GoodsType::Underwear || IsFaceOrSticker(type)) {
      HalfChance(type, false, true);
    }
  }
  OnFreshDress();
  _is_show_makeup_effect = true;
}

namespace {

// The outfit's shape: a dress (a = 1) or a top with trousers (b = 1) or a skirt (b = 0).
struct OutfitDraw {
  int a = 0;
  int b = 0;
};

// Whether a garment category is picked under the draw; nothing for other categories.
std::optional<bool> GarmentPicked(GoodsType type, OutfitDraw draw) {
  // With a = 0 and b = 1, the top and trousers are picked and the skirt and dress cleared. With a
  // = 1, b has no effect, so a dress comes half the time, trousers and a skirt a quarter each.
  switch (type) {
    case GoodsType::Top:
      return draw.a == 0;
    case GoodsType::Pants:
      return draw.a == 0 && draw.b == 1;
    case GoodsType::Skirts:
      return draw.a == 0 && draw.b == 0;
    case GoodsType::Dress:
      return draw.a == 1;
    default:
      return std::nullopt;
  }
}

OutfitDraw DrawOutfit() {
  OutfitDraw draw;
  draw.a = engine::Random::Int(0, 2);
  draw.b = engine::Random::Int(0, 2);
  return draw;
}

}  // namespace

void RoleBody::OnRandomDressUp(bool anyItem) {
  if (!_data || !Global::CTD) return;
  _is_show_makeup_effect = false;
  // Drawn once before the loop, since all garment categories must be judged by the same draw; one
  // draw per category could combine a dress with trousers.
  const OutfitDraw draw = DrawOutfit();
  for (GoodsType type : Global::CTD->GetTypeList()) {
    // The background and the body keep their ids, so this changes the clothes but not the figure
    // wearing them.
    if (type == GoodsType::BackGround || type == GoodsType::Body) continue;
    PickAtRandom(type, GarmentPicked(type, draw),
                 type == GoodsType::Shoes || type == GoodsType::Hair, anyItem);
  }
  OnFreshDress();
  _is_show_makeup_effect = true;
}

void RoleBody::OnRandom2DressUp(bool anyItem) {
  if (!_data) return;
  _is_show_makeup_effect = false;
  const OutfitDraw draw = DrawOutfit();
  // These categories keep what they have. Unlike OnRandomDressUp, the body is not among the
  // exceptions and is always drawn anew.
  constexpr std::array kKept = {GoodsType::BackGround, GoodsType::Gloves,    GoodsType::Glasses,
                                GoodsType::Bracelet,   GoodsType::Prop,      GoodsType::Belt,
                                GoodsType::Wing,       GoodsType::Oversleeve};
  const auto rows = GameDataTool::GetDataListByRole();
  for (const TypeData* row : rows.value_or(std::vector<const TypeData*>{})) {
    const GoodsType type = row->ID;
    if (std::find(kKept.begin(), kKept.end(), type) != kKept.end()) continue;
    PickAtRandom(type, GarmentPicked(type, draw),
                 type == GoodsType::Body || type == GoodsType::Shoes || type == GoodsType::Hair,
                 anyItem);
  }
  OnFreshDress();
  _is_show_makeup_effect = true;
}

void RoleBody::OnRandomMakeUp(bool anyItem) {
  if (!_data) return;
  _is_show_makeup_effect = false;
  const auto rows = GameDataTool::GetDataListByOpenPrimpType(PrimpType::MakeUp);
  for (const TypeData* row : rows.value_or(std::vector<const TypeData*>{})) {
    // A miss leaves the current make-up on, unlike HalfChance, which clears it. Each hit is put on
    // singly, so no OnFreshDress follows.
    if (!Hit()) continue;
    if (const DressData* dress = GetRandomDressByType(row->ID, anyItem)) {
      _data->dicBodyID()[row->ID] = dress->ID;
      OnSetDressOnPart(dress->ID);
    }
  }
  _is_show_makeup_effect = true;
}

}  // namespace hemline::game
