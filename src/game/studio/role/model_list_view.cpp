/*
 * Runs the saved looks panel, its slots and its confirm panel. OnOpen reads the stored list, makes
 * the slots still lacking and lets each one draw itself; picking a slot sets m_CurrentIndex, which
 * the buttons then act on. Looks travel through the shared snapshot lists of RoleBoadyData: a
 * capture fills them and they are copied into a slot, while showing or using a slot copies them
 * back and dresses a model. Changes to m_ImgList last only once WriteModelList has stored them,
 * since each capture reads the stored list again.
 */
#include "game/studio/role/model_list_view.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/app/audio/audio_view.h"
#include "game/app/net/server_json.h"
#include "game/app/view/view_manager.h"
#include "game/data/storage.h"
#include "game/social/compose/compose_links.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* target = object.Get()) target->SetActive(on);
}
// Switches the object that carries the component, so hiding m_RoleBody hides the whole model.
// Handles to a GameObject take the overload above; in both, an unset handle is skipped.
template <class T>
void Show(const engine::Handle<T>& component, bool on) {
  if (T* target = component.Get()) target->gameObject().SetActive(on);
}

// Unlocked slots have a record even while empty, so being listed in m_UseList, not having a
// record, is what makes a slot saved.
bool IsSaved(const SendTweetParamImgList& list, int id) {
  return std::find(list.m_UseList.begin(), list.m_UseList.end(), id) != list.m_UseList.end();
}

void PlayPurchaseSound() {
  if (ViewManager* manager = ViewManager::Instance()) {
    if (auto* audio = manager->GetView<AudioView>()) audio->PlaySound(Audio::购买音效);
  }
}

}  // namespace

// ---- The panel ----

void ModelListView::RegisterButtons() {
  const auto bind = [this](const engine::Handle<engine::Button>& button,
                           void (ModelListView::*action)()) {
    if (engine::Button* target = button.Get())
      target->onClick.Add(id(), [this, action] { (this->*action)(); });
  };
  bind(m_ChangeBtn, &ModelListView::OnClickChangeBtn);
  bind(m_UseBtn, &ModelListView::OnClickUseBtn);
  bind(m_SaveBtn, &ModelListView::OnClickSaveBtn);
  bind(m_OrnSave, &ModelListView::OnClickOrnSave);
  bind(m_CloseBtn, &ModelListView::OnClickClose);
}

// Parsed into a temporary first, so text that fails to parse leaves m_ImgList as it was.
void ModelListView::ReadModelList() {
  SendTweetParamImgList read;
  if (ReadServerJson(Storage::ModelList(), read)) m_ImgList = std::move(read);
}

void ModelListView::WriteModelList() { Storage::SetModelList(WriteServerJson(m_ImgList)); }

void ModelListView::OnOpen(std::optional<std::string> opentype) {
  // A panel of the social host is never initialised by the view manager: it binds on first use.
  if (!wired_) {
    wired_ = true;
    RegisterButtons();
  }
  compose_links::JoinSavedLooks(*this);
  BtnSetFalse();
  // Must be set before the slots refresh below, because they ask IsComposerMode.
  m_Opentype = std::move(opentype);
  gameObject().SetActive(true);
  if (!Storage::ModelList().empty()) {
    ReadModelList();
    // Only the missing slots are made on a later opening: with 3 items present and m_LockCount at
    // 4, just id 3 is created.
    for (int id = static_cast<int>(m_ModelListItem.size()); id < m_ImgList.m_LockCount; ++id)
      CreateItem(id);
  } else if (m_ModelListItem.empty()) {
    // Count, record and item grow together. From a count of 0 this ends at 3 with ids 0, 1 and 2;
    // Refresh then shows id 2 as the slot to buy, which leaves two to save into.
    for (int i = 0; i < kFirstSlots; ++i) {
      ++m_ImgList.m_LockCount;
      m_ImgList.m_SendTweetParamImgList.emplace_back();
      WriteModelList();
      CreateItem(static_cast<int>(m_ModelListItem.size()));
    }
  }
  for (auto& item : m_ModelListItem)
    if (item) item->Refresh();
  if (m_EmptyTip) m_EmptyTip->SetActive(IsComposerMode() && m_ImgList.m_UseList.empty());
}

// Ids are expected to follow on from the items already present. Without a template, or when the
// template has no ModelListItem, no slot is added.
void ModelListView::CreateItem(int id) {
  engine::GameObject* prototype = m_Item.Get();
  if (prototype == nullptr) return;
  engine::GameObject& copy = engine::Instantiate(*prototype, m_ItemContent.Get());
  copy.SetActive(true);
  auto* item = copy.GetComponent<ModelListItem>();
  if (item == nullptr) return;
  item->m_Id = id;
  item->m_ModelListView = this;
  item->m_ModelListTipsView = m_ModelListTipsView;
  // A template that brings its own model keeps it; otherwise one is built here, before the first
  // Refresh needs it.
  if (!item->m_RoleBody)
    if (engine::GameObject* holder = item->m_RoleHolder.Get()) {
      RoleBody& body = BuildRoleBodyTree(*holder);
      const float scale = ModelListItem::kModelScale;
      body.gameObject().transform().SetLocalScale({scale, scale, scale});
      item->m_RoleBody = &body;
    }
  if (engine::Button* button = item->m_Btn.Get()) {
    // The press goes through a handle, tested each time, rather than a raw pointer to the slot.
    engine::Handle<ModelListItem> slot = item;
    button->onClick.Set(this->id(), [slot] {
      if (ModelListItem* target = slot.Get()) target->OnClickModel();
    });
  }
  m_ModelListItem.push_back(item);
}

void ModelListView::RefreshCurrentIcon() {
  for (auto& item : m_ModelListItem)
    if (item) Show(item->m_CurrentIcon, false);
}

void ModelListView::BtnSetFalse() {
  Show(m_ChangeBtn, false);
  Show(m_SaveBtn, false);
  Show(m_UseBtn, false);
}

// Puts the dress-up model's present look into the record at index, in memory only: the caller must
// store it with WriteModelList.
void ModelListView::CaptureInto(int index) {
  if (OnCaptureDressUp) {
    OnCaptureDressUp();
  } else {
    // The capture appends to these lists, so leftovers of an earlier look would shift every entry.
    RoleBoadyData::RoleBoadyImageList.clear();
    RoleBoadyData::RoleRoadyImageObjActiveName.clear();
    RoleBoadyData::RoleRoadyImageObjActiveBool.clear();
    RoleBoadyData::RoleBoadyList.clear();
    if (RoleBody* model = m_DressUpModel.Get())
      RoleBoadyData::GetRoleBoadyImageList(model->gameObject());
  }
  // Replaces m_ImgList with the stored list, dropping changes not yet written. The index is
  // checked afterwards, against the list just read.
  ReadModelList();
  if (index < 0 || index >= static_cast<int>(m_ImgList.m_SendTweetParamImgList.size())) return;
  SendTweetParamImg slot;
  slot.imagelist = RoleBoadyData::RoleBoadyImageList;
  slot.objnamelist = RoleBoadyData::RoleRoadyImageObjActiveName;
  slot.objboollist = RoleBoadyData::RoleRoadyImageObjActiveBool;
  m_ImgList.m_SendTweetParamImgList[static_cast<std::size_t>(index)] = std::move(slot);
}

// Searches by m_Id rather than by position and passes over handles that no longer resolve; null
// when no slot has the id.
static ModelListItem* FindItem(const std::vector<engine::Handle<ModelListItem>>& items, int id) {
  for (const auto& item : items)
    if (item && item->m_Id == id) return item.Get();
  return nullptr;
}

void ModelListView::OnClickSaveBtn() {
  // Has to come before the change to m_UseList, because it reads the stored list again and would
  // discard the new entry.
  CaptureInto(m_CurrentIndex);
  // A slot is listed once, however often it is saved.
  if (!IsSaved(m_ImgList, m_CurrentIndex)) m_ImgList.m_UseList.push_back(m_CurrentIndex);
  WriteModelList();
  // Refreshed after the listing, since a slot shows its model only once it is in m_UseList.
  if (ModelListItem* item = FindItem(m_ModelListItem, m_CurrentIndex)) item->Refresh();
  BtnSetFalse();
}

void ModelListView::OnClickChangeBtn() {
  ModelListTipsView* tips = m_ModelListTipsView.Get();
  if (tips == nullptr) return;
  engine::Handle<ModelListView> self = this;
  tips->OnOpen([tips] { tips->OnClose(); },
               [self, tips] {
                 // The view and the picked slot are looked up when the player confirms, not when
                 // the panel opens. m_UseList needs no change, because OnClickModel offers this
                 // button for slots already listed.
                 ModelListView* view = self.Get();
                 if (view == nullptr) return;
                 view->CaptureInto(view->m_CurrentIndex);
                 if (ModelListItem* item = FindItem(view->m_ModelListItem, view->m_CurrentIndex))
                   item->Refresh();
                 view->WriteModelList();
                 tips->OnClose();
               },
               "10229", "10037", 0);
}

void ModelListView::OnClickUseBtn() {
  const auto& slots = m_ImgList.m_SendTweetParamImgList;
  if (m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(slots.size())) {
    const SendTweetParamImg& slot = slots[static_cast<std::size_t>(m_CurrentIndex)];
    // The record is passed by value, so dressing the model leaves the saved look untouched.
    RoleBoadyData::SetRoleBoadyImageList(slot.imagelist, slot.objnamelist, slot.objboollist);
    if (OnUseOnDressUp) {
      OnUseOnDressUp();
    } else if (RoleBody* model = m_DressUpModel.Get()) {
      // SetRoleBoadyImage appends to this list and acts when it reaches an exact size, so it must
      // start empty.
      RoleBoadyData::RoleBoadyList.clear();
      RoleBoadyData::SetRoleBoadyImage(model->gameObject());
    }
  }
  gameObject().SetActive(false);
}

// The panel closes whether or not a look was handed over.
void ModelListView::OnClickOrnSave() {
  const auto& slots = m_ImgList.m_SendTweetParamImgList;
  if (OnHandToComposer && m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(slots.size()))
    OnHandToComposer(slots[static_cast<std::size_t>(m_CurrentIndex)]);
  gameObject().SetActive(false);
}

void ModelListView::OnClickClose() { gameObject().SetActive(false); }

// ---- One slot ----

void ModelListItem::Refresh() {
  // Chooses one of three states: the slot to buy, a saved look, or an empty slot. A saved look is
  // drawn by loading it into the shared snapshot, so whatever snapshot was there before is
  // overwritten.
  ModelListView* view = m_ModelListView.Get();
  if (view == nullptr) return;
  Show(m_AddIcon, false);
  Show(m_CurrentIcon, false);
  // An earlier opening in composer mode may have hidden this slot.
  gameObject().SetActive(true);
  const SendTweetParamImgList& list = view->m_ImgList;
  // The last unlocked id is the one for sale: with m_LockCount at 3 that is id 2. This is tested
  // first, so it wins over a saved state.
  if (list.m_LockCount == m_Id + 1) {
    Show(m_AddIcon, true);
    Show(m_RoleBody, false);
  } else if (IsSaved(list, m_Id) && m_Id < static_cast<int>(list.m_SendTweetParamImgList.size())) {
    Show(m_RoleBody, true);
    const SendTweetParamImg& slot = list.m_SendTweetParamImgList[static_cast<std::size_t>(m_Id)];
    RoleBoadyData::RoleBoadyList.clear();
    RoleBoadyData::SetRoleBoadyImageList(slot.imagelist, slot.objnamelist, slot.objboollist);
    if (RoleBody* model = m_RoleBody.Get()) RoleBoadyData::SetRoleBoadyImage(model->gameObject());
  } else {
    Show(m_RoleBody, false);
    if (view->IsComposerMode()) gameObject().SetActive(false);
  }
  // The slot to buy took the first branch and is still visible; in composer mode it is hidden
  // here, unless its id is 0.
  if (view->IsComposerMode() && m_Id != 0 && !IsSaved(list, m_Id)) gameObject().SetActive(false);
}

void ModelListItem::OnClickModel() {
  ModelListView* view = m_ModelListView.Get();
  if (view == nullptr) return;
  view->RefreshCurrentIcon();
  Show(m_CurrentIcon, true);
  // Set for the slot to buy as well, because BuySlot refreshes by this index.
  view->m_CurrentIndex = m_Id;
  Show(view->m_OrnSave, false);
  if (view->IsComposerMode()) {
    // Refresh keeps the model active only for a saved look, so an active model means there is
    // something to hand over.
    if (m_RoleBody && m_RoleBody->gameObject().activeSelf()) Show(view->m_OrnSave, true);
    return;
  }
  // The slot for sale cannot stay selected: its mark is taken off again and the confirm panel
  // opens with the price.
  if (view->m_ImgList.m_LockCount == m_Id + 1) {
    Show(m_CurrentIcon, false);
    ModelListTipsView* tips = m_ModelListTipsView.Get();
    if (tips == nullptr) return;
    engine::Handle<ModelListItem> self = this;
    tips->OnOpen([tips] { tips->OnClose(); },
                 [self] {
                   if (ModelListItem* item = self.Get()) item->BuySlot();
                 },
                 "10227", "10226", ModelListView::kSlotPrice);
    return;
  }
  // A saved slot offers change and use, an unsaved one only save.
  const bool saved = IsSaved(view->m_ImgList, m_Id);
  Show(view->m_ChangeBtn, saved);
  Show(view->m_UseBtn, saved);
  Show(view->m_SaveBtn, !saved);
}

void ModelListItem::BuySlot() {
  ModelListView* view = m_ModelListView.Get();
  if (view == nullptr) return;
  PlayPurchaseSound();
  // A balance of exactly 50 is enough and leaves 0; with 49 both panels close and the store is
  // asked for instead.
  if (Storage::Diamond() < ModelListView::kSlotPrice) {
    view->gameObject().SetActive(false);
    if (ModelListTipsView* tips = m_ModelListTipsView.Get()) tips->OnClose();
    if (view->OnOpenStore) view->OnOpenStore(ModelListView::kDiamondProduct);
    return;
  }
  Storage::SetDiamond(Storage::Diamond() - ModelListView::kSlotPrice);
  // With m_LockCount at 3 and id 2 pressed, the count becomes 4 and id 3 is created.
  ++view->m_ImgList.m_LockCount;
  view->CreateItem(m_Id + 1);
  view->RefreshCurrentIcon();
  // Gives the new slot its record, so that a later capture finds its index in range.
  view->m_ImgList.m_SendTweetParamImgList.emplace_back();
  // Both slots change state: in the example id 2 becomes an ordinary empty slot and id 3 takes
  // over the add icon.
  for (int id : {view->m_CurrentIndex, view->m_CurrentIndex + 1})
    if (ModelListItem* item = FindItem(view->m_ModelListItem, id)) item->Refresh();
  // The next capture reads the stored list, so the purchase must be written before then.
  view->WriteModelList();
  if (ModelListTipsView* tips = m_ModelListTipsView.Get()) tips->OnClose();
  view->BtnSetFalse();
}

// ---- The confirm panel ----

void ModelListTipsView::OnOpen(std::function<void()> cancel, std::function<void()> confirm,
                               const std::string& text, const std::string& caption, int price) {
  // The price is an amount shown as it stands, whereas the description and caption are text ids.
  if (engine::Text* need = m_NeedText.Get()) {
    need->gameObject().SetActive(price != 0);
    if (price != 0) need->SetText(std::to_string(price));
  }
  gameObject().SetActive(true);
  if (engine::Text* describe = m_Describe.Get()) describe->SetTextId(text);
  if (engine::Button* button = m_CancelBtn.Get()) {
    button->onClick.Set(id(), std::move(cancel));
  }
  if (engine::Button* button = m_BuyBtn.Get()) {
    button->onClick.Set(id(), std::move(confirm));
    // A button without children keeps working, just without a caption being set.
    if (button->gameObject().childCount() > 0) {
      if (auto* label = button->gameObject().GetChild(0).GetComponent<engine::Text>())
        label->SetTextId(caption);
    }
  }
}

void ModelListTipsView::OnClose() { gameObject().SetActive(false); }

}  // namespace hemline::game
