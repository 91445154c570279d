// The studio's sticker picker cells: each shows its own sticker.

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "game/dressup/custom_item.h"
#include "game/photo/photo_fixture.h"

namespace hemline::game::testing {
namespace {

// Builds picker cells from the template and compares the icon each one shows with the row it came
// from in the built tables. Stickers and categories go through the same helper with the same
// custom type, so the item id alone decides which table supplies the icon.
class StickerTileTest : public PhotoTest {
 protected:
  CustomItem& Tile(int itemID) {
    auto& tile = Make<CustomItem>("CustomItem");
    auto data = std::make_shared<CustomItemData>();
    data->customType = CustomItemType::Type;
    data->itemID = itemID;
    tile.Init(data);
    tile.Open(data);
    return tile;
  }
};

TEST_F(StickerTileTest, EachTileShowsItsStickersIconAndACategoryShowsItsOwn) {
  std::vector<const DressData*> stickers;
  for (const auto& dress : Global::GetData<DressConfig>()->data_cache)
    if (dress.GoodsTy == GoodsType::Sticker && !dress.ImgIcon.empty()) stickers.push_back(&dress);
  ASSERT_GE(stickers.size(), 2u);
  // With equal icons, a cell that showed the wrong sticker would still pass the loop below.
  ASSERT_NE(stickers[0]->ImgIcon, stickers[1]->ImgIcon);
  for (const DressData* sticker : {stickers[0], stickers[1]})
    EXPECT_EQ(Tile(sticker->ID).imgRectBoxIcon->spriteName(), sticker->ImgIcon) << sticker->ID;

  const TypeData* category = GameDataTool::GetTypeData(GoodsType::Hair);
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(Tile(static_cast<int>(GoodsType::Hair)).imgRectBoxIcon->spriteName(),
            category->ImgIcon);
}

TEST_F(StickerTileTest, ABigStickerPictureShrinksIntoItsTile) {
  const float room = 90;  // the template's place for the icon
  for (const auto& dress : Global::GetData<DressConfig>()->data_cache) {
    if (dress.GoodsTy != GoodsType::Sticker || dress.ImgIcon.empty()) continue;
    const glm::vec2 size = Tile(dress.ID).imgRectBoxIcon->gameObject().rectTransform()->sizeDelta();
    EXPECT_LE(size.x, room + 0.01f) << dress.ID;
    EXPECT_LE(size.y, room + 0.01f) << dress.ID;
    // Only the longer side has to fill the tile, at 89.5 or more. A picture twice as wide as high
    // may end at 90 by 45 and pass, while one left small on both sides fails.
    EXPECT_GE(std::max(size.x, size.y), room - 0.5f) << dress.ID << ": as large as fits";
  }
}

}  // namespace
}  // namespace hemline::game::testing
