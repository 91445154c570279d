/*
 * Finds the sprite behind a photo by going from the look's background item to its first piece and
 * then to the picture's name, and hands it to the caller's callback.
 */
#include "game/studio/photo/photo_background.h"

#include "game/app/pictures/texture_tool.h"
#include "game/data/game_data_tool.h"

namespace hemline::game {

std::string PictureName(const std::string& path) {
  // "bg/room/wall" gives "wall"; a name without a slash comes back whole.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LoadPhotoBackground(BodyIdMap& ids, engine::Image& image,
                         std::function<void(engine::Image&, const render::Sprite&)> done) {
  // A reference into the caller's map: a missing entry starts at 0, and the default chosen below
  // is written back, so the look keeps it.
  int& background = ids[GoodsType::BackGround];
  if (background <= 0) {
    const TypeData* type = GameDataTool::GetTypeData(GoodsType::BackGround);
    if (!type) return;
    background = type->DefID;
  }
  const DressData* dress = GameDataTool::GetDressData(background);
  if (!dress || dress->ContainPieceID.empty()) return;
  const PieceData* piece = GameDataTool::GetPieceData(dress->ContainPieceID.front());
  if (!piece) return;
  engine::Handle<engine::Image> target = image;
  TextureTool::getInstance().LoadSprite(
      &image, PictureName(piece->ImgName), dress->IsLocalRes,
      [target, done = std::move(done)](engine::Image*, std::optional<render::Sprite> sprite) {
        if (target && sprite && done) done(*target, *sprite);
      });
}

}  // namespace hemline::game
