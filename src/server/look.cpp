/*
 * Rebuilds a look record member by member instead of copying it, so unknown members drop out and
 * wrong ones are refused. Find treats a missing member and a null one alike, and the typed readers
 * on top of it return a start value for both. NormalizeLook calls them in a fixed order, with
 * ExtraModel and Sticker building the nested records. Since ordered_json keeps insertion order,
 * the order of the assignments is the order of the output.
 */
#include "server/look.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "server/fields.h"
#include "server/request_error.h"

namespace hemline::server {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Always throws, and [[noreturn]] says so: callers go on to use the value without an else branch.
[[noreturn]] void Refuse(const std::string& where, const char* what) {
  throw RequestError(kBadRequest, fmt::format("look field {} {}", where, what));
}

// The pointer leads into `object` and is valid only as long as that is.
const json* Find(const json& object, const char* name) {
  auto found = object.find(name);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

// Returns a reference, either into `object` or to `empty`, so `empty` must outlive the result.
// That is why callers pass a static array. `max` itself is allowed: with 256, the 257th entry is
// refused.
const json& ListOf(const json& object, const char* name, std::size_t max, const json& empty) {
  const json* list = Find(object, name);
  if (!list) return empty;
  if (!list->is_array()) Refuse(name, "must be a list");
  if (list->size() > max) Refuse(name, "has too many entries");
  return *list;
}

ordered_json Strings(const json& object, const char* name) {
  static const json kEmpty = json::array();
  ordered_json out = ordered_json::array();
  for (const auto& item : ListOf(object, name, kMaxLayers, kEmpty)) {
    // Null is accepted for the whole list but not for an entry in it, since dropping one would
    // shift the entries after it.
    if (!item.is_string()) Refuse(name, "must hold strings");
    if (CountChars(item.get<std::string>()) > kMaxSpriteNameChars)
      Refuse(name, "holds a long name");
    out.push_back(item.get<std::string>());
  }
  return out;
}

ordered_json Bools(const json& object, const char* name) {
  static const json kEmpty = json::array();
  ordered_json out = ordered_json::array();
  for (const auto& item : ListOf(object, name, kMaxLayers, kEmpty)) {
    if (!item.is_boolean()) Refuse(name, "must hold true or false");
    out.push_back(item.get<bool>());
  }
  return out;
}

// A text member that the game may also leave null.
ordered_json OptionalText(const json& object, const char* name, std::size_t max_chars) {
  const json* value = Find(object, name);
  // Null stays null here and does not become "", so the two remain distinct in the output.
  if (!value) return nullptr;
  if (!value->is_string()) Refuse(name, "must be a string");
  if (CountChars(value->get<std::string>()) > max_chars) Refuse(name, "is too long");
  return value->get<std::string>();
}

double Number(const json& object, const char* name) {
  const json* value = Find(object, name);
  if (!value) return 0.0;
  // JSON has no way to write infinity or NaN, and nlohmann would dump either as null, so only
  // finite numbers go through.
  if (!value->is_number() || !std::isfinite(value->get<double>())) Refuse(name, "must be a number");
  return value->get<double>();
}

int Integer(const json& object, const char* name) {
  const json* value = Find(object, name);
  if (!value) return 0;
  // Goes by how the number was written: 2 passes, while 2.0 is a floating-point value and is
  // refused.
  if (!value->is_number_integer()) Refuse(name, "must be an integer");
  auto number = value->get<long long>();
  // Checked as long long, so 2147483648 is refused and not wrapped to a negative index.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    Refuse(name, "is out of range");
  return static_cast<int>(number);
}

bool Flag(const json& object, const char* name) {
  const json* value = Find(object, name);
  if (!value) return false;
  // No conversion from other types: 1 and "true" are both refused.
  if (!value->is_boolean()) Refuse(name, "must be true or false");
  return value->get<bool>();
}

// Appends five members at the point where it is called. ExtraModel calls it first and Sticker
// calls it after m_IconName, so moving a call changes the member order of that record.
void AddPlacement(const json& entry, ordered_json& out) {
  out["m_pos"] = OptionalText(entry, "m_pos", kMaxVectorChars);
  out["m_rot"] = OptionalText(entry, "m_rot", kMaxVectorChars);
  out["m_scale"] = OptionalText(entry, "m_scale", kMaxVectorChars);
  out["index"] = Integer(entry, "index");
  out["isIndex"] = Flag(entry, "isIndex");
}

ordered_json ExtraModel(const json& entry) {
  if (!entry.is_object()) Refuse("ornmodellist", "must hold records");
  ordered_json out = ordered_json::object();
  AddPlacement(entry, out);
  out["imagelist"] = Strings(entry, "imagelist");
  out["objnamelist"] = Strings(entry, "objnamelist");
  out["objboollist"] = Bools(entry, "objboollist");
  return out;
}

ordered_json Sticker(const json& entry) {
  if (!entry.is_object()) Refuse("ornlist", "must hold records");
  ordered_json out = ordered_json::object();
  out["m_IconName"] = OptionalText(entry, "m_IconName", kMaxSpriteNameChars);
  AddPlacement(entry, out);
  return out;
}

}  // namespace

ordered_json NormalizeLook(const json& img) {
  static const json kEmpty = json::array();
  // Null means a post without a picture and gives the empty record. Other values that are not
  // objects are refused.
  if (img.is_null()) return EmptyLook();
  if (!img.is_object()) Refuse("img", "must be a record");
  ordered_json out = ordered_json::object();
  out["imagelist"] = Strings(img, "imagelist");
  out["objnamelist"] = Strings(img, "objnamelist");
  out["objboollist"] = Bools(img, "objboollist");
  // Created before the loop so that a record without extra models still has an empty list here;
  // "ornlist" below works the same way.
  out["ornmodellist"] = ordered_json::array();
  for (const auto& entry : ListOf(img, "ornmodellist", kMaxExtraModels, kEmpty))
    out["ornmodellist"].push_back(ExtraModel(entry));
  out["imageBg"] = OptionalText(img, "imageBg", kMaxSpriteNameChars);
  out["imageScreenW"] = Number(img, "imageScreenW");
  out["imageScreenY"] = Number(img, "imageScreenY");
  out["imagePosY"] = Number(img, "imagePosY");
  out["ornlist"] = ordered_json::array();
  for (const auto& entry : ListOf(img, "ornlist", kMaxStickers, kEmpty))
    out["ornlist"].push_back(Sticker(entry));
  return out;
}

// Passes an empty object, not null: null would send NormalizeLook back here without end. Every
// reader then gives its start value: empty lists, a null imageBg and zeros.
ordered_json EmptyLook() { return NormalizeLook(json::object()); }

}  // namespace hemline::server
