#pragma once
// The model: a body of stacked image layers, one group of layers per wearable category, dressed
// from a look record. Every screen that shows a model holds one RoleBody inside its model tree and
// draws a look by handing it a RoleBodyViewData. The renderer keeps the caller's record and changes
// it in place, so the caller sees every item put on or taken off, every mask switch and the mode.
//
// Putting an item on loads one sprite per layer from the item's pieces, sets the layers' opacity
// for the worn skin, takes off the categories the item excludes, recolours clothes through the
// category's material and, once every picture of a clothes item is in, recomputes the layer masks
// and plays a one-second shine.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/app/view/view_base.h"
#include "game/data/catalogue_tables.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

// The image widget the model's layers are drawn with.
using CustomImage = engine::Image;
using ImageList = std::vector<engine::Handle<CustomImage>>;
using MaskList = std::vector<engine::Handle<engine::Mask>>;

// What a model is opened with: the look to draw, shared with the caller.
struct RoleBodyViewData : ViewData {
  std::shared_ptr<RoleBodyData> roleBodyData;
};

class RoleBody : public ViewBase {
 public:
  using ViewBase::Open;

  void Close() override;
  void ReView(ViewDataPtr data) override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;

  // Convenience for screens: draws `look` (kept, not copied).
  void ReView(std::shared_ptr<RoleBodyData> look);

  const std::shared_ptr<RoleBodyData>& Data() const { return _data; }
  void SetData(std::shared_ptr<RoleBodyData> data) { _data = std::move(data); }
  bool Is_Show_MakeUp_Effect() const { return _is_show_makeup_effect; }
  bool IsOnlyShowRole() const { return _isOnlyShowRole; }

  // ---- Changing items ----
  // Puts the item on unless it has no row or is a background.
  void SetDress(int id);
  void OnSetDressOnPart(int id);
  void OnSetDressWithOutEffect(int id);
  // Sets the category back to its default item, or to nothing.
  void OnClearDressOnPart(GoodsType type);
  // Back to the default look, in a new record with the old record's scale.
  void OnResetDress();
  // Redraws every entry of the record, in entry order.
  void OnFreshDress();
  void OnFreshLight();
  // DressUp shows the whole figure; MakeUp the face close-up (hair band and towel wrap instead of
  // hair, hat and clothes above the waist).
  void ShowMode(PrimpType mode);

  // ---- Masks (tucks, boots over trousers, hats over hair, blusher by skin, covered underwear)
  // ---- The dress-up screen's tuck toggle; only a worn Top is affected.
  void SetMaskSwitch(GoodsType type, bool on);
  // Recomputes every mask from the record; nothing for an id of 0 or less unless onlyPart.
  void OnAdaptPart(GoodsType type, int id, bool onlyPart);

  // ---- Random outfits ----
  // The contest rival: dressed from the theme, with one category at most copied from the player.
  void ByIsWinRandomCompetitorDressUp(bool isWin, const RoleBodyData& player);
  // The dress-up screen's Random button: the theme's categories.
  void OnRandomDressUp(bool anyItem);
  // A judging-game model: every category of the model.
  void OnRandom2DressUp(bool anyItem);
  void OnRandomMakeUp(bool anyItem);
  static const DressData* GetRandomDressByType(GoodsType type, bool anyItem);
  static const DressData* GetRandomDressOnTheme(GoodsType type);

  // ---- Queries ----
  int GetPantsOrSkirtID() const;
  // The layer that stands for the worn item (its EffIndex); null when nothing is worn there.
  engine::Transform* GetRolePart(GoodsType type) const;
  void HidePart(GoodsType type);
  const ImageList* Layers(GoodsType type) const;

  // ---- Effects ----
  void ShowRoleStarEffOnPart(GoodsType type);
  void ShowRoleScoreEffOnPart(GoodsType type, engine::Transform* target,
                              std::function<void()> callback);
  void ShowLightParticle(CustomImage& layer);
  void HideLightParticle();
  void ShowMakeUpEffect(GoodsType type);
  void HideMakeUpEffect();
  void ShowShineEffect(GoodsType type, int unused = 0);
  void HideAllPartShine();
  void OnFreshShaderProperty(GoodsType type, CustomImage* layer, const std::vector<float>& values);

  // The clothes categories whose layers share one material of the model, by slot.
  static constexpr std::array<GoodsType, 7> kMaterialSlots = {
      GoodsType::Dress,  GoodsType::Hair, GoodsType::Pants,    GoodsType::Shoes,
      GoodsType::Skirts, GoodsType::Top,  GoodsType::Underwear};
  // The categories with layers, in the order the layer map is filled.
  static const std::vector<GoodsType>& LayerCategories();

  // ---- Set by the model tree ----
  render::Sprite SprSpace;
  engine::Handle<engine::GameObject> m_ControlL, m_ControlR;
  engine::Handle<engine::GameObject> ParLight;  // the star burst
  std::array<render::Material, 7> Materials;
  ImageList ListImgLight, ListImgBody, ListImgProp;
  MaskList ListMaskTop;
  ImageList ListImgTop, ListImgWing, ListImgDress, ListImgSkirts;
  MaskList ListMaskPants;
  ImageList ListImgPants, ListImgHat;
  MaskList ListMaskHair;
  ImageList ListImgHair;
  MaskList ListMaskUnderwear;
  ImageList ListImgUnderwear, ListImgBlusher, ListImgEyes, ListImgEyeshadow, ListImgEyeliner,
      ListImgEyebrow, ListImgEyelash, ListImgLipstick, ListImgSocks, ListImgGloves, ListImgEarrings,
      ListImgShoes, ListImgOversleeve, ListImgNecklace, ListImgBracelet, ListImgBelt, ListImgBag,
      ListImgGlasses, ListImgSticker;
  engine::Handle<engine::GameObject> goMakeUpEffect;
  // Lipstick, brow pencil, brush and eyelash effects.
  engine::Handle<engine::GameObject> parKouHong, parMeiBi, parShuaZi, parJieMao;
  // The score flight's effect, copied for each flight.
  engine::Handle<engine::GameObject> scoreEffPrototype;

 protected:
  void OnCreate() override;

 private:
  struct LoadCount {
    int issued = 0;
    int finished = 0;
  };

  ImageList* LayersOf(GoodsType type);
  void ChangeMtrHue();
  int MaterialSlot(GoodsType type) const;
  // Opacity of an item's layers on the worn skin.
  float AlphaForBody(const DressData& dress) const;
  void SetLayerSprite(CustomImage& layer, std::optional<render::Sprite> sprite);
  void OnPieceLoaded(const DressData& dress, int serial, engine::Handle<CustomImage> layer,
                     std::optional<render::Sprite> sprite, const std::shared_ptr<LoadCount>& count);
  void BlankLayers(GoodsType type);
  void SetShine(GoodsType type, bool on);
  // Fifty-fifty: a random pick, else nothing.
  void HalfChance(GoodsType type, bool anyItem, bool fromTheme);
  // One category of a random outfit: the outfit draw's verdict on a garment category (none for
  // other categories), else an item for a category the model is never without (`always`), else a
  // coin toss.
  void PickAtRandom(GoodsType type, std::optional<bool> garment_picked, bool always, bool anyItem);
  void SetPick(GoodsType type, const DressData* dress);

  void TopMask();
  void PantMask();
  void HairMask();
  void BodyMask();
  void UnderwearMask();
  const DressData* Worn(GoodsType type) const;
  void SetMask(engine::Mask* mask, bool on, const std::string& shape);

  std::shared_ptr<RoleBodyData> _data;
  std::map<GoodsType, ImageList*> _dicImgs;
  bool _is_show_makeup_effect = true;
  bool _isOnlyShowRole = false;
  bool materials_assigned_ = false;
  // Counts put-ons and take-offs per category, so a picture that arrives after a newer item was
  // put on never replaces that item's picture.
  std::map<GoodsType, int> serial_;

 public:
  // Copies of a model tree carry every list, pointed into the copy.
  BOOST_DESCRIBE_CLASS(RoleBody, (ViewBase),
                       (SprSpace, m_ControlL, m_ControlR, ParLight, Materials, ListImgLight,
                        ListImgBody, ListImgProp, ListMaskTop, ListImgTop, ListImgWing,
                        ListImgDress, ListImgSkirts, ListMaskPants, ListImgPants, ListImgHat,
                        ListMaskHair, ListImgHair, ListMaskUnderwear, ListImgUnderwear,
                        ListImgBlusher, ListImgEyes, ListImgEyeshadow, ListImgEyeliner,
                        ListImgEyebrow, ListImgEyelash, ListImgLipstick, ListImgSocks,
                        ListImgGloves, ListImgEarrings, ListImgShoes, ListImgOversleeve,
                        ListImgNecklace, ListImgBracelet, ListImgBelt, ListImgBag, ListImgGlasses,
                        ListImgSticker, goMakeUpEffect, parKouHong, parMeiBi, parShuaZi, parJieMao,
                        scoreEffPrototype),
                       (), ())
};

}  // namespace hemline::game
