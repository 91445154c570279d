#pragma once
// A list cell for one saved role: a small model in the look, the role's name, a selection toggle,
// an edit button and a delete button that asks first. The owner hears through the callbacks of
// the cell's RoleEditData.

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/view/view_base.h"
#include "game/data/saved_records.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class RoleEdit : public ViewBase {
 public:
  using ViewBase::Open;

  static constexpr float kModelScale = 0.2f;

  engine::Handle<RoleBody> roleBody;
  engine::Handle<engine::Toggle> tgItem;
  engine::Handle<engine::Text> txtName, txtName_sele;
  engine::Handle<engine::Button> btnEdit, btnDelete;
  engine::Handle<engine::GameObject> seleBox;

  void Close() override;
  void ReView(ViewDataPtr data) override;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void RegisterToggle() override;

  void SetToggle(bool on);
  void SetDeleteVisible(bool visible);
  const std::shared_ptr<RoleEditData>& Data() const { return _data; }

 private:
  void Draw();
  void OnToggle(bool on);
  void OnClickedDelete();
  std::shared_ptr<RoleEditData> _data;

 public:
  BOOST_DESCRIBE_CLASS(RoleEdit, (ViewBase),
                       (roleBody, tgItem, txtName, txtName_sele, btnEdit, btnDelete, seleBox), (),
                       ())
};

// A scene component holding one title text; no behaviour.
class HeadBelt : public engine::Component {
 public:
  engine::Handle<engine::Text> Title;
  BOOST_DESCRIBE_CLASS(HeadBelt, (engine::Component), (Title), (), ())
};

}  // namespace hemline::game
