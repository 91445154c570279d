/*
 * Answers one API call: HandleApi finds the path's handler in a table, parses the body, turns the
 * session token into a user and wraps the handler's record in an envelope. Handlers read and check
 * their fields, then call the store. A RequestError thrown anywhere along that path, by a field
 * reader or a handler, becomes a refusal in HandleApi, so handlers return only on success. The
 * acting player is always the token's user; a user_id in the body names whom the call is about,
 * except at login.
 */
#include "server/api.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <functional>
#include <map>

#include "server/fields.h"
#include "server/look.h"
#include "server/names.h"
#include "server/request_error.h"
#include "server/secrets.h"
#include "server/store.h"
#include "server/wire.h"

namespace hemline::server {
namespace {

using nlohmann::json;

constexpr char kNewPlayerId[] = "0";
constexpr char kAvatarPrefix[] = "head_";
constexpr std::size_t kMaxTokenChars = 128;
constexpr std::size_t kMaxIdChars = 32;
constexpr int kMinLevel = 0;

// Holds references to HandleApi's store and parsed body, so it must not outlive that call.
struct Call {
  Store& store;
  const json& body;
  std::string user;  // the logged-in player; empty for login
};

using Handler = std::function<Record(Call&)>;

std::string ReadUserId(const json& body, const char* name = "user_id") {
  return ReadText(body, name, kMaxIdChars);
}

std::int64_t ReadPostId(const json& body) {
  auto text = ReadText(body, "tweet_id", kMaxIdChars);
  std::int64_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a positive number: "42" gives 42, while "42x", "0", "-3" and a number
  // too large for 64 bits are all answered as a post that does not exist.
  if (error != std::errc() || end != text.data() + text.size() || id <= 0)
    throw RequestError(kNotFound, "no such post");
  return id;
}

std::string ReadName(const json& body) {
  auto name = ReadText(body, "name", kMaxNameChars);
  if (name.empty() || HasControlChars(name))
    throw RequestError(kBadRequest, "a name must be one line of 1 to 32 characters");
  return name;
}

std::string ReadAvatar(const json& body) {
  auto avatar = ReadText(body, "avatar", kMaxAvatarChars);
  if (avatar == kNoAvatar) return avatar;
  const std::string_view prefix = kAvatarPrefix;
  // The size test comes first, so "head_" with no number fails. "head_12" passes, and "head_1a"
  // stops the loop at the a.
  bool digits = avatar.size() > prefix.size() && avatar.compare(0, prefix.size(), prefix) == 0;
  for (std::size_t i = prefix.size(); digits && i < avatar.size(); ++i)
    digits = avatar[i] >= '0' && avatar[i] <= '9';
  if (!digits) throw RequestError(kBadRequest, "an avatar is \"head_\" and a number, or \"0\"");
  return avatar;
}

// Finds or makes the account; one transaction, so two logins of a new id make one account.
Account LoginAccount(Store& store, std::string id) {
  Account account;
  store.InTransaction([&] {
    if (id == kNewPlayerId) {
      // Draws ids until one is free. The account is created in the same transaction, so no other
      // login can take the id in between.
      do id = NewUserId();
      while (store.FindAccount(id));
      account = store.CreateAccount(id, PleasantName());
      spdlog::info("new player {}", id);
    } else if (auto known = store.FindAccount(id)) {
      account = *known;
    } else {
      // A well-formed id the store does not know is given an account under that same id rather
      // than refused.
      account = store.CreateAccount(id, PleasantName());
      spdlog::info("player {} arrives from elsewhere", id);
    }
  });
  return account;
}

Record Login(Call& call) {
  auto id = ReadUserId(call.body);
  // "0" is let through by name, since it is too short for the rule on ordinary ids.
  if (id != kNewPlayerId && !IsWellFormedUserId(id))
    throw RequestError(kBadRequest, "a user_id is \"0\" or 4 to 16 digits");
  auto account = LoginAccount(call.store, id);
  // The local id is still "0" for a new player, because LoginAccount changed its own copy; the
  // token must be issued for account.user_id.
  return LoginRecord(account, call.store.IssueToken(account.user_id));
}

Record Info(Call& call) {
  // The first id is the player who asks, the second the one whose profile is wanted.
  return ProfileRecord(call.store.GetProfile(call.user, ReadUserId(call.body)), NowSeconds());
}

Record InfoChange(Call& call) {
  // All three fields are read before the store is touched, so one bad field leaves the account as
  // it was.
  auto name = ReadName(call.body);
  auto level = ReadInt(call.body, "level", kMinLevel, kMaxLevel);
  auto avatar = ReadAvatar(call.body);
  return ChangeRecord(call.store.ChangeAccount(call.user, name, level, avatar));
}

Record Follow(Call& call) {
  return FollowRecord(call.store.ToggleFollow(call.user, ReadUserId(call.body)));
}

Record Following(Call& call) {
  // This list travels under the key "followers", the same one the Followers handler uses.
  return PeopleRecord("followers", call.store.Following(call.user, ReadUserId(call.body)));
}

Record Followers(Call& call) {
  return PeopleRecord("followers", call.store.Followers(call.user, ReadUserId(call.body)));
}

Record Recommend(Call& call) {
  ReadUserId(call.body);  // the game sends its own id; the token already says who asks
  return PeopleRecord("recommend", call.store.Recommend(call.user));
}

Record FindPlayer(Call& call) {
  // The search screen puts the typed text into both fields.
  auto text = ReadText(call.body, "name", kMaxSearchChars);
  // user_id is read only when name is empty, so name wins when both are filled.
  if (text.empty()) text = ReadText(call.body, "user_id", kMaxSearchChars);
  return FoundPeopleRecord(call.store.Find(call.user, text));
}

// The feed is captured by value because the handler stays in the static table long after this call
// returns.
Handler FeedOf(Feed feed) {
  return
      [feed](Call& call) { return FeedRecord(call.store.GetFeed(call.user, feed), NowSeconds()); };
}

Record Publish(Call& call) {
  const auto& tweet = ReadObject(call.body, "tweet");
  auto text = ReadText(tweet, "text", kMaxTextChars, true);
  // Indexing a const JSON object by a missing key is undefined, so contains is asked first; a post
  // without img passes null to NormalizeLook.
  auto img = tweet.contains("img") ? tweet["img"] : json();
  auto look = NormalizeLook(img);
  // The type is tested before get, which would throw on anything but a string.
  const bool has_picture =
      look["imageBg"].is_string() && !look["imageBg"].get<std::string>().empty();
  if (text.empty() && !has_picture)
    throw RequestError(kBadRequest, "a post needs text or a picture");
  // What is stored is the normalised look as text, not the img the client sent.
  call.store.Publish(call.user, text, look.dump(), NowSeconds());
  return Record::object();
}

Record Like(Call& call) {
  call.store.Like(call.user, ReadPostId(call.body));
  return Record::object();
}

Record Delete(Call& call) {
  call.store.Delete(call.user, ReadPostId(call.body));
  return Record::object();
}

Record Report(Call& call) {
  // Everything is read before the store is called, so a report with a bad field is not recorded.
  auto post = ReadPostId(call.body);
  auto reason = ReadText(call.body, "reason", kMaxReasonChars, true);
  auto desc = ReadText(call.body, "desc", kMaxTextChars, true);
  call.store.Report(call.user, post, reason, desc);
  return Record::object();
}

Record GetComments(Call& call) {
  auto [author, comments] = call.store.GetComments(ReadPostId(call.body));
  return CommentsRecord(author, comments, NowSeconds());
}

Record PublishComment(Call& call) {
  auto post = ReadPostId(call.body);
  const auto& comment = ReadObject(call.body, "comment");
  // The author and the time are set here, not taken from the body; only the text and reply_name
  // come from the client.
  NewComment added{call.user, ReadText(comment, "text", kMaxTextChars),
                   ReadText(comment, "reply_name", kMaxNameChars, true), NowSeconds()};
  if (added.text.empty()) throw RequestError(kBadRequest, "a comment needs text");
  call.store.AddComment(post, added);
  return Record::object();
}

const std::map<std::string, Handler, std::less<>>& Handlers() {
  // Built once, on first use, and constant from then on. Keys are matched exactly and carry no
  // leading slash.
  static const std::map<std::string, Handler, std::less<>> kHandlers = {
      {"user/login", Login},
      {"user/info", Info},
      {"user/info_change", InfoChange},
      {"user/follow", Follow},
      {"user/following", Following},
      {"user/followers", Followers},
      {"user/recommend", Recommend},
      {"user/find", FindPlayer},
      {"tweets/following", FeedOf(Feed::kFollowing)},
      {"tweets/recommend", FeedOf(Feed::kRecommended)},
      {"tweets/latest", FeedOf(Feed::kLatest)},
      {"tweets/publish", Publish},
      {"tweets/like", Like},
      {"tweets/delete", Delete},
      {"tweets/report", Report},
      {"tweets/comment/get", GetComments},
      {"tweets/comment/publish", PublishComment},
  };
  return kHandlers;
}

// Needs a JSON object, which HandleApi has checked by then. An over-long token is refused before
// the store is asked, with the same words as an unknown one.
std::string RequireUser(Store& store, const json& body) {
  auto found = body.find("session_token");
  if (found == body.end() || !found->is_string() || found->get<std::string>().empty())
    throw RequestError(kUnauthorized, "log in first: session_token is missing");
  auto token = found->get<std::string>();
  if (token.size() > kMaxTokenChars) throw RequestError(kUnauthorized, "unknown session_token");
  auto user = store.UserForToken(token);
  if (!user) throw RequestError(kUnauthorized, "unknown session_token");
  return *user;
}

}  // namespace

// Asks the same table as HandleApi, so a path added there is recognised here too.
bool IsApiPath(const std::string& path) { return Handlers().contains(path); }

ApiReply RefusalReply(int status, const std::string& reason) {
  return ApiReply{status, Envelope(status, reason, nullptr).dump()};
}

ApiReply HandleApi(Store& store, const std::string& path, const std::string& body) {
  auto handler = Handlers().find(path);
  // An unknown path is refused before its body is parsed.
  if (handler == Handlers().end()) return RefusalReply(kNotFound, "no such path");
  try {
    auto request = json::parse(body);
    if (!request.is_object()) throw RequestError(kBadRequest, "the body must be a JSON object");
    Call call{store, request, {}};
    // Login is the one path without a token, since it is where tokens are handed out; its Call
    // keeps an empty user.
    if (path != "user/login") call.user = RequireUser(store, request);
    // The handler runs inside the try, so what it throws is caught below. Success is status 200
    // with code 0 in the envelope, while a refusal carries its status in both places.
    return ApiReply{200, Envelope(0, "ok", handler->second(call)).dump()};
  } catch (const json::parse_error&) {
    // parse_error derives from json::exception, so its handler has to come first to be reached.
    return RefusalReply(kBadRequest, "the body is not JSON");
  } catch (const json::exception&) {
    // The reader's other refusals, such as a number too large for any number type.
    return RefusalReply(kBadRequest, "the body is not JSON the server can read");
  } catch (const RequestError& error) {
    return RefusalReply(error.Status(), error.what());
  }
}

}  // namespace hemline::server
