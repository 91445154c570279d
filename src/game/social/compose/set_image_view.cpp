/*
 * Lets the player build a picture from a background, stickers and dressed models, then hands it on
 * as look data. The children of m_OrnContent are the picture itself and their sibling order is its
 * drawing order; the two dictionaries and the item lists only refer to them. Looks pass through
 * one shared snapshot in RoleBoadyData, so a look has to be installed there before a model is
 * placed. OnOpen starts a fresh picture, the tabs fill reusable cells, and Next reads the layer
 * from first to last into RoleBoadyData for the crop step.
 */
#include "game/social/compose/set_image_view.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/serial/record_json.h"
#include "engine/ui/text.h"
#include "game/app/global.h"
#include "game/app/net/server_json.h"
#include "game/data/storage.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/composer_items.h"
#include "game/social/compose/look_data.h"
#include "game/social/compose/picture_elements.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_boady_data.h"

namespace hemline::game {

namespace {

constexpr engine::Color kTabLit{1, 1, 1, 1};
// Fully transparent, so an idle tab shows no face colour of its own.
constexpr engine::Color kTabDark{0, 0, 0, 0};
// A tab's label and glyph: white on the lit (rose) tab, plum and rose on the others.
constexpr engine::Color kLabelLit{1, 1, 1, 1};
constexpr engine::Color kLabelIdle{0.54f, 0.29f, 0.43f, 1};
constexpr engine::Color kGlyphIdle{0.94f, 0.33f, 0.55f, 1};

// Label and glyph are found by their path under the tab, so renaming those objects would leave
// them untinted without any error. On a lit tab both take the same white.
void TintTabFace(engine::Image& tab, bool lit) {
  if (engine::GameObject* label = tab.gameObject().Find("face/label"))
    if (auto* text = label->GetComponent<engine::Text>())
      text->SetColor(lit ? kLabelLit : kLabelIdle);
  if (engine::GameObject* glyph = tab.gameObject().Find("face/glyph"))
    if (auto* image = glyph->GetComponent<engine::Image>())
      image->SetColor(lit ? kLabelLit : kGlyphIdle);
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* target = object.Get()) target->SetActive(on);
}
template <class T>
void Show(const engine::Handle<T>& component, bool on) {
  if (T* target = component.Get()) target->gameObject().SetActive(on);
}
// The content handles point at the objects that hold the cells; the panel to switch is one level
// above.
void ShowParent(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* target = object.Get())
    if (engine::GameObject* parent = target->parent()) parent->SetActive(on);
}

// Gives an empty list when the dress table is not loaded, so callers can build an empty grid
// without a check of their own.
std::vector<const DressData*> RowsOf(GoodsType type) {
  const auto* dresses = Global::GetData<DressConfig>();
  return dresses ? dresses->GetDataListByType(type) : std::vector<const DressData*>{};
}

}  // namespace

// A handle still resolves while its object waits to be destroyed, so a null check alone would
// count an element the player has just removed.
bool SetImageView::IsLive(const engine::Handle<engine::GameObject>& element) {
  const engine::GameObject* object = element.Get();
  return object != nullptr && !object->isDestroying();
}

bool SetImageView::IsLive(const engine::Handle<OrnImageItem>& element) {
  const OrnImageItem* tag = element.Get();
  return tag != nullptr && !tag->gameObject().isDestroying();
}

// The row's first piece names the sprite. A missing table, a row without pieces or an unknown
// piece gives an empty name.
std::string SetImageView::BackgroundSprite(const DressData& row) {
  const auto* pieces = Global::GetData<PieceConfig>();
  if (pieces == nullptr || row.ContainPieceID.empty()) return {};
  const PieceData* piece = pieces->GetDataByID(row.ContainPieceID[0]);
  return piece ? piece->ImgName : std::string();
}

void SetImageView::ShowBackground(const std::string& name) {
  engine::Image* image = m_BgImage.Get();
  if (image == nullptr) return;
  const auto sprite = LayerSprites::Find(name);
  // The blank sprite replaces the previous background when the name is unknown.
  image->SetSprite(sprite ? *sprite : LayerSprites::Blank());
}

// ---- Opening ----

void SetImageView::OnClickClearBtn() { OnOpen(nullptr); }

void SetImageView::WireControls() {
  engine::Handle<SetImageView> self = this;
  const auto bind = [this, self](const engine::Handle<engine::Button>& button,
                                 void (SetImageView::*action)()) {
    if (engine::Button* target = button.Get())
      target->onClick.Set(id(), [self, action] {
        if (SetImageView* view = self.Get()) (view->*action)();
      });
  };
  bind(m_ClearBtn, &SetImageView::OnClickClearBtn);
  bind(m_NextBtn, &SetImageView::OnClickNextBtn);
  // Both controls call the same toggle: one enters the preview and the other, shown for leaving
  // it, calls it again.
  bind(m_LookBtn, &SetImageView::OnClickLookBtn);
  bind(m_LookExitBtn, &SetImageView::OnClickLookBtn);
  bind(m_UpBtn, &SetImageView::SetCurrentOrnIndexUp);
  bind(m_DownBtn, &SetImageView::SetCurrentOrnIndexDown);
  for (auto* tab : {&m_ModelBtn, &m_BackBtn, &m_OrnBtn, &m_NowBtn}) {
    engine::Image* image = tab->Get();
    auto* button = image ? image->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) continue;
    // The tab is captured as a handle too, and the handler checks both before it passes the
    // pressed object on to OnClickBtn.
    engine::Handle<engine::GameObject> pressed = &image->gameObject();
    button->onClick.Set(id(), [self, pressed] {
      SetImageView* view = self.Get();
      if (view != nullptr && pressed) view->OnClickBtn(*pressed.Get());
    });
  }
  if (SetImageBuyView* popup = m_BuyView.Get()) popup->WireControls(*this);
}

// Makes the look saved at opening the shared snapshot again. Placing or reading other models may
// have put another look there since.
void SetImageView::InstallCurrentLook() {
  RoleBoadyData::SetRoleBoadyImageList(currentLook_.imagelist, currentLook_.objnamelist,
                                       currentLook_.objboollist);
}

void SetImageView::OnOpen(ViewDataPtr data) {
  // A panel of the social host is never initialised by the view manager: it binds on first use.
  if (!wired_) {
    wired_ = true;
    WireControls();
  }
  engine::Handle<SetImageView> self = this;
  // Back only hides the composer, so the placed elements and the chosen look are still there if it
  // is shown again.
  SetBackCallback([self] {
    if (SetImageView* view = self.Get()) view->gameObject().SetActive(false);
  });
  // Elements are destroyed before the dictionaries are cleared, since the handles in them are the
  // way to reach them. Those already on their way out are not destroyed twice.
  for (auto& [slot, model] : m_RoleBodyDic)
    if (IsLive(model)) engine::Destroy(*model.Get());
  for (auto& [index, sticker] : m_ClickOrnDic)
    if (IsLive(sticker)) engine::Destroy(sticker->gameObject());
  m_RoleBodyDic.clear();
  m_ClickOrnDic.clear();
  m_CurrentOrnObj.Reset();
  // A fresh picture starts in the editing state. The toggle also gives the mask its stored size
  // back and shows the button lists again.
  if (previewing_) OnClickLookBtn();
  // Opened by the dress-up screen, the snapshot holds its look; starting over keeps that look.
  if (data != nullptr || currentLook_.imagelist.empty()) {
    currentLook_.imagelist = RoleBoadyData::RoleBoadyImageList;
    currentLook_.objnamelist = RoleBoadyData::RoleRoadyImageObjActiveName;
    currentLook_.objboollist = RoleBoadyData::RoleRoadyImageObjActiveBool;
  }
  gameObject().SetActive(true);
  // Follows the copy above, because it installs currentLook_ and dresses the first model in it.
  CreateModel0();
  RoleBoadyData::m_OrnList.clear();
  ShowPanels(false, true, false);
  SetImageColor();
  const auto rows = RowsOf(GoodsType::BackGround);
  CreateItem(kBackgrounds, rows);
  SetTabLit(m_BackBtn);
  const std::string first = rows.empty() ? std::string() : BackgroundSprite(*rows.front());
  ShowBackground(first);
  // The name is stored along with being shown: Next does not collect the background, and the crop
  // step reads it from here.
  RoleBoadyData::m_ImageBg = first;
}

void SetImageView::CreateModel0() {
  engine::GameObject* layer = m_OrnContent.Get();
  const engine::GameObject* model = m_Model.Get();
  if (layer == nullptr || model == nullptr) return;
  InstallCurrentLook();
  engine::GameObject& element = picture_elements::PlaceModel(*model, *layer);
  if (auto* tag = element.GetComponent<OrnImageItem>()) tag->m_SetImageView = this;
  // Key 0 is kept for the model in the player's own look. CreateCurrentItem leaves it out of the
  // list of placed items.
  m_RoleBodyDic[0] = &element;
}

// Unlike CreateModel0, it installs no look and records nothing: the model wears whatever snapshot
// is current, and the caller has to enter the result in m_RoleBodyDic. Null means that the layer
// or the template is missing.
engine::GameObject* SetImageView::PlaceModel() {
  engine::GameObject* layer = m_OrnContent.Get();
  const engine::GameObject* model = m_Model.Get();
  if (layer == nullptr || model == nullptr) return nullptr;
  engine::GameObject& element = picture_elements::PlaceModel(*model, *layer);
  if (auto* tag = element.GetComponent<OrnImageItem>()) tag->m_SetImageView = this;
  return &element;
}

// ---- Tabs ----

void SetImageView::SetImageColor() {
  for (auto* tab : {&m_ModelBtn, &m_BackBtn, &m_OrnBtn, &m_NowBtn})
    if (engine::Image* image = tab->Get()) {
      image->SetColor(kTabDark);
      TintTabFace(*image, false);
    }
}

void SetImageView::SetTabLit(engine::Handle<engine::Image>& tab) {
  engine::Image* image = tab.Get();
  if (image == nullptr) return;
  image->SetColor(kTabLit);
  TintTabFace(*image, true);
  engine::GameObject& object = image->gameObject();
  // The object to show sits two levels down, so both child counts are checked before it is
  // reached.
  if (object.childCount() > 0 && object.GetChild(0).childCount() > 0)
    object.GetChild(0).GetChild(0).SetActive(true);
}

void SetImageView::ShowPanels(bool slots, bool grid, bool placed) {
  ShowParent(m_RoleItemContent, slots);
  ShowParent(m_SetImageContent, grid);
  ShowParent(m_CurrentContent, placed);
}

// The tab is lit by identity, but its panel is chosen by the object's name. A renamed tab would
// still light up while the former panel stayed in view.
void SetImageView::OnClickBtn(engine::GameObject& tab) {
  SetImageColor();
  for (auto* handle : {&m_ModelBtn, &m_BackBtn, &m_OrnBtn, &m_NowBtn})
    if (handle->Get() && &handle->Get()->gameObject() == &tab) SetTabLit(*handle);
  const std::string& name = tab.name();
  if (name == "BackBtn") {
    ShowPanels(false, true, false);
    CreateItem(kBackgrounds, RowsOf(GoodsType::BackGround));
  } else if (name == "OrnBtn") {
    ShowPanels(false, true, false);
    CreateItem(kStickers, RowsOf(GoodsType::Sticker));
  } else if (name == "ModelBtn") {
    ShowPanels(true, false, false);
    CreateItem();
  } else if (name == "NowBtn") {
    ShowPanels(false, false, true);
    CreateCurrentItem();
  }
}

// ---- The grid ----

void SetImageView::CreateItem(const std::string& type,
                              const std::vector<const DressData*>& configList) {
  // The same cells serve backgrounds and stickers: all are hidden, missing ones are added, and as
  // many as there are rows are refreshed. After 12 backgrounds, 5 stickers reuse the first 5 cells
  // and add none.
  for (auto& cell : m_SetImageViewItemList)
    if (cell) cell->gameObject().SetActive(false);
  const engine::GameObject* prototype = m_SetImageViewItem.Get();
  engine::GameObject* content = m_SetImageContent.Get();
  for (std::size_t i = m_SetImageViewItemList.size(); i < configList.size(); ++i) {
    if (prototype == nullptr || content == nullptr) break;
    engine::GameObject& copy = engine::Instantiate(*prototype, content);
    copy.transform().SetLocalScale({1, 1, 1});
    auto* cell = copy.GetComponent<SetImageViewItem>();
    if (cell == nullptr) break;
    // The id is the cell's place in the list and so equals its row number; it is set once and
    // holds for both kinds of content.
    cell->m_Id = static_cast<int>(i);
    cell->m_SetImageView = this;
    cell->WireButton();
    m_SetImageViewItemList.push_back(cell);
  }
  for (std::size_t i = 0; i < configList.size() && i < m_SetImageViewItemList.size(); ++i) {
    SetImageViewItem* cell = m_SetImageViewItemList[i].Get();
    if (cell == nullptr || configList[i] == nullptr) continue;
    // Set on every pass, because a cell may have held the other kind before.
    cell->m_OpenType = type;
    cell->Refresh(*configList[i]);
  }
}

void SetImageView::HideCellFrames() {
  for (auto& cell : m_SetImageViewItemList)
    if (cell) Show(cell->m_CurrentObj, false);
}

// ---- The model slots ----

void SetImageView::SaveSlots() { Storage::SetImageModel(WriteServerJson(m_SaveImageRole)); }

// Loads the stored slots. If the text cannot be read, the record in memory stays, and either way
// it is brought to a usable shape afterwards.
void SetImageView::ReadSlots() {
  SaveImageRole read;
  if (ReadServerJson(Storage::ImageModel(), read)) m_SaveImageRole = std::move(read);
  // Every slot has a look to read, whatever a stored record held.
  if (m_SaveImageRole.m_SendTweetParamImgList.size() < static_cast<std::size_t>(kModelSlots))
    m_SaveImageRole.m_SendTweetParamImgList.resize(kModelSlots);
  m_SaveImageRole.m_LockCount = std::clamp(m_SaveImageRole.m_LockCount, 0, RoleBodyitem::kSlots);
}

// Builds the slots on the first visit to the tab and only refreshes them later.
void SetImageView::CreateItem() {
  for (auto& slot : m_RoleBodyitemList)
    if (slot) slot->gameObject().SetActive(false);
  engine::GameObject* content = m_RoleItemContent.Get();
  const engine::GameObject* prototype = m_RoleItem.Get();
  if (content != nullptr && prototype != nullptr && content->childCount() <= 5 &&
      m_RoleBodyitemList.empty()) {
    // Asked once, before the loop. SaveSlots below writes the record after the first slot, so
    // asking again in the loop would find one and add no more looks.
    const bool stored = !Storage::ImageModel().empty();
    if (stored) ReadSlots();
    for (int id = 0; id < kModelSlots; ++id) {
      engine::GameObject& copy = engine::Instantiate(*prototype, content);
      copy.transform().SetLocalScale({1, 1, 1});
      auto* slot = copy.GetComponent<RoleBodyitem>();
      if (slot == nullptr) continue;
      slot->m_Id = id;
      slot->m_SetImageView = this;
      slot->m_ModelContent = m_OrnContent;
      slot->m_Model = m_Model;
      slot->EnsurePreview();
      m_RoleBodyitemList.push_back(slot);
      if (!stored) {
        m_SaveImageRole.m_SendTweetParamImgList.emplace_back();
        SaveSlots();
      }
    }
  }
  for (auto& slot : m_RoleBodyitemList)
    if (slot) slot->Refresh();
}

// Passes the look to the slot whose id is m_CurrentIndex; with no such slot built, nothing
// happens.
void SetImageView::RefreshBodyItem(const SendTweetParamImg& img) {
  for (auto& slot : m_RoleBodyitemList)
    if (slot && slot->m_Id == m_CurrentIndex) slot->Refresh(img);
}

// ---- Placed items ----

void SetImageView::CreateCurrentItem() {
  engine::GameObject* content = m_CurrentContent.Get();
  if (content == nullptr) return;
  std::vector<int> stickers, models;
  // Entries of removed elements may still be in the dictionaries, so the live ones are counted
  // first and the lists grow only to that number.
  for (auto& [index, sticker] : m_ClickOrnDic)
    if (IsLive(sticker)) stickers.push_back(index);
  for (auto& [slot, model] : m_RoleBodyDic)
    if (IsLive(model) && slot != 0) models.push_back(slot);
  for (std::size_t i = 0; i < content->childCount(); ++i) content->GetChild(i).SetActive(false);
  const auto make =
      [&](const engine::Handle<engine::GameObject>& prototype) -> engine::GameObject* {
    if (!prototype) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*prototype.Get(), content);
    copy.transform().SetLocalScale({1, 1, 1});
    copy.transform().SetLocalPosition({0, 0, 0});
    return &copy;
  };
  while (m_SetImageViewitem.size() < stickers.size()) {
    engine::GameObject* copy = make(m_SetImageViewItem);
    auto* cell = copy ? copy->GetComponent<SetImageViewItem>() : nullptr;
    if (cell == nullptr) break;
    cell->m_SetImageView = this;
    cell->m_OpenType = kStickers;
    m_SetImageViewitem.push_back(cell);
  }
  while (m_RoleBodyitem.size() < models.size()) {
    engine::GameObject* copy = make(m_RoleItem);
    auto* cell = copy ? copy->GetComponent<RoleBodyitem>() : nullptr;
    if (cell == nullptr) break;
    cell->m_SetImageView = this;
    cell->m_ModelContent = m_OrnContent;
    cell->m_Model = m_Model;
    cell->EnsurePreview();
    m_RoleBodyitem.push_back(cell);
  }
  // With stickers under keys 3 and 7 and a model in slot 2, two sticker cells get the ids 3 and 7
  // and one model cell gets 2. Ids are set before Refresh, since a reused cell may carry the key
  // of an earlier item.
  for (std::size_t i = 0; i < stickers.size() && i < m_SetImageViewitem.size(); ++i) {
    if (SetImageViewItem* cell = m_SetImageViewitem[i].Get()) {
      cell->m_Id = stickers[i];
      cell->Refresh();
    }
  }
  for (std::size_t i = 0; i < models.size() && i < m_RoleBodyitem.size(); ++i) {
    if (RoleBodyitem* cell = m_RoleBodyitem[i].Get()) {
      cell->m_Id = models[i];
      cell->Refresh();
      cell->RefreshNow();
    }
  }
}

// ---- Drawing order and selection ----

std::vector<OrnImageItem*> SetImageView::PlacedElements() const {
  std::vector<OrnImageItem*> elements;
  const engine::GameObject* layer = m_OrnContent.Get();
  if (layer == nullptr) return elements;
  for (std::size_t i = 0; i < layer->childCount(); ++i) {
    engine::GameObject& child = layer->GetChild(i);
    // A destroyed element stays among the children for the rest of the frame, so it is left out
    // here.
    if (child.isDestroying()) continue;
    if (auto* tag = child.GetComponent<OrnImageItem>()) elements.push_back(tag);
  }
  return elements;
}

void SetImageView::OnUpdate() {
  if (const engine::GameObject* layer = m_OrnContent.Get())
    if (engine::GameObject* touched = picture_elements::Selected(*layer)) m_CurrentOrnObj = touched;
}

void SetImageView::SetCurrentOrnIndexUp() {
  engine::GameObject* selected = m_CurrentOrnObj.Get();
  engine::GameObject* layer = m_OrnContent.Get();
  // An element that has left the layer must not be reordered, as its sibling index would belong to
  // another parent.
  if (selected == nullptr || layer == nullptr || selected->parent() != layer) return;
  const int place = selected->siblingIndex();
  // One press moves the element one place: of three children, the one at 1 goes to 2, and the one
  // at 2 is last and stays.
  if (place < static_cast<int>(layer->childCount()) - 1) selected->SetSiblingIndex(place + 1);
}

void SetImageView::SetCurrentOrnIndexDown() {
  engine::GameObject* selected = m_CurrentOrnObj.Get();
  engine::GameObject* layer = m_OrnContent.Get();
  if (selected == nullptr || layer == nullptr || selected->parent() != layer) return;
  const int place = selected->siblingIndex();
  if (place > 0) selected->SetSiblingIndex(place - 1);
}

// ---- Preview ----

void SetImageView::OnClickLookBtn() {
  const bool entering = !previewing_;
  previewing_ = entering;
  Show(m_LookMask, entering);
  Show(m_BtnList, !entering);
  Show(m_DownBtnList, !entering);
  Show(m_MaskBg, false);
  Show(m_MaskIcon, false);
  for (OrnImageItem* tag : PlacedElements()) {
    tag->IsShow = entering;
    tag->CloseBtn();
  }
  compose_links::ShowMenuObject(!entering);
  if (engine::RectTransform* mask = m_ModelMask.Get()) {
    if (entering) {
      // The size is remembered on entry and put back on leaving, instead of subtracting the
      // growth, so repeated previews cannot let the mask drift.
      m_ModelMaskLocal = mask->sizeDelta();
      mask->SetSizeDelta(m_ModelMaskLocal + glm::vec2{0, kPreviewMaskGrowth});
    } else {
      mask->SetSizeDelta(m_ModelMaskLocal);
    }
  }
}

// ---- Next: the picture as look data ----

void SetImageView::OnClickNextBtn() {
  // Leaving the preview first restores the handles, the menu and the mask, so the composer is
  // ready for editing if the player comes back from the crop step.
  if (previewing_) OnClickLookBtn();
  RoleBoadyData::m_OrnList.clear();
  RoleBoadyData::m_NewModelList.clear();
  const engine::GameObject* layer = m_OrnContent.Get();
  if (layer == nullptr) return;
  // One counter runs through stickers and models together, which lets the two separate lists be
  // merged again later. Sticker, model, removed sticker, sticker become 0, 1, nothing and 2.
  int index = 0;
  for (std::size_t i = 0; i < layer->childCount(); ++i) {
    const engine::GameObject& child = layer->GetChild(i);
    const auto* tag = child.GetComponent<OrnImageItem>();
    // An element taken away this frame is no longer part of the picture.
    if (tag == nullptr || child.isDestroying()) continue;
    if (tag->IsOrn()) {
      OrnList sticker;
      const engine::Image* image = tag->m_Image.Get();
      sticker.m_IconName = image ? image->spriteName() : std::string();
      sticker.m_pos = look_data::PositionText(child);
      sticker.m_rot = look_data::RotationText(child);
      sticker.m_scale = look_data::ScaleText(child);
      sticker.index = index;
      sticker.isIndex = true;
      RoleBoadyData::m_OrnList.push_back(std::move(sticker));
    } else if (tag->IsModel()) {
      NewModelList model;
      model.m_pos = look_data::PositionText(child);
      model.m_rot = look_data::RotationText(child);
      model.m_scale = look_data::ScaleText(child);
      // Without a root image the model is still listed, with its placement and index but an empty
      // look.
      if (const engine::Image* root = tag->m_Image.Get()) {
        // ImageList is shared and is filled by the call below, so it has to be emptied for each
        // model; otherwise the second would also carry the layers of the first.
        RoleBoadyData::ImageList.clear();
        RoleBoadyData::GetRoleBoadyImage(root->gameObject());
        Storage::SetOnClickNextBtn(serial::ToJson(RoleBoadyData::ImageList));
        std::vector<std::string> copied;
        // The list is read back from storage as a separate copy. If that text does not parse, the
        // list in memory is used, so the model does not lose its look.
        if (!serial::FromJson(Storage::OnClickNextBtn(), copied)) copied = RoleBoadyData::ImageList;
        model.imagelist = std::move(copied);
        model.objnamelist = RoleBoadyData::GetRoleBoadyName(root->gameObject());
        model.objboollist = RoleBoadyData::GetRoleBoadybool(root->gameObject());
      }
      model.index = index;
      model.isIndex = true;
      RoleBoadyData::m_NewModelList.push_back(std::move(model));
    }
    ++index;
  }
  auto data = std::make_shared<ViewData>();
  // The crop step's back control uses this to return to the composer with its elements still in
  // place.
  data->m_CurrentView = this;
  data->DressOpenType = ViewData::DressViewOpenType::SendNewData;
  compose_links::OpenNewPostScreen(data);
}

}  // namespace hemline::game
