#pragma once
// The text forms of saved looks and id lists. A text that does not decode reads as no record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/role_body_data.h"
#include "game/data/saved_records.h"

namespace hemline::game {

class PrefsHelper {
 public:
  // "ids _ masks _", each part the JSON of a keys-and-values pair of arrays.
  static std::string GetRoleBodyDataJson(const RoleBodyData& data);
  // The default look with the text's entries merged over it; none for an empty text. A part that
  // does not decode is logged and left out.
  static std::optional<RoleBodyData> GetRoleBodyDataByJson(std::string_view json);
  // "ID ^ name ^ look ^".
  static std::string GetRoleEditDataJson(const RoleEditData& data);
  // None for an empty text or one whose first piece is not a number.
  static std::optional<RoleEditData> GetRoleEditDataByJson(std::string_view json);
  // Writes "1,2,3," under the whole key `key`.
  static void SetIntList(std::string_view key, const std::vector<int>& list);
  // The numbers of the list under `key`; pieces that are not numbers are skipped.
  static std::vector<int> GetIntList(std::string_view key);

  // The dictionary codecs that looks and photos share.
  static std::string BodyIdsJson(const BodyIdMap& ids);
  static std::string MaskSwitchesJson(const MaskSwitchMap& masks);
  static std::optional<BodyIdMap> BodyIdsFromJson(std::string_view json);
  static std::optional<MaskSwitchMap> MaskSwitchesFromJson(std::string_view json);
};

// Splits at every `separator`, keeping empty pieces.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// A decimal int with optional surrounding white space and sign; none for anything else.
std::optional<long long> ParseWhole(std::string_view text);

}  // namespace hemline::game
