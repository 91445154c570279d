#pragma once
// A model's look: the dress worn per clothing category and the mask switch per category. The
// default look lives in RoleBodyConfig as two lists; every look handed out is a copy with its own
// dictionaries, so changing a shown look never changes the default.

#include <optional>
#include <string>
#include <vector>

#include "game/data/basic_types.h"
#include "game/data/enums.h"

namespace hemline::game {

struct RoleBodyDressUpData {
  GoodsType type = GoodsType::BackGround;
  int dressid = 0;
};
BOOST_DESCRIBE_STRUCT(RoleBodyDressUpData, (), (type, dressid))

struct RoleBodyMaskData {
  GoodsType type = GoodsType::BackGround;
  bool ismask = false;
};
BOOST_DESCRIBE_STRUCT(RoleBodyMaskData, (), (type, ismask))

using BodyIdMap = OrderedMap<GoodsType, int>;
using MaskSwitchMap = OrderedMap<GoodsType, bool>;

class RoleBodyData {
 public:
  int RoleID = 0;
  std::string RoleName;
  std::vector<RoleBodyDressUpData> defaultdressList;  // the table's default look only
  std::vector<RoleBodyMaskData> defaultmaskList;      // the table's default look only
  float scale = 1;
  PrimpType primpType = PrimpType::DressUp;

  RoleBodyData() = default;
  // A copy with its own dictionaries, built from the source's (and from its lists when the source
  // never built them); the lists themselves are not copied.
  RoleBodyData(const RoleBodyData& roledata);
  RoleBodyData& operator=(const RoleBodyData& roledata);
  RoleBodyData(RoleBodyData&&) = default;
  RoleBodyData& operator=(RoleBodyData&&) = default;

  // The dress id per category, built from defaultdressList at first read; change it in place.
  // A category missing here is not worn (dress id 0).
  BodyIdMap& dicBodyID();
  const BodyIdMap& dicBodyID() const;
  // The mask switch per category, built from defaultmaskList at first read. Missing means off.
  MaskSwitchMap& dicMaskSwitch();
  const MaskSwitchMap& dicMaskSwitch() const;
  // Copies every given entry over the own dictionary (created empty when never built).
  void SetDicBodyID(const BodyIdMap& ids);
  void SetDicMaskSwitch(const MaskSwitchMap& masks);

 private:
  // Built on first read, also through a const look, since building changes nothing visible.
  mutable std::optional<BodyIdMap> _dicbodyid;
  mutable std::optional<MaskSwitchMap> _dicmaskswitch;
};
BOOST_DESCRIBE_STRUCT(RoleBodyData, (),
                      (RoleID, RoleName, defaultdressList, defaultmaskList, scale, primpType))

}  // namespace hemline::game
