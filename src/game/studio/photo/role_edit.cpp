/*
 * Fills a list cell from storage: the opening record brings the ID and the callbacks, and the
 * saved role with that ID supplies the look and name that are drawn. Selection and deletion then
 * run on that same record, which the cell shares with whoever opened it. Until an Open has
 * succeeded there is no record, so the handlers check for one before calling back.
 */
#include "game/studio/photo/role_edit.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/app/audio/audio_view.h"
#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/storage.h"
#include "game/studio/photo/photo_prompts.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {

void RoleEdit::Close() { ViewBase::Close(); }

void RoleEdit::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }

void RoleEdit::Init(ViewDataPtr data) {
  // A body that is already bound is kept; the tree is built under the holder only when there is
  // none.
  if (!roleBody) {
    if (engine::GameObject* holder = gameObject().Find("window/model"))
      roleBody = BuildRoleBodyTree(*holder);
  }
  ViewBase::Init(std::move(data));
  if (!tgItem) return;
  // Cells under one parent join that parent's toggle group, so the group can treat them as one
  // selection.
  if (engine::GameObject* parent = gameObject().parent())
    if (auto* group = parent->GetComponent<engine::ToggleGroup>()) tgItem->SetGroup(group);
}

void RoleEdit::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  auto record = std::dynamic_pointer_cast<RoleEditData>(data);
  if (!record) return;
  std::optional<RoleEditData> saved = Storage::GetRoleEditData(record->ID);
  if (!saved) {
    engine::log::Error("没有ID = {} 的编辑人物数据", record->ID);
    return;
  }
  // Taken over only once the saved role is found; a failed lookup leaves the cell with its
  // previous record. The next lines write into the caller's own object.
  _data = std::move(record);
  _data->RoleData = std::move(saved->RoleData);
  _data->RoleName = saved->RoleName;
  _data->RoleData.scale = kModelScale;
  Draw();
  // Only the selection box is set here; the toggle and the delete button keep their state until
  // OnToggle runs.
  if (seleBox) seleBox->SetActive(_data->ID == Storage::CurSelectRoleEditID());
}

void RoleEdit::Draw() {
  if (txtName) txtName->SetText(_data->RoleName);
  if (txtName_sele) txtName_sele->SetText(_data->RoleName);
  if (!roleBody) return;
  // The cell draws its own copy, so its smaller scale never reaches the saved look.
  roleBody->ReView(std::make_shared<RoleBodyData>(_data->RoleData));
  roleBody->HidePart(GoodsType::Light);
  roleBody->HidePart(GoodsType::Sticker);
}

void RoleEdit::RegisterButtons() {
  if (btnEdit)
    ButtonExtension::AddListener(*btnEdit, [this] {
      if (_data && _data->EditCallBack) _data->EditCallBack(*this);
    });
  if (btnDelete) ButtonExtension::AddListener(*btnDelete, [this] { OnClickedDelete(); });
}

void RoleEdit::RegisterToggle() {
  if (tgItem) tgItem->onValueChanged.Add(id(), [this](bool on) { OnToggle(on); });
}

void RoleEdit::OnToggle(bool on) {
  if (on) {
    if (_data && _data->SwitchCallBack) _data->SwitchCallBack(*this);
    if (Global::A) Global::A->PlaySound(Audio::Switch);
  }
  // The selected cell hides its delete button, and losing the selection brings it back.
  SetDeleteVisible(!on);
  if (seleBox) seleBox->SetActive(on);
}

void RoleEdit::SetToggle(bool on) {
  if (tgItem) tgItem->SetIsOn(on);
}

void RoleEdit::SetDeleteVisible(bool visible) {
  if (btnDelete) btnDelete->gameObject().SetActive(visible);
}

void RoleEdit::OnClickedDelete() {
  // The answer comes later, when the cell may be gone, so the callback holds a handle and tests it
  // instead of capturing this.
  engine::Handle<RoleEdit> self = *this;
  AskToConfirm(photo_text::kDeleteRole, popBtnColorType::blue, popBtnColorType::red, [self] {
    if (!self || !self->_data) return;
    engine::log::Info("点击了yes按钮啊");
    if (Global::A) Global::A->PlaySound(Audio::del);
    const bool removed = Storage::RemoveRoleEditDataByID(self->_data->ID);
    if (self->_data->DeleteCallBack) self->_data->DeleteCallBack(removed, *self);
  });
}

}  // namespace hemline::game
