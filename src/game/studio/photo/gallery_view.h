#pragma once
// The album: three places per unlocked row, at most fifteen rows. Each photo is redrawn from its
// record (background, a small model in the photo's look, its stickers) rather than from the
// picture file. One locked row follows; a rewarded advert unlocks it. Tapping a photo shows the
// picture file full screen, where it can go to the gallery, be shared or be deleted.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"
#include "game/data/saved_records.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

struct PhotoBarData : ViewData {
  bool isLock = false;
  int ID = 0;  // the row, from 0
  std::function<void()> UnLockCallback;
};

// One album place, drawn from its photo record.
class PhotoItem : public ViewBase {
 public:
  using ViewBase::Open;

  engine::Handle<engine::Button> btnItem;
  engine::Handle<engine::Image> imgBg;
  engine::Handle<RoleBody> roleBody;
  engine::Handle<engine::GameObject> decoTemplate;  // the sticker the pool copies
  PoolManager decoPool;

  static constexpr float kModelScale = 0.25f;

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  void OnClickedItem();
  const std::shared_ptr<PhotoItemData>& Data() const { return _data; }

 private:
  void DrawBackground();
  void DrawStickers();
  std::shared_ptr<PhotoItemData> _data;

 public:
  BOOST_DESCRIBE_CLASS(PhotoItem, (ViewBase), (btnItem, imgBg, roleBody, decoTemplate), (), ())
};

// One row of three places, or the locked row with its advert button.
class PhotoBar : public ViewBase {
 public:
  using ViewBase::Open;

  engine::Handle<engine::GameObject> goPhotoItemList;
  engine::Handle<engine::GameObject> goLockBg;
  engine::Handle<engine::Button> btnVideo;
  engine::Handle<engine::GameObject> photoItemTemplate;
  PoolManager photoItemPool;

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  void OnClickedUnlockBar();
  // Fills the row's three places from the photos of its row.
  void InitItemList();
  const std::shared_ptr<PhotoBarData>& Data() const { return _data; }

 private:
  void Show();
  std::vector<engine::Handle<PhotoItem>> _list_photoitem;
  std::shared_ptr<PhotoBarData> _data;

 public:
  BOOST_DESCRIBE_CLASS(PhotoBar, (ViewBase),
                       (goPhotoItemList, goLockBg, btnVideo, photoItemTemplate), (), ())
};

class GalleryView : public ViewBase {
 public:
  using ViewBase::Open;

  static constexpr int kPlacesPerRow = 3;

  engine::Handle<engine::ScrollRect> srollPhoto;
  engine::Handle<engine::GameObject> goPhotoList;  // the rows' vertical layout
  engine::Handle<engine::Button> btnBack;
  engine::Handle<engine::GameObject> goPicture;  // the full-screen picture
  engine::Handle<engine::Image> imgPic;
  engine::Handle<engine::Text> txtPic;  // the picture's message line
  engine::Handle<engine::Button> btnPicClose, btnRemove, btnShare, btnDownload;
  engine::Handle<engine::GameObject> photoBarTemplate, photoItemTemplate, decoTemplate;
  PoolManager photoBarPool;
  PoolManager photoItemPool;
  PoolManager decoPool;

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;

  void ShowPicView(PhotoItem* item);
  void HidePicView();
  // Adds the locked row after the unlocked ones, while below the limit.
  void OnUnlockPhotoBar();
  void CheckPermission(std::function<void()> action);
  void OnClickedRemove();
  void OnClickedDownload();
  void OnClickedShare();
  // What confirming the delete runs: the shown photo leaves the album and the folder.
  void RemoveShown();

 private:
  void FillList();
  bool HasShownPicture() const;
  engine::Handle<PhotoItem> _curShowItem;

 public:
  BOOST_DESCRIBE_CLASS(GalleryView, (ViewBase),
                       (srollPhoto, goPhotoList, btnBack, goPicture, imgPic, txtPic, btnPicClose,
                        btnRemove, btnShare, btnDownload, photoBarTemplate, photoItemTemplate,
                        decoTemplate),
                       (), ())
};

}  // namespace hemline::game
