#pragma once
// One item drawn alone as a reward picture: the item's own layers at the position and scale its
// row gives, without a body, under a mask that switches on once every layer is drawn.

#include <map>
#include <vector>

#include "game/studio/role/role_body.h"

namespace hemline::game {

struct RolePartIconData : ViewData {
  int DressID = 0;
};

class RolePartIcon : public ViewBase {
 public:
  using ViewBase::Open;

  void Close() override;
  void ReView(ViewDataPtr data) override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void ReView(int dressId);

  // Hue values on one image; unlike the model, any category is recoloured.
  void OnFreshShaderProperty(CustomImage* image, const std::vector<float>& values);
  // The three recolour values back to neutral.
  void OnResetShaderProperty(CustomImage* image);

  // The part object of each category, by the table's index.
  static const std::vector<GoodsType>& PartOrder();

  engine::Handle<engine::Mask> ItemMask;
  render::Sprite SprSpace;
  std::vector<engine::Handle<engine::GameObject>> ListGoPart;
  // The 30 layer lists, one per category (BackGround's is ListImgBg).
  ImageList ListImgBg, ListImgLight, ListImgBody, ListImgProp, ListImgTop, ListImgWing,
      ListImgDress, ListImgSkirts, ListImgPants, ListImgHat, ListImgHair, ListImgUnderwear,
      ListImgBlusher, ListImgEyes, ListImgEyeshadow, ListImgEyeliner, ListImgEyebrow,
      ListImgEyelash, ListImgLipstick, ListImgSocks, ListImgGloves, ListImgEarrings, ListImgShoes,
      ListImgOversleeve, ListImgNecklace, ListImgBracelet, ListImgBelt, ListImgBag, ListImgGlasses,
      ListImgSticker;
  // The layer list of a category; null for one without a part object.
  ImageList* LayersOf(GoodsType type);

 private:
  void OnFresh();
  // A garment drawn as one picture of its own, shown at once.
  void ShowExtraIcon(const DressData& dress, ImageList& images);
  // A garment drawn from its pieces, each loaded in turn; the mask shows once all have come.
  void LoadPieceLayers(const DressData& dress, ImageList& images);
  void ShowMask(bool on);

  std::map<GoodsType, ImageList*> _dicImgs;
  std::map<GoodsType, engine::Handle<engine::GameObject>> _dicType;
  std::shared_ptr<RolePartIconData> _data;

 public:
  BOOST_DESCRIBE_CLASS(RolePartIcon, (ViewBase),
                       (ItemMask, SprSpace, ListGoPart, ListImgBg, ListImgLight, ListImgBody,
                        ListImgProp, ListImgTop, ListImgWing, ListImgDress, ListImgSkirts,
                        ListImgPants, ListImgHat, ListImgHair, ListImgUnderwear, ListImgBlusher,
                        ListImgEyes, ListImgEyeshadow, ListImgEyeliner, ListImgEyebrow,
                        ListImgEyelash, ListImgLipstick, ListImgSocks, ListImgGloves,
                        ListImgEarrings, ListImgShoes, ListImgOversleeve, ListImgNecklace,
                        ListImgBracelet, ListImgBelt, ListImgBag, ListImgGlasses, ListImgSticker),
                       (), ())
};

// An icon of `size` under parent: a part object per category with that category's layers.
RolePartIcon& BuildRolePartIcon(engine::GameObject& parent, glm::vec2 size);

}  // namespace hemline::game
