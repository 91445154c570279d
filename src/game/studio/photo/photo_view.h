#pragma once
// The photo studio: the model the player has just dressed, a picker of stickers to place over it,
// and a shutter that captures the screen into a picture file, adds the photo to the album and
// drops the picture into view with a flash. From the result the picture can go to the phone's
// gallery, be shared, the album opened, or the player goes home.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/role_body_data.h"
#include "game/data/saved_records.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class CustomItem;

// What the studio is opened with: the look to pose and the saved role being edited. The dress-up
// screen hands over a copy of its model's look, so the studio's smaller scale and album mode never
// reach the model still standing on the dress-up screen beneath.
struct PhotoViewData : ViewData {
  std::shared_ptr<RoleBodyData> RoleData;
  int ID = 0;
};

class PhotoView : public ViewBase {
 public:
  using ViewBase::Open;

  static constexpr float kModelScale = 0.85f;

  // ---- Bound by the template ----
  engine::Handle<engine::GameObject> goContent;  // the editing area
  engine::Handle<engine::Image> imgBg;           // the background; carries a button
  engine::Handle<engine::GameObject> goItemList;
  engine::Handle<engine::GameObject> itemContent;
  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Button> btnSave;  // the shutter
  engine::Handle<engine::Button> btnBack;
  engine::Handle<engine::GameObject> goPicture;  // the picture frame, child "ImgPicture"
  engine::Handle<engine::Image> imgPicBg;
  engine::Handle<engine::GameObject>
      goPicButton;                               // "BtnDownload", "BtnShare", "BtnAlbum", "BtnBack"
  engine::Handle<engine::Image> imgScreenLight;  // the flash
  engine::Handle<engine::Animator> EffAnim;
  engine::Handle<engine::GameObject> customItemTemplate;  // the picker tile the pool copies
  engine::Handle<engine::GameObject> decoTemplate;        // the sticker the pool copies
  engine::Handle<RoleBody> _photoRole;                    // the studio's model

  PoolManager customItemPool;
  PoolManager decoPool;

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  // Switches the picker tile of that sticker on or off; an id with no tile is ignored.
  void FreshToggle(int id, bool on);
  bool GetIsContainID(int id) const;
  // The first placed sticker of that dress, or nullptr.
  DecorateItem* GetItemByID(int id) const;
  // The placed stickers' records, in placing order.
  std::vector<GoodsData> GetDecoDataList() const;

  // Places the sticker, or takes it off when one of that dress is placed already.
  void ToggleSticker(int dressId);
  // Asks for the storage permission, then shoots.
  void OnClickedSave();
  // The shutter: captures the picture, or offers the album when it is full.
  void ShowPictureMode();
  void OnClickedDownload();
  void OnClickedShare();
  void OnClickedAlbum();
  void OnClickedBack();
  // From the result: home, saving the look to its saved role.
  void OnClickedPictureBack();
  void OnClickedBackground();

  const std::string& PhotoFilePath() const { return _photoFilePath; }
  const std::optional<std::string>& PhotoFileBytes() const { return _photoFileBytes; }

 private:
  void BuildPicker();
  void DrawBackground();
  void ShowEditing();
  void ShowCapturing();
  void ShowResult();
  void OnCaptured(const std::string& path, const std::optional<std::string>& bytes);
  void ShowPictureAppear(std::function<void()> end);
  void ClearStickers();
  void OfferAlbum(int photos);

  std::vector<engine::Handle<DecorateItem>> _listDecoItem;
  std::string _photoFilePath;
  std::optional<std::string> _photoFileBytes;
  std::map<int, engine::Handle<CustomItem>> Itemcache;
  std::shared_ptr<PhotoViewData> _data;
  std::shared_ptr<PhotoItemData> pending_;  // the photo being shot

 public:
  BOOST_DESCRIBE_CLASS(PhotoView, (ViewBase),
                       (goContent, imgBg, goItemList, itemContent, txtTitle, btnSave, btnBack,
                        goPicture, imgPicBg, goPicButton, imgScreenLight, EffAnim,
                        customItemTemplate, decoTemplate, _photoRole),
                       (), ())
};

}  // namespace hemline::game
