/*
 * Builds the album from stored photo records, redraws each photo as a small live scene, and
 * handles unlocking rows and the full-screen picture. FillList makes a slot for each unlocked
 * place, then a timer adds the locked row; unlocking that row calls back into OnUnlockPhotoBar,
 * which appends the next. Tapping a filled slot leads through its record's callback to
 * ShowPicView, which remembers the slot in _curShowItem, and download, share and delete work on
 * that slot. Callbacks for adverts, timers, prompts and loads hold handles, since the views may be
 * gone when they run.
 */
#include "game/studio/photo/gallery_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/pictures/storage_permission.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/photo/decorate_item.h"
#include "game/studio/photo/photo_background.h"
#include "game/studio/photo/photo_prompts.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {
namespace {

constexpr const char* kUnlockReason = "解锁相册";
constexpr const char* kModelHolder = "window/model";
constexpr double kLockedRowDelay = 0.4;  // real seconds, so the slots are laid out first
constexpr glm::vec2 kScrollTop{0.5f, 1};
constexpr int kInterstitialType = 1;

std::shared_ptr<PhotoItemData> EmptyRecord() { return std::make_shared<PhotoItemData>(); }

// The stored count is capped, so a larger value cannot produce more rows than the limit.
int UnlockedRows() { return std::min(Storage::PhotoBarCount(), Global::max_photo_bar_count); }

void PlaySound(Audio sound) {
  if (Global::A) Global::A->PlaySound(sound);
}

// Stickers of a photo, redrawn where they were shot: not editable, inside the model's tree.
void PlaceStickers(PoolManager& pool, RoleBody& model, const std::vector<GoodsData>& stickers) {
  // A model without a sticker layer is shown with no stickers.
  if (model.ListImgSticker.empty() || !model.ListImgSticker.front()) return;
  engine::GameObject& layer = model.ListImgSticker.front()->gameObject();
  for (const GoodsData& goods : stickers) {
    auto record = std::make_shared<DecorateData>();
    record->dressID = goods.goodsValue;
    record->itemScale = goods.goodsItemScale;
    record->iconScale = {goods.goodsIconScale.x, goods.goodsIconScale.y, goods.goodsIconScale.z};
    record->rotate = goods.goodsRotate;
    record->isTouch = false;
    DecorateItem* sticker = pool.Get<DecorateItem>(record, &layer);
    // A sticker whose item or piece has no table row closes itself while opening; it is skipped
    // here and stays with the pool until the next Clear.
    if (!sticker || !sticker->gameObject().activeSelf()) continue;
    // A tap on a photo opens its picture, wherever on the photo it lands: the stickers drawn on
    // it let the tap through to the slot rather than catching it (and showing their handles).
    auto* group = sticker->gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &sticker->gameObject().AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // Set after Get, because opening a sticker puts it back at zero.
    sticker->transform().SetLocalPosition({goods.goodsPos.x, goods.goodsPos.y, goods.goodsPos.z});
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PhotoItem

void PhotoItem::Init(ViewDataPtr data) {
  // The model tree is built once; a slot that is initialised again, or already has a model bound,
  // keeps the one it has.
  if (!roleBody) {
    if (engine::GameObject* holder = gameObject().Find(kModelHolder))
      roleBody = BuildRoleBodyTree(*holder);
  }
  // The pool has no parent of its own, since PlaceStickers passes the model's sticker layer with
  // each Get.
  if (decoTemplate) decoPool = PoolManager(decoTemplate, nullptr);
  ViewBase::Init(std::move(data));
}

void PhotoItem::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Slots are reused, so the stickers of the photo shown before must go before the new record is
  // drawn, even when the new record is empty.
  decoPool.Clear();
  _data = std::dynamic_pointer_cast<PhotoItemData>(data);
  if (!_data) _data = EmptyRecord();
  if (roleBody) roleBody->gameObject().SetActive(false);
  if (_data->IsEmptySlot()) {
    if (imgBg) imgBg->gameObject().SetActive(false);
    return;
  }
  if (imgBg) {
    imgBg->gameObject().SetActive(true);
    // This may write the default background into the record's dicBodyID. The model below is built
    // from the same map, so it sees the completed look.
    DrawBackground();
  }
  if (roleBody) {
    roleBody->gameObject().SetActive(true);
    roleBody->ReView(std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(
        _data->dicBodyID, _data->dicMaskSwitch, kModelScale, PrimpType::Album)));
    DrawStickers();
  }
}

void PhotoItem::DrawBackground() {
  LoadPhotoBackground(
      _data->dicBodyID, *imgBg,
      [](engine::Image& image, const render::Sprite& sprite) { image.SetSprite(sprite); });
}

void PhotoItem::DrawStickers() {
  if (!_data->listDeco.empty()) PlaceStickers(decoPool, *roleBody, _data->listDeco);
}

void PhotoItem::RegisterButtons() {
  if (btnItem) ButtonExtension::AddListener(*btnItem, [this] { OnClickedItem(); });
}

void PhotoItem::OnClickedItem() {
  // Empty places, and records that were given no callback, ignore the tap.
  if (!_data || _data->IsEmptySlot() || !_data->clickedCallback) return;
  _data->clickedCallback(*this);
}

void PhotoItem::Close() {
  decoPool.Clear();
  ViewBase::Close();
}

// ---------------------------------------------------------------------------------------------
// PhotoBar

void PhotoBar::Init(ViewDataPtr data) {
  if (photoItemTemplate) photoItemPool = PoolManager(photoItemTemplate, goPhotoItemList);
  ViewBase::Init(std::move(data));
}

void PhotoBar::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (auto bar = std::dynamic_pointer_cast<PhotoBarData>(data)) _data = std::move(bar);
  if (!_data) _data = std::make_shared<PhotoBarData>();
  Show();
}

void PhotoBar::Show() {
  if (goPhotoItemList) goPhotoItemList->SetActive(!_data->isLock);
  if (goLockBg) goLockBg->SetActive(_data->isLock);
}

void PhotoBar::RegisterButtons() {
  if (btnVideo) ButtonExtension::AddListener(*btnVideo, [this] { OnClickedUnlockBar(); });
}

void PhotoBar::OnClickedUnlockBar() {
  if (!_data || !_data->isLock || !Global::SDK) return;
  engine::Handle<PhotoBar> self = *this;
  Global::SDK->ShowReward(
      [self](bool rewarded) {
        // The lock is checked again when the advert ends: if the row was opened in the meantime, a
        // second reward must not raise the count once more.
        if (!rewarded || !self || !self->_data || !self->_data->isLock) return;
        // The count is stored before UnLockCallback runs, since OnUnlockPhotoBar takes the next
        // row's number from it. With 2 rows open, the locked row has ID 2; unlocking it stores 3,
        // and the next locked row gets ID 3.
        Storage::SetPhotoBarCount(
            std::min(Storage::PhotoBarCount() + 1, Global::max_photo_bar_count));
        self->_data->isLock = false;
        self->Show();
        self->InitItemList();
        if (self->_data->UnLockCallback) self->_data->UnLockCallback();
      },
      kUnlockReason);
}

void PhotoBar::InitItemList() {
  photoItemPool.Clear();
  _list_photoitem.clear();
  std::vector<PhotoItemData> photos = GameDataTool::GetPhotoItemListByBarID(_data->ID);
  // The row keeps three slots however few photos it has: with two photos, places 0 and 1 are drawn
  // and place 2 gets an empty record.
  for (int i = 0; i < GalleryView::kPlacesPerRow; ++i) {
    auto record = i < static_cast<int>(photos.size())
                      ? std::make_shared<PhotoItemData>(std::move(photos[i]))
                      : EmptyRecord();
    if (PhotoItem* slot = photoItemPool.Get<PhotoItem>(record)) _list_photoitem.push_back(*slot);
  }
}

void PhotoBar::Close() {
  photoItemPool.Clear();
  _list_photoitem.clear();
  ViewBase::Close();
}

// ---------------------------------------------------------------------------------------------
// GalleryView

void GalleryView::Init(ViewDataPtr data) {
  // Photo slots go under the list's "slots" child when there is one, otherwise straight into the
  // list that also holds the locked row.
  engine::GameObject* slots = goPhotoList ? goPhotoList->Find("slots") : nullptr;
  photoItemPool = PoolManager(photoItemTemplate,
                              slots ? engine::Handle<engine::GameObject>(*slots) : goPhotoList);
  photoBarPool = PoolManager(photoBarTemplate, goPhotoList);
  decoPool = PoolManager(decoTemplate, goPicture);
  ViewBase::Init(std::move(data));
}

void GalleryView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  FillList();
  HidePicView();
}

void GalleryView::FillList() {
  photoItemPool.Clear();
  photoBarPool.Clear();
  const std::vector<PhotoItemData> photos = Storage::GetAllPhotos();
  // With 2 rows open there are 6 places; 4 stored photos fill places 0 to 3 with tappable records,
  // and 4 and 5 stay empty. Photos beyond the last place are not shown.
  const int places = UnlockedRows() * kPlacesPerRow;
  engine::Handle<GalleryView> self = *this;
  for (int place = 0; place < places; ++place) {
    std::shared_ptr<PhotoItemData> record = EmptyRecord();
    if (place < static_cast<int>(photos.size())) {
      record = std::make_shared<PhotoItemData>(photos[place]);
      record->clickedCallback = [self](PhotoItem& slot) {
        if (self) self->ShowPicView(&slot);
      };
    }
    photoItemPool.Get<PhotoItem>(record);
  }
  // Unscaled time lets the row appear even while the game clock is slowed or stopped. The layout
  // is rebuilt right after the row is added, so it takes its position without waiting for the next
  // layout pass.
  engine::Timers::After(
      id(), kLockedRowDelay,
      [self] {
        if (!self) return;
        self->OnUnlockPhotoBar();
        if (self->goPhotoList && self->goPhotoList->rectTransform())
          engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*self->goPhotoList->rectTransform());
      },
      engine::TimerClock::kUnscaled);
}

void GalleryView::OnUnlockPhotoBar() {
  // Rows are numbered from 0, so the count of unlocked rows is also the number of the first locked
  // one. At the limit no row is added, but the list still scrolls to the top.
  if (Storage::PhotoBarCount() < Global::max_photo_bar_count) {
    auto bar = std::make_shared<PhotoBarData>();
    bar->isLock = true;
    bar->ID = Storage::PhotoBarCount();
    engine::Handle<GalleryView> self = *this;
    bar->UnLockCallback = [self] {
      if (self) self->OnUnlockPhotoBar();
    };
    photoBarPool.Get<PhotoBar>(bar);
  }
  if (srollPhoto) srollPhoto->SetNormalizedPosition(kScrollTop);
}

void GalleryView::RegisterButtons() {
  if (btnBack) ButtonExtension::AddListener(*btnBack, [this] { Close(); });
  if (btnPicClose) ButtonExtension::AddListener(*btnPicClose, [this] { HidePicView(); });
  engine::Handle<GalleryView> self = *this;
  if (btnDownload)
    ButtonExtension::AddListener(*btnDownload, [this, self] {
      CheckPermission([self] {
        if (self) self->OnClickedDownload();
      });
    });
  if (btnShare) ButtonExtension::AddListener(*btnShare, [this] { OnClickedShare(); });
  if (btnRemove)
    ButtonExtension::AddListener(*btnRemove, [this, self] {
      CheckPermission([self] {
        if (self) self->OnClickedRemove();
      });
    });
}

void GalleryView::ShowPicView(PhotoItem* item) {
  decoPool.Clear();
  // A missing or empty slot leaves _curShowItem and the panel as they were.
  if (!item || !item->Data() || item->Data()->IsEmptySlot()) return;
  _curShowItem = *item;
  if (goPicture) goPicture->SetActive(true);
  if (txtPic) txtPic->SetText("");
  if (!imgPic) return;
  // Stays transparent until the new file has loaded, so the picture viewed before does not show
  // through; on failure the message line speaks instead.
  imgPic->SetAlpha(0);
  engine::Handle<GalleryView> self = *this;
  try {
    TextureTool::getInstance().LoadLocalImage(
        imgPic.Get(), item->Data()->localPath,
        [self](engine::Image* image, std::optional<render::Sprite> sprite,
               const std::string& status) {
          if (!self) return;
          if (image && sprite) {
            image->SetSprite(*sprite);
            image->SetNativeSize();
            TextureTool::SetPhotoNewScale(*image);
            image->SetAlpha(1);
          } else if (self->txtPic) {
            self->txtPic->SetText(status);
          }
        });
  } catch (const std::exception& error) {
    // Something other than a picture file stands at the path (a folder, say): say so.
    if (txtPic) txtPic->SetText(error.what());
  }
}

void GalleryView::HidePicView() {
  if (goPicture) goPicture->SetActive(false);
}

void GalleryView::CheckPermission(std::function<void()> action) {
  WithStoragePermission(std::move(action));
}

bool GalleryView::HasShownPicture() const {
  // Guards the actions on the shown photo: the handle is empty after a delete or when the slot no
  // longer exists, and a record without a path has no file to work on.
  const PhotoItem* shown = _curShowItem.Get();
  return shown && shown->Data() && !shown->Data()->localPath.empty();
}

void GalleryView::OnClickedDownload() {
  if (!HasShownPicture()) return;
  TextureTool::getInstance().SaveImageAndUpdate(_curShowItem->Data()->localPath, [] {});
}

void GalleryView::OnClickedShare() {
  if (!HasShownPicture()) return;
  TextureTool::getInstance().ShareImage(_curShowItem->Data()->localPath, [] {});
}

void GalleryView::OnClickedRemove() {
  engine::Handle<GalleryView> self = *this;
  AskToConfirm(photo_text::kDeletePhoto, popBtnColorType::blue, popBtnColorType::red, [self] {
    if (self) self->RemoveShown();
  });
}

void GalleryView::RemoveShown() {
  PlaySound(Audio::del);
  if (!HasShownPicture()) return;
  PhotoItem& slot = *_curShowItem;
  // A copy, so the path stays usable for the file and the log whatever becomes of the slot's own
  // record.
  const PhotoItemData record = *slot.Data();
  Storage::DeletePhoto(record);
  try {
    TextureTool::getInstance().DeleteLocalFile(record.localPath, nullptr);
  } catch (const std::runtime_error& error) {
    // The album no longer lists it; a file left behind costs only its space.
    engine::log::Warn("could not delete the picture {}: {}", record.localPath, error.what());
  }
  // The parked slot comes back as the list's last, empty place; later photos move up one.
  photoItemPool.Collect(slot);
  photoItemPool.Get<PhotoItem>(EmptyRecord());
  // The slot may now stand for an empty place, so later actions must not reach it through the old
  // handle.
  _curShowItem.Reset();
  HidePicView();
}

void GalleryView::Close() {
  ViewBase::Close();
  if (Global::SDK)
    Global::SDK->ShowInterstitial([](IvPlayEvent) {}, std::string(EnumName(AdDes::相册界面点返回)),
                                  kInterstitialType);
  photoBarPool.Clear();
  decoPool.Clear();
}

}  // namespace hemline::game
