/*
 * Turns server records into JSON text and back. Reading takes three steps in a fixed order: the
 * text is parsed into a JSON tree, the tree is rewritten to suit the record's field types, and the
 * record reader then fills the record from it. The rewriting follows the C++ types at compile
 * time, through vectors and nested records down to the single fields. The template bodies stay in
 * this file, so the explicit instantiations at the end decide which records callers can use.
 */
#include "game/app/net/server_json.h"

#include <charconv>

#include "engine/serial/record_json.h"
#include "game/app/net/server_records.h"

namespace hemline::game {
namespace {

using serial::Json;

// A text read into a whole-number field: its value, or 0 when it is empty or holds no number.
template <class Int>
Int TextAsInteger(const std::string& text) {
  Int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12" gives 12, but "12.5" stops at the point and gives 0,
  // though 12 was already parsed. Empty text, a leading space or plus sign, and a value outside
  // the range of Int give 0 as well.
  if (error != std::errc() || stop != end) return 0;
  return value;
}

// Rewrites the parts of `json` that the record reader would refuse but the server may send, so
// that they read as the game expects; see server_json.h.
template <class T>
void Conform(Json& json) {
  // The branch is chosen by the field's type, not by the JSON found. A bool or double field
  // matches none of them, so its JSON reaches the record reader unchanged.
  if constexpr (std::is_same_v<T, std::string>) {
    // The number 42 becomes the text "42", which lets an id declared as a string arrive in either
    // form.
    if (json.is_number()) json = json.dump();
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // bool counts as an integral type but has to be kept out of this branch, because
    // std::from_chars cannot parse into a bool.
    if (json.is_string()) json = TextAsInteger<T>(json.get<std::string>());
  } else if constexpr (serial::IsVector<T>::value) {
    // A value of the wrong shape is left alone here; accepting or refusing it is up to the record
    // reader.
    if (!json.is_array()) return;
    // The loop runs over the JSON array and not over a C++ vector, so std::vector<bool> needs no
    // special case. A null item stays in the array; only null members of an object are removed.
    for (auto& item : json) Conform<typename T::value_type>(item);
  } else if constexpr (serial::DescribedRecord<T>) {
    if (!json.is_object()) return;
    // Visits the fields named in the record's BOOST_DESCRIBE list, not the members present in the
    // JSON. A field left out of that list is not converted, and extra JSON members are not
    // touched. A return inside the lambda ends the work on one field only; the next field still
    // gets its turn.
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) {
          auto it = json.find(member.name);
          if (it == json.end()) return;
          if (it->is_null()) {
            // Erasing makes `it` invalid, hence the return straight after. It does not upset the
            // walk, which goes over the record's fields and looks each one up afresh.
            json.erase(it);  // reads as the start value
            return;
          }
          using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
          // The recursion carries the conversions to any depth. For GetPlayerData,
          // {"tweets":[{"user_id":7,"level":"3"}]} passes through the vector and the post record
          // and ends with user_id "7" and level 3.
          Conform<Field>(*it);
        });
  }
}

}  // namespace

template <class T>
std::string WriteServerJson(const T& record) {
  return serial::ToJson(record);
}

template <class T>
bool ReadServerJson(std::string_view text, T& record, std::string* error) {
  try {
    Json json = Json::parse(text);
    // The record is not reset here: it keeps what the caller passed in, which is the start values
    // for a fresh record such as the one CallServer makes.
    if (json.is_null()) return true;
    // Must come before the read below, which takes the tree as it then stands.
    Conform<T>(json);
    serial::FromJsonValue(json, record, serial::EnumForm::Number, "");
    return true;
  } catch (const std::exception& failure) {
    // Malformed text and a refused member both end here as exceptions, so callers see only the
    // false result. CallServer then drops its reply record without calling `done`.
    if (error) *error = failure.what();
    return false;
  }
}

// Every server record, written and read.
template std::string WriteServerJson<NewModelList>(const NewModelList&);
// A new record needs its own pair of lines here, or calls for it compile but fail to link.
// CallServer uses the writer for a route's request and the reader for its reply.
template bool ReadServerJson<NewModelList>(std::string_view, NewModelList&, std::string*);
template std::string WriteServerJson<OrnList>(const OrnList&);
template bool ReadServerJson<OrnList>(std::string_view, OrnList&, std::string*);
template std::string WriteServerJson<SendTweetParamImg>(const SendTweetParamImg&);
template bool ReadServerJson<SendTweetParamImg>(std::string_view, SendTweetParamImg&, std::string*);
template std::string WriteServerJson<SendTweetParamImgList>(const SendTweetParamImgList&);
template bool ReadServerJson<SendTweetParamImgList>(std::string_view, SendTweetParamImgList&,
                                                    std::string*);
template std::string WriteServerJson<SaveImageRole>(const SaveImageRole&);
template bool ReadServerJson<SaveImageRole>(std::string_view, SaveImageRole&, std::string*);
template std::string WriteServerJson<LoginParam>(const LoginParam&);
template bool ReadServerJson<LoginParam>(std::string_view, LoginParam&, std::string*);
template std::string WriteServerJson<GetPlayerDataParam>(const GetPlayerDataParam&);
template bool ReadServerJson<GetPlayerDataParam>(std::string_view, GetPlayerDataParam&,
                                                 std::string*);
template std::string WriteServerJson<ChangePlayerBaseParam>(const ChangePlayerBaseParam&);
template bool ReadServerJson<ChangePlayerBaseParam>(std::string_view, ChangePlayerBaseParam&,
                                                    std::string*);
template std::string WriteServerJson<ConcernParam>(const ConcernParam&);
template bool ReadServerJson<ConcernParam>(std::string_view, ConcernParam&, std::string*);
// FansParam has the same fields as ConcernParam and InterestedParam, but each is a distinct type
// and needs its own pair.
template std::string WriteServerJson<FansParam>(const FansParam&);
template bool ReadServerJson<FansParam>(std::string_view, FansParam&, std::string*);
template std::string WriteServerJson<InterestedParam>(const InterestedParam&);
template bool ReadServerJson<InterestedParam>(std::string_view, InterestedParam&, std::string*);
template std::string WriteServerJson<FindPlayerParam>(const FindPlayerParam&);
template bool ReadServerJson<FindPlayerParam>(std::string_view, FindPlayerParam&, std::string*);
template std::string WriteServerJson<NewUserDataParam>(const NewUserDataParam&);
template bool ReadServerJson<NewUserDataParam>(std::string_view, NewUserDataParam&, std::string*);
// The nested SendTweetParam has no pair of its own, because it is handled as part of SendParam.
template std::string WriteServerJson<SendParam>(const SendParam&);
template bool ReadServerJson<SendParam>(std::string_view, SendParam&, std::string*);
template std::string WriteServerJson<PlayerLikeParam>(const PlayerLikeParam&);
template bool ReadServerJson<PlayerLikeParam>(std::string_view, PlayerLikeParam&, std::string*);
template std::string WriteServerJson<DeleDataParam>(const DeleDataParam&);
template bool ReadServerJson<DeleDataParam>(std::string_view, DeleDataParam&, std::string*);
template std::string WriteServerJson<ComplainParam>(const ComplainParam&);
template bool ReadServerJson<ComplainParam>(std::string_view, ComplainParam&, std::string*);
template std::string WriteServerJson<GetCommentParam>(const GetCommentParam&);
template bool ReadServerJson<GetCommentParam>(std::string_view, GetCommentParam&, std::string*);
template std::string WriteServerJson<SendConParam>(const SendConParam&);
template bool ReadServerJson<SendConParam>(std::string_view, SendConParam&, std::string*);
template std::string WriteServerJson<ResLogin>(const ResLogin&);
template bool ReadServerJson<ResLogin>(std::string_view, ResLogin&, std::string*);
template std::string WriteServerJson<ResChangePlayerBase>(const ResChangePlayerBase&);
template bool ReadServerJson<ResChangePlayerBase>(std::string_view, ResChangePlayerBase&,
                                                  std::string*);
template std::string WriteServerJson<ResConcern>(const ResConcern&);
template bool ReadServerJson<ResConcern>(std::string_view, ResConcern&, std::string*);
// Serves a single row read or written by itself; the people lists reach their rows through the
// recursion.
template std::string WriteServerJson<FansAndConUserData>(const FansAndConUserData&);
template bool ReadServerJson<FansAndConUserData>(std::string_view, FansAndConUserData&,
                                                 std::string*);
template std::string WriteServerJson<ResFansList>(const ResFansList&);
template bool ReadServerJson<ResFansList>(std::string_view, ResFansList&, std::string*);
template std::string WriteServerJson<ResInterested>(const ResInterested&);
template bool ReadServerJson<ResInterested>(std::string_view, ResInterested&, std::string*);
template std::string WriteServerJson<ResFindPlayer>(const ResFindPlayer&);
template bool ReadServerJson<ResFindPlayer>(std::string_view, ResFindPlayer&, std::string*);
template std::string WriteServerJson<PlayerSendData>(const PlayerSendData&);
template bool ReadServerJson<PlayerSendData>(std::string_view, PlayerSendData&, std::string*);
template std::string WriteServerJson<GetPlayerData>(const GetPlayerData&);
template bool ReadServerJson<GetPlayerData>(std::string_view, GetPlayerData&, std::string*);
template std::string WriteServerJson<GetNewUserData>(const GetNewUserData&);
template bool ReadServerJson<GetNewUserData>(std::string_view, GetNewUserData&, std::string*);
template std::string WriteServerJson<ResComment>(const ResComment&);
template bool ReadServerJson<ResComment>(std::string_view, ResComment&, std::string*);
template std::string WriteServerJson<ResConData>(const ResConData&);
template bool ReadServerJson<ResConData>(std::string_view, ResConData&, std::string*);
// Here a record sits directly inside another: in {"tweet":{"comments":[{"timestamp_since":"5"}]}}
// the record branch runs for ResCon and ResConData before the vector branch, and the text becomes
// 5.
template std::string WriteServerJson<ResCon>(const ResCon&);
template bool ReadServerJson<ResCon>(std::string_view, ResCon&, std::string*);
template std::string WriteServerJson<NoReply>(const NoReply&);
// With no fields to visit, the members of an object payload are ignored. CallServer lets a "null"
// payload through for this type alone, and the early return in ReadServerJson makes it a success.
template bool ReadServerJson<NoReply>(std::string_view, NoReply&, std::string*);

}  // namespace hemline::game
