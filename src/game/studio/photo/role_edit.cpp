#include "game/studio/photo/role_edit.h"

namespace hemline::game {

void RoleEdit::Close() { ViewBase::Close(); }
void RoleEdit::ReView(ViewDataPtr data) { ViewBase::ReView(std::move(data)); }
void RoleEdit::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void RoleEdit::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void RoleEdit::RegisterButtons() {}
void RoleEdit::RegisterToggle() {}

}  // namespace hemline::game
