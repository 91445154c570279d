/*
 * Runs the photo studio from dressing the scene to the finished picture. Open shows the look and
 * fills the sticker picker, whose tiles put stickers on the model or take them off. Saving freezes
 * the look and stickers in pending_, hides the controls and takes a screenshot; OnCaptured then
 * stores the record and plays the entrance that ends in the result panel. ShowEditing,
 * ShowCapturing and ShowResult switch between the three states of the screen. Closing drops _data,
 * which is how the next Open knows to start afresh.
 */
#include "game/studio/photo/photo_view.h"

#include <algorithm>
#include <functional>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/routine.h"
#include "engine/time/timer_scheduler.h"
#include "game/app/audio/audio_view.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/global.h"
#include "game/app/pictures/storage_permission.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/bridges/sdk_view.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/dressup/custom_item.h"
#include "game/studio/photo/gallery_view.h"
#include "game/studio/photo/photo_background.h"
#include "game/studio/photo/photo_prompts.h"
#include "game/studio/photo/placement.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {
namespace {

constexpr const char* kModelHolder = "model";
constexpr const char* kPictureChild = "window/ImgPicture";
constexpr const char* kDressUpView = "DressUpView";
constexpr const char* kHomeView = "HomeView";
constexpr const char* kRatingView = "ReputationView";
constexpr const char* kCurlState = "Eff_jiaojuan";  // the picture's curling effect
constexpr int kInterstitialType = 1;
constexpr double kHomeDelay = 0.2;  // real seconds after the dress-up screen closes

// The picture's entrance: a flash, the frame dropping in, then the photo sliding into it.
constexpr float kFlashSeconds = 0.2f;
constexpr float kFrameFromY = 510, kFrameToY = -850, kFrameSeconds = 0.3f;
constexpr float kPhotoFromY = 1296, kPhotoToY = -60, kPhotoSeconds = 1;
constexpr double kCurlDelay = 0.5;
// A new sticker takes the first free spot around the middle of the model, this far apart.
constexpr float kStickerSpacing = 200;

// Empty handles are accepted, so a template may lack a part. Handles to game objects take this
// overload in preference to the template below.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

void PlaySound(Audio sound) {
  if (Global::A) Global::A->PlaySound(sound);
}

void RequestInterstitial(AdDes placement) {
  if (Global::SDK)
    Global::SDK->ShowInterstitial([](IvPlayEvent) {}, std::string(EnumName(placement)),
                                  kInterstitialType);
}

// No ripple of the shutter press may be in the picture.
void ClearClickEffects() {
  if (ClickEffView* overlay = ClickEffView::Current())
    for (auto* effect : overlay->gameObject().GetComponentsInChildren<ScreenClickEffect>(true))
      effect->ClearAllClickEffObj();
}

}  // namespace

void PhotoView::Init(ViewDataPtr data) {
  // The model tree is built once and survives closing and reopening.
  if (!_photoRole && goContent) {
    if (engine::GameObject* holder = goContent->Find(kModelHolder))
      _photoRole = BuildRoleBodyTree(*holder);
  }
  customItemPool = PoolManager(customItemTemplate, itemContent);
  // The pool has no parent of its own; ToggleSticker passes the model's sticker layer.
  decoPool = PoolManager(decoTemplate, nullptr);
  ViewBase::Init(std::move(data));
}

void PhotoView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  auto studio = std::dynamic_pointer_cast<PhotoViewData>(data);
  // Shown again when a pop-up above it closes: the studio stays as the player left it.
  if (!studio && _data) return;
  // From here on the session is new: stickers, tiles, selection and the last picture are dropped
  // before the new look is drawn.
  _data = studio ? std::move(studio) : std::make_shared<PhotoViewData>();
  ClearStickers();
  customItemPool.Clear();
  Storage::PhotoCurrTouchDecorateId.clear();
  _photoFilePath.clear();
  _photoFileBytes.reset();
  SetShown(txtTitle, false);
  SetShown(EffAnim, false);
  SetShown(imgScreenLight, false);
  ShowEditing();
  if (_photoRole && _data->RoleData) {
    // Scale and type are written into the shared role data, so whoever else holds that record sees
    // them too.
    _data->RoleData->scale = kModelScale;
    _data->RoleData->primpType = PrimpType::Album;
    _photoRole->ReView(_data->RoleData);
  }
  BuildPicker();
  DrawBackground();
}

void PhotoView::ShowEditing() {
  SetShown(goContent, true);
  SetShown(goItemList, true);
  SetShown(btnSave, true);
  SetShown(btnBack, true);
  SetShown(goPicture, false);
  SetShown(goPicButton, false);
}

void PhotoView::ShowCapturing() {
  SetShown(goContent, true);
  SetShown(goItemList, false);
  SetShown(btnSave, false);
  SetShown(btnBack, false);
  SetShown(goPicture, false);
  SetShown(goPicButton, false);
}

void PhotoView::ShowResult() {
  SetShown(goContent, true);
  SetShown(goPicture, true);
  SetShown(goPicButton, true);
  SetShown(goItemList, false);
  SetShown(btnSave, false);
  SetShown(btnBack, false);
}

void PhotoView::BuildPicker() {
  Itemcache.clear();
  // Without the table cache the picker stays empty, but the rest of the studio still works.
  if (!Global::CTD) return;
  engine::Handle<PhotoView> self = *this;
  for (const ShopListData* list : Global::CTD->GetCache(GoodsType::Sticker)) {
    if (list->ListDressID.empty()) continue;
    const int dress = list->ListDressID.front();
    auto tile = std::make_shared<CustomItemData>();
    tile->customType = CustomItemType::Type;
    tile->itemID = dress;
    // The tile's on or off value is not used: ToggleSticker decides by whether a sticker of this
    // item is already placed.
    tile->selCallBack = [self, dress](CustomItemData&, CustomItem&, bool) {
      if (self) self->ToggleSticker(dress);
    };
    if (CustomItem* item = customItemPool.Get<CustomItem>(tile, itemContent.Get()))
      Itemcache[dress] = *item;
  }
}

void PhotoView::DrawBackground() {
  if (!_data->RoleData || !imgBg) return;
  engine::Handle<PhotoView> self = *this;
  // dicBodyID is passed for writing, so a look without a background takes on the default one, and
  // the saved photo then carries it. The same sprite goes to the result panel.
  LoadPhotoBackground(_data->RoleData->dicBodyID(), *imgBg,
                      [self](engine::Image& image, const render::Sprite& sprite) {
                        image.SetSprite(sprite);
                        if (self && self->imgPicBg) self->imgPicBg->SetSprite(sprite);
                      });
}

void PhotoView::ToggleSticker(int dressId) {
  // An item can be on the model once: the first call places it, the next takes it off. The handle
  // leaves the list before the sticker returns to the pool, so the list does not name a parked
  // sticker.
  if (DecorateItem* placed = GetItemByID(dressId)) {
    std::erase(_listDecoItem, engine::Handle<DecorateItem>(*placed));
    decoPool.Collect(*placed);
    return;
  }
  if (!_photoRole || _photoRole->ListImgSticker.empty() || !_photoRole->ListImgSticker.front())
    return;
  auto record = std::make_shared<DecorateData>();
  record->isTouch = true;
  record->dressID = dressId;
  record->itemScale = 1;
  DecorateItem* sticker =
      decoPool.Get<DecorateItem>(record, &_photoRole->ListImgSticker.front()->gameObject());
  if (!sticker) return;
  if (!sticker->gameObject().activeSelf()) {  // it had no picture and closed itself
    decoPool.Collect(*sticker);
    return;
  }
  // Places are read from the live transforms, so a sticker that was dragged away frees its old
  // spot.
  std::vector<glm::vec3> taken;
  for (const auto& handle : _listDecoItem)
    if (const DecorateItem* placed = handle.Get())
      taken.push_back(placed->transform().localPosition());
  const glm::vec3 spot =
      placement::FreeSpot(taken, glm::vec3{0}, kStickerSpacing, placement::Spread::Around);
  sticker->transform().SetLocalPosition(spot);
  // The record needs the spot too, since a release of the pointer is otherwise what stores it. A
  // sticker placed at x 200 and never dragged would be saved at 0 without this line.
  record->pos = spot;
  _listDecoItem.push_back(*sticker);
}

void PhotoView::ClearStickers() {
  decoPool.Clear();
  _listDecoItem.clear();
}

void PhotoView::FreshToggle(int id, bool on) {
  auto found = Itemcache.find(id);
  if (found == Itemcache.end() || !found->second) return;
  // Switched with its event, so the tile's own handler takes the sticker off.
  if (engine::Toggle* toggle = found->second->GetToggle()) toggle->SetIsOn(on);
}

bool PhotoView::GetIsContainID(int id) const { return GetItemByID(id) != nullptr; }

DecorateItem* PhotoView::GetItemByID(int id) const {
  for (const auto& handle : _listDecoItem)
    if (DecorateItem* item = handle.Get(); item && item->Data() && item->Data()->dressID == id)
      return item;
  return nullptr;
}

// Turns the placed stickers into saved form, reading their records and not their transforms. The
// album's PlaceStickers reads the same fields back, so a field added here needs its counterpart
// there.
std::vector<GoodsData> PhotoView::GetDecoDataList() const {
  std::vector<GoodsData> list;
  for (const auto& handle : _listDecoItem) {
    const DecorateItem* item = handle.Get();
    if (!item || !item->Data()) continue;
    const DecorateData& record = *item->Data();
    GoodsData goods;
    goods.goodsName = GoodsType::Sticker;
    goods.goodsPos = {record.pos.x, record.pos.y, record.pos.z};
    goods.goodsIconScale = {record.iconScale.x, record.iconScale.y, record.iconScale.z};
    goods.goodsItemScale = record.itemScale;
    goods.goodsRotate = record.rotate;
    goods.goodsValue = record.dressID;
    list.push_back(goods);
  }
  return list;
}

void PhotoView::RegisterButtons() {
  if (btnBack) ButtonExtension::AddListener(*btnBack, [this] { OnClickedBack(); });
  if (btnSave) ButtonExtension::AddListener(*btnSave, [this] { OnClickedSave(); });
  if (imgBg) {
    if (auto* tap = imgBg->gameObject().GetComponent<engine::Button>())
      ButtonExtension::AddListener(
          *tap, [this] { OnClickedBackground(); }, false);
  }
  if (!goPicButton) return;
  // Finds a button by its child name; a missing child or a child without a button is passed over
  // silently.
  const auto bind = [this](const char* name, std::function<void()> action) {
    engine::GameObject* child = goPicButton->Find(name);
    auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (button) ButtonExtension::AddListener(*button, std::move(action));
  };
  bind("BtnDownload", [this] { OnClickedDownload(); });
  bind("BtnShare", [this] { OnClickedShare(); });
  bind("BtnAlbum", [this] { OnClickedAlbum(); });
  bind("BtnBack", [this] { OnClickedPictureBack(); });
}

void PhotoView::OnClickedBackground() { Storage::PhotoCurrTouchDecorateId.clear(); }

void PhotoView::OnClickedSave() {
  engine::Handle<PhotoView> self = *this;
  WithStoragePermission([self] {
    if (self) self->ShowPictureMode();
  });
}

void PhotoView::ShowPictureMode() {
  PlaySound(Audio::快门声);
  ClearClickEffects();
  // No sticker stays selected for the shot, and this holds as well when the album turns out to be
  // full.
  Storage::PhotoCurrTouchDecorateId.clear();
  const int photos = static_cast<int>(Storage::GetAllPhotos().size());
  // The album takes three photos a row: with 2 rows open the capacity is 6, so the sixth photo is
  // still taken and the next attempt offers the album instead.
  const int capacity = Storage::PhotoBarCount() * GalleryView::kPlacesPerRow;
  if (photos >= capacity) {
    OfferAlbum(photos);
    return;
  }
  // Look and stickers are noted before the capture starts, because the file path arrives later in
  // the callback and the record should match the moment of the press.
  pending_ = std::make_shared<PhotoItemData>();
  if (_data->RoleData) {
    pending_->dicBodyID = _data->RoleData->dicBodyID();
    pending_->dicMaskSwitch = _data->RoleData->dicMaskSwitch();
  }
  pending_->listDeco = GetDecoDataList();
  // The controls must be hidden before the screenshot is requested, or they would be in the
  // picture.
  ShowCapturing();
  engine::Handle<PhotoView> self = *this;
  TextureTool::getInstance().ScreenshotStart(
      [self](const std::string& path, const std::optional<std::string>& bytes) {
        if (self) self->OnCaptured(path, bytes);
      });
  if (Global::SDK) Global::SDK->TakePhoto();
}

void PhotoView::OfferAlbum(int photos) {
  // Chooses the message: at fifteen rows, 45 photos mean that the whole album is full, while 6
  // photos in 2 open rows mean that just the unlocked rows are.
  const bool last_row_full = photos == Global::max_photo_bar_count * GalleryView::kPlacesPerRow;
  AskToConfirm(last_row_full ? photo_text::kAlbumFull : photo_text::kAlbumRowsFull,
               popBtnColorType::red, popBtnColorType::blue, [] {
                 if (ViewManager* manager = ViewManager::Instance())
                   manager->PushView<GalleryView>();
               });
}

void PhotoView::OnCaptured(const std::string& path, const std::optional<std::string>& bytes) {
  _photoFilePath = path;
  _photoFileBytes = bytes;
  // No bytes means no picture, so nothing joins the album and the player returns to editing with
  // the stickers still in place. An answer without a pending record ends here as well.
  if (!bytes || bytes->empty() || !pending_) {
    engine::log::Warn("the photo could not be written: {}", path);
    ShowEditing();
    return;
  }
  if (imgPicBg) {
    if (auto sprite = TextureTool::getInstance().GetSpriteByFiLeBytes(*bytes)) {
      imgPicBg->SetSprite(*sprite);
      imgPicBg->SetNativeSize();
      TextureTool::SetPhotoNewScale(*imgPicBg);
    }
  }
  engine::Handle<PhotoView> self = *this;
  ShowPictureAppear([self] {
    if (self) self->ShowResult();
  });
  // The record is stored without waiting for the entrance, so the photo is kept even if the studio
  // closes during the animation. Clearing pending_ keeps one shot from being added twice.
  pending_->localPath = path;
  Storage::AddPhoto(*pending_);
  pending_.reset();
}

namespace {

// The handle and the callback are taken by value, because the routine outlives the call that
// started it. After each wait the handle is tested before the studio is touched again. With all
// parts present and the clock at normal speed it takes 0.4 s of flash, 0.3 s of frame and 1 s of
// photo, 1.7 s in all.
engine::Routine PictureEntrance(engine::Handle<PhotoView> view, std::function<void()> end) {
  PhotoView* studio = view.Get();
  engine::GameObject* picture =
      studio->goPicture ? studio->goPicture->Find(kPictureChild) : nullptr;
  engine::RectTransform* frame = studio->goPicture ? studio->goPicture->rectTransform() : nullptr;
  engine::RectTransform* photo = picture ? picture->rectTransform() : nullptr;
  SetShown(studio->goPicture, false);
  if (studio->imgScreenLight) {
    SetShown(studio->imgScreenLight, true);
    studio->imgScreenLight->SetAlpha(0);
    // Two yoyo loops fade the light to full and back to nothing, hence the wait of twice 0.2 s.
    engine::Tweens::Fade(*studio->imgScreenLight, 1, kFlashSeconds)
        .SetLoops(2, engine::LoopType::kYoyo);
    co_await engine::Seconds(2 * kFlashSeconds);
  }
  if (!view) co_return;
  SetShown(studio->goPicture, true);
  // The photo stays hidden while the empty frame drops in.
  if (picture) picture->SetActive(false);
  SetShown(studio->imgScreenLight, false);
  if (frame) {
    frame->SetAnchoredPosition({frame->anchoredPosition().x, kFrameFromY});
    // OutBack carries the frame a little past its target before it settles at -850.
    engine::Tweens::AnchorMoveY(*frame, kFrameToY, kFrameSeconds).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(kFrameSeconds);
  }
  if (!view) co_return;
  if (picture) picture->SetActive(true);
  PlaySound(Audio::ShowPhoto);
  if (photo) {
    photo->SetAnchoredPosition({photo->anchoredPosition().x, kPhotoFromY});
    engine::Tweens::AnchorMoveY(*photo, kPhotoToY, kPhotoSeconds);
  }
  // The slide is not awaited as a whole: the curl starts 0.5 s into it, and the last wait covers
  // the remaining 0.5 s.
  co_await engine::RealSeconds(kCurlDelay);
  if (!view) co_return;
  if (studio->EffAnim) {
    SetShown(studio->EffAnim, true);
    studio->EffAnim->Play(kCurlState);
    PlaySound(Audio::FlyPhoto);
    const float curl = studio->EffAnim->FirstClipLength();
    engine::Handle<engine::Animator> effect = studio->EffAnim;
    // The effect is hidden after one run of its first clip, on a timer of its own, so its length
    // does not delay the result panel.
    engine::Timers::After(view.id(), curl, [effect] {
      if (effect) effect->gameObject().SetActive(false);
    });
  }
  co_await engine::Seconds(kPhotoSeconds - kCurlDelay);
  // A studio that has gone away gets no end call.
  if (view && end) end();
}

}  // namespace

void PhotoView::ShowPictureAppear(std::function<void()> end) {
  StartRoutine(PictureEntrance(*this, std::move(end)));
}

void PhotoView::OnClickedDownload() {
  if (_photoFilePath.empty()) return;
  // The result panel is hidden while the file is handed over, and the callback brings it back; a
  // change here must keep that callback on each way out.
  ShowCapturing();
  engine::Handle<PhotoView> self = *this;
  TextureTool::getInstance().SaveImageAndUpdate(_photoFilePath, [self] {
    if (self) self->ShowResult();
  });
}

void PhotoView::OnClickedShare() {
  if (_photoFilePath.empty()) return;
  ShowCapturing();
  engine::Handle<PhotoView> self = *this;
  TextureTool::getInstance().ShareImage(_photoFilePath, [self] {
    if (self) self->ShowResult();
  });
}

void PhotoView::OnClickedAlbum() {
  if (ViewManager* manager = ViewManager::Instance()) manager->PushView<GalleryView>();
}

void PhotoView::OnClickedBack() {
  // With no stickers placed there is nothing to lose, so the studio closes without asking.
  if (_listDecoItem.empty()) {
    Close();
    return;
  }
  engine::Handle<PhotoView> self = *this;
  AskToConfirm(photo_text::kLeaveStudio, popBtnColorType::blue, popBtnColorType::red, [self] {
    if (self) self->Close();
  });
}

void PhotoView::OnClickedPictureBack() {
  ViewManager* manager = ViewManager::Instance();
  if (manager) manager->CloseView(kDressUpView);
  engine::Handle<PhotoView> self = *this;
  // The look is taken now: a tap in the moment before the way home (the album, the store) may
  // close the studio, and closing lets go of its data.
  const std::shared_ptr<PhotoViewData> data = _data;
  engine::Timers::After(
      id(), kHomeDelay,
      [self, data] {
        if (!self) return;
        // The stored role is read again and gets just its look replaced, so its other saved fields
        // survive. A role that is not in storage is not created here.
        if (auto role = data ? Storage::GetRoleEditData(data->ID) : std::nullopt;
            role && data->RoleData) {
          role->ID = data->ID;
          role->RoleData = *data->RoleData;
          Storage::SaveRoleEditData(*role);
        }
        // The studio may have been closed during the delay, and closing twice would repeat the
        // interstitial request and the rating check.
        if (self->GetStatu() == ViewStatu::开启) self->Close();
        // Set before the home screen opens, so that it is already true while that screen is
        // opening.
        Storage::isFromPhotoBackHome = true;
        if (ViewManager* views = ViewManager::Instance()) views->OpenView(kHomeView, nullptr);
        RequestInterstitial(AdDes::拍立得返回主界面);
      },
      engine::TimerClock::kUnscaled);
}

void PhotoView::Close() {
  ViewBase::Close();
  // The rating screen is offered on leaving as long as its stored open count is 0.
  if (Storage::RepuOpenCount() == 0) {
    if (ViewManager* manager = ViewManager::Instance()) manager->OpenView(kRatingView, nullptr);
  }
  RequestInterstitial(AdDes::相册界面点返回);
  ClearStickers();
  customItemPool.Clear();
  Itemcache.clear();
  // Must be empty after closing: Open without studio data returns early while _data is set.
  _data.reset();
}

}  // namespace hemline::game
