/*
 * Fills a look's two dictionaries from its default lists at first read and gives copies their own.
 * The mutable getters and the copy both go through the const getters, where that filling happens.
 */
#include "game/data/role_body_data.h"

#include <utility>

namespace hemline::game {

RoleBodyData::RoleBodyData(const RoleBodyData& roledata) { *this = roledata; }

RoleBodyData& RoleBodyData::operator=(const RoleBodyData& roledata) {
  if (this == &roledata) return *this;
  // Both are taken before a member changes; reading them makes the source build its own if it had
  // none.
  BodyIdMap ids = roledata.dicBodyID();
  MaskSwitchMap masks = roledata.dicMaskSwitch();
  RoleID = roledata.RoleID;
  RoleName = roledata.RoleName;
  defaultdressList.clear();
  defaultmaskList.clear();
  _dicbodyid.emplace(std::move(ids));
  _dicmaskswitch.emplace(std::move(masks));
  scale = roledata.scale;
  primpType = roledata.primpType;
  return *this;
}

BodyIdMap& RoleBodyData::dicBodyID() {
  // The cast drops only the const added here; the object itself is not const.
  return const_cast<BodyIdMap&>(std::as_const(*this).dicBodyID());
}

MaskSwitchMap& RoleBodyData::dicMaskSwitch() {
  return const_cast<MaskSwitchMap&>(std::as_const(*this).dicMaskSwitch());
}

const BodyIdMap& RoleBodyData::dicBodyID() const {
  if (!_dicbodyid) {
    _dicbodyid.emplace();
    for (const auto& row : defaultdressList) (*_dicbodyid)[row.type] = row.dressid;
  }
  return *_dicbodyid;
}

const MaskSwitchMap& RoleBodyData::dicMaskSwitch() const {
  if (!_dicmaskswitch) {
    _dicmaskswitch.emplace();
    for (const auto& row : defaultmaskList) (*_dicmaskswitch)[row.type] = row.ismask;
  }
  return *_dicmaskswitch;
}

// Once this has created the dictionary, the getters no longer consult defaultdressList.
void RoleBodyData::SetDicBodyID(const BodyIdMap& ids) {
  if (!_dicbodyid) _dicbodyid.emplace();
  _dicbodyid->MergeFrom(ids);
}

void RoleBodyData::SetDicMaskSwitch(const MaskSwitchMap& masks) {
  if (!_dicmaskswitch) _dicmaskswitch.emplace();
  _dicmaskswitch->MergeFrom(masks);
}

}  // namespace hemline::game
