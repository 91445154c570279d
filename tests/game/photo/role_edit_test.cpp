// The saved-role cell from its template: drawing a saved look, selection and deleting.

#include "game/studio/photo/role_edit.h"

#include "engine/scene/transform.h"
#include "game/photo/photo_fixture.h"

namespace hemline::game::testing {
namespace {

class RoleEditTest : public PhotoTest {
 protected:
  // The look for `id` has to be saved before this call, because ReView looks it up in Storage; the
  // data passed in holds only the id and the callback.
  RoleEdit& Cell(int id) {
    RoleEdit& cell = Make<RoleEdit>("RoleEdit");
    auto data = std::make_shared<RoleEditData>();
    data->ID = id;
    data->DeleteCallBack = [this](bool removed, RoleEdit&) { removed_ = removed; };
    cell.ReView(data);
    return cell;
  }
  std::optional<bool> removed_;
};

TEST_F(RoleEditTest, DrawsTheSavedLookSmallUnderItsName) {
  Storage::SaveRoleEditData(RoleEditData(2, "Gala", GameDataTool::GetDefaultRoleBodyData()));
  RoleEdit& cell = Cell(2);
  ASSERT_TRUE(cell.Data());
  EXPECT_EQ(cell.txtName->text(), "Gala");
  EXPECT_EQ(cell.txtName_sele->text(), "Gala");
  // The small scale belongs to the cell's model. The stored look must still have scale 1
  // afterwards, or each drawing would alter what was saved.
  EXPECT_FLOAT_EQ(cell.roleBody->transform().localScale().x, RoleEdit::kModelScale);
  // The saved look itself keeps its scale.
  EXPECT_FLOAT_EQ(Storage::GetRoleEditData(2)->RoleData.scale, 1);
}

// Nothing is saved under 41, so ReView does not take the new data over: Data() stays null and the
// name stays empty.
TEST_F(RoleEditTest, AnIdWithNoSavedLookLeavesTheCellAsItWas) {
  RoleEdit& cell = Cell(41);
  EXPECT_FALSE(cell.Data());
  EXPECT_EQ(cell.txtName->text(), "");
}

TEST_F(RoleEditTest, SelectingHidesDeleteAndDeselectingShowsIt) {
  Storage::SaveRoleEditData(RoleEditData(0, "One", GameDataTool::GetDefaultRoleBodyData()));
  Storage::SaveRoleEditData(RoleEditData(1, "Two", GameDataTool::GetDefaultRoleBodyData()));
  RoleEdit& cell = Cell(1);
  bool switched = false;
  // Set on the cell's own data after it is drawn and before SetToggle(true), which calls it.
  cell.Data()->SwitchCallBack = [&](RoleEdit&) { switched = true; };
  cell.SetToggle(true);
  EXPECT_TRUE(switched);
  EXPECT_FALSE(cell.btnDelete->gameObject().activeSelf());
  EXPECT_TRUE(cell.seleBox->activeSelf());
  // Deselecting must restore both: the delete button returns and the selection box goes.
  cell.SetToggle(false);
  EXPECT_TRUE(cell.btnDelete->gameObject().activeSelf());
  EXPECT_FALSE(cell.seleBox->activeSelf());
}

}  // namespace
}  // namespace hemline::game::testing
