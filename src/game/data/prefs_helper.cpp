/*
 * Turns looks, role records, photos, online rewards and integer lists into text, and reads looks,
 * role records and integer lists back. The formats nest: dictionaries become JSON through
 * Serialization, a look joins two of them with one separator, and a role record joins id, name and
 * look with another. Reading therefore works from the outside in, each level splitting on its own
 * separator and handing the pieces down.
 */
#include "game/data/prefs_helper.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/serial/record_json.h"
#include "game/app/utils.h"
#include "game/data/game_data_tool.h"
#include "game/data/serialization.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

constexpr char kLookSeparator = '_';
constexpr char kRecordSeparator = '^';
constexpr char kListSeparator = ',';

template <class K, class V>
std::string DictionaryJson(const OrderedMap<K, V>& map) {
  // Enums are written as numbers, and DictionaryFromJson must use the same form. Renumbering
  // GoodsType would change the meaning of saved looks.
  return serial::ToJson(Serialization<K, V>(map), serial::EnumForm::Number);
}

template <class K, class V>
std::optional<OrderedMap<K, V>> DictionaryFromJson(std::string_view json) {
  Serialization<K, V> wrapped;
  std::string error;
  if (!serial::FromJson(json, wrapped, serial::EnumForm::Number, &error)) {
    Utils::Error("a saved dictionary does not decode: " + error);
    return std::nullopt;
  }
  return wrapped.ToDictionary();
}

}  // namespace

// Gives one piece more than there are separators, empty ones included: "3,5," gives "3", "5" and
// "". There is thus at least one piece, and callers read pieces[0] unchecked. The pieces are views
// into the text and must not outlive it.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<long long> ParseWhole(std::string_view text) {
  // The cast matters because isspace is undefined for negative char values.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: " 12 " gives 12, while "12a" or a value too large for
  // long long gives none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string PrefsHelper::BodyIdsJson(const BodyIdMap& ids) { return DictionaryJson(ids); }

std::string PrefsHelper::MaskSwitchesJson(const MaskSwitchMap& masks) {
  return DictionaryJson(masks);
}

std::optional<BodyIdMap> PrefsHelper::BodyIdsFromJson(std::string_view json) {
  return DictionaryFromJson<GoodsType, int>(json);
}

std::optional<MaskSwitchMap> PrefsHelper::MaskSwitchesFromJson(std::string_view json) {
  return DictionaryFromJson<GoodsType, bool>(json);
}

std::string PrefsHelper::GetRoleBodyDataJson(const RoleBodyData& data) {
  return BodyIdsJson(data.dicBodyID()) + kLookSeparator + MaskSwitchesJson(data.dicMaskSwitch()) +
         kLookSeparator;
}

std::optional<RoleBodyData> PrefsHelper::GetRoleBodyDataByJson(std::string_view json) {
  if (json.empty()) return std::nullopt;
  // The text holds only body ids and mask switches, so scale, primpType and any absent or empty
  // part keep their default values. A part that is present but does not decode rejects the whole
  // look.
  RoleBodyData look = GameDataTool::GetDefaultRoleBodyData();
  auto pieces = SplitText(json, kLookSeparator);
  if (!pieces[0].empty()) {
    auto ids = BodyIdsFromJson(pieces[0]);
    if (!ids) return std::nullopt;
    look.SetDicBodyID(*ids);
  }
  if (pieces.size() > 1 && !pieces[1].empty()) {
    auto masks = MaskSwitchesFromJson(pieces[1]);
    if (!masks) return std::nullopt;
    look.SetDicMaskSwitch(*masks);
  }
  return look;
}

std::string PrefsHelper::GetRoleEditDataJson(const RoleEditData& data) {
  return std::to_string(data.ID) + kRecordSeparator + data.RoleName + kRecordSeparator +
         GetRoleBodyDataJson(data.RoleData) + kRecordSeparator;
}

std::optional<RoleEditData> PrefsHelper::GetRoleEditDataByJson(std::string_view json) {
  if (json.empty()) return std::nullopt;
  RoleEditData record;
  auto pieces = SplitText(json, kRecordSeparator);
  if (!pieces[0].empty()) {
    auto id = ParseWhole(pieces[0]);
    // Checked before narrowing: an id such as 3000000000 parses as long long but rejects the
    // record.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max())
      return std::nullopt;
    record.ID = static_cast<int>(*id);
  }
  if (pieces.size() > 1 && !pieces[1].empty()) record.RoleName = std::string(pieces[1]);
  // Absent pieces keep the values of a new record, so "7^" sets only the ID. The empty piece after
  // the closing separator is ignored.
  if (pieces.size() > 2 && !pieces[2].empty()) {
    auto look = GetRoleBodyDataByJson(pieces[2]);
    if (!look) return std::nullopt;
    record.RoleData = std::move(*look);
  }
  return record;
}

void PrefsHelper::SetIntList(std::string_view key, const std::vector<int>& list) {
  std::string text;
  // The separator follows the last value too: {3, 5} becomes "3,5,", and an empty list an empty
  // string.
  for (int value : list) text += std::to_string(value) + kListSeparator;
  Storage::Prefs().SetString(key, text);
}

std::vector<int> PrefsHelper::GetIntList(std::string_view key) {
  std::vector<int> list;
  std::string text = Storage::Prefs().GetString(key);
  if (text.empty()) return list;
  for (auto piece : SplitText(text, kListSeparator)) {
    if (piece.empty()) continue;
    auto value = ParseWhole(piece);
    // A bad piece is dropped without failing the list, so "3,x,5" gives {3, 5} and later values
    // move up.
    if (value && *value >= std::numeric_limits<int>::min() &&
        *value <= std::numeric_limits<int>::max())
      list.push_back(static_cast<int>(*value));
  }
  return list;
}

std::string PhotoItemData::ToJson() const {
  const std::string stickers =
      serial::ToJson(Serialization<GoodsData>(listDeco), serial::EnumForm::Number);
  // The order is body ids, stickers, mask switches, path. Unlike a role record, the text has no
  // closing separator.
  return PrefsHelper::BodyIdsJson(dicBodyID) + kRecordSeparator + stickers + kRecordSeparator +
         PrefsHelper::MaskSwitchesJson(dicMaskSwitch) + kRecordSeparator + localPath;
}

std::string OnlineRewardItemData::ToJson() const {
  // Spelled out as a word, since std::to_string would turn the flag into 1 or 0.
  return std::to_string(ActID) + "_" + std::to_string(UnlockTime) + "_" +
         (IsUnlock ? "True" : "False");
}

}  // namespace hemline::game
