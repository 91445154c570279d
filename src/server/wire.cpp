/*
 * Turns accounts, people, posts and comments into the JSON records sent to the game, working from
 * the arguments alone with no state kept between calls. Small builders make one row each, and the
 * reply functions gather rows into an array and put it under the member name that reply uses.
 * Envelope then wraps a finished payload. Record keeps its members in insertion order, so the
 * order written here is the order sent, and reordering a list changes the protocol. Ages are
 * worked out from the `now` passed in, so all posts in one reply are measured against the same
 * moment.
 */
#include "server/wire.h"

#include <algorithm>

namespace hemline::server {
namespace {

// The divisor in MinutesSince, which makes both of its arguments counts of seconds.
constexpr std::int64_t kSecondsPerMinute = 60;

Record PersonRecord(const Person& person) {
  return Record{{"user_id", person.account.user_id},
                {"name", person.account.name},
                {"avatar", person.account.avatar},
                {"level", person.account.level},
                {"is_followed", person.is_followed}};
}

// A search result lists the same fields as a people-list row, name first.
Record FoundRecord(const Person& person) {
  return Record{{"name", person.account.name},
                {"user_id", person.account.user_id},
                {"avatar", person.account.avatar},
                {"level", person.account.level},
                {"is_followed", person.is_followed}};
}

// The short comment row nested inside a post. It has no avatar and no age, unlike the rows
// CommentsRecord builds, so a change to one shape does not carry over to the other.
Record PostComment(const Comment& comment) {
  return Record{{"comment_id", std::to_string(comment.id)},
                {"user_id", comment.author.user_id},
                {"name", comment.author.name},
                {"text", comment.text},
                {"reply_name", comment.reply_name}};
}

Record PostRecord(const Post& post, std::int64_t now) {
  // Made an array explicitly because a default Record is null: a post without comments sends []
  // and not null.
  Record comments = Record::array();
  for (const auto& comment : post.comments) comments.push_back(PostComment(comment));
  // `look` holds JSON text, and parsing it nests the value under `img` where a plain string would
  // arrive quoted. Record::parse throws on text that is not valid JSON, so `look` must be valid by
  // the time it gets here.
  return Record{{"tweet_id", std::to_string(post.id)},
                {"user_id", post.author.user_id},
                {"name", post.author.name},
                {"avatar", post.author.avatar},
                {"level", post.author.level},
                {"text", post.text},
                {"is_followed", post.is_followed},
                {"img", Record::parse(post.look)},
                {"like_num", post.like_num},
                {"is_like", post.is_like},
                {"timestamp_since", MinutesSince(post.created, now)},
                {"comments", std::move(comments)}};
}

Record Posts(const std::vector<Post>& posts, std::int64_t now) {
  Record list = Record::array();
  for (const auto& post : posts) list.push_back(PostRecord(post, now));
  return list;
}

}  // namespace

int MinutesSince(std::int64_t created, std::int64_t now) {
  // The difference is raised to zero before dividing, so a post dated later than `now` shows 0 and
  // no negative age. Part minutes are dropped: 59 seconds gives 0 and 119 gives 1.
  return static_cast<int>(std::max<std::int64_t>(0, now - created) / kSecondsPerMinute);
}

Record LoginRecord(const Account& account, const std::string& token) {
  return Record{{"session_token", token},   {"name", account.name},   {"user_id", account.user_id},
                {"avatar", account.avatar}, {"level", account.level}, {"tweets", Record::array()}};
}

Record ChangeRecord(const Account& account) {
  return Record{{"name", account.name}, {"level", account.level}, {"avatar", account.avatar}};
}

Record ProfileRecord(const Profile& profile, std::int64_t now) {
  return Record{{"name", profile.account.name},           {"avatar", profile.account.avatar},
                {"user_id", profile.account.user_id},     {"followers_num", profile.followers_num},
                {"following_num", profile.following_num}, {"likes_num", profile.likes_num},
                {"is_followed", profile.is_followed},     {"tweets", Posts(profile.posts, now)}};
}

// The doubled braces matter: a list of pairs that start with a string becomes an object, while a
// single pair of braces would make the array ["follow_success", true].
Record FollowRecord(bool follow_success) { return Record{{"follow_success", follow_success}}; }

// The caller picks the key, so lists that differ in name alone share one row shape. `member` must
// not be null, as it becomes the key string.
Record PeopleRecord(const char* member, const std::vector<Person>& people) {
  Record list = Record::array();
  for (const auto& person : people) list.push_back(PersonRecord(person));
  return Record{{member, std::move(list)}};
}

Record FoundPeopleRecord(const std::vector<Person>& people) {
  Record list = Record::array();
  for (const auto& person : people) list.push_back(FoundRecord(person));
  return Record{{"user_infos", std::move(list)}};
}

Record FeedRecord(const std::vector<Post>& posts, std::int64_t now) {
  return Record{{"tweets", Posts(posts, now)}};
}

// `author` is written once beside the list as the post's `user_id`, while each row carries its own
// commenter's id. The list sits two levels down, under `tweet` and then `comments`.
Record CommentsRecord(const std::string& author, const std::vector<Comment>& comments,
                      std::int64_t now) {
  Record list = Record::array();
  for (const auto& comment : comments) {
    list.push_back(Record{{"comment_id", std::to_string(comment.id)},
                          {"user_id", comment.author.user_id},
                          {"name", comment.author.name},
                          {"text", comment.text},
                          {"avatar", comment.author.avatar},
                          {"reply_name", comment.reply_name},
                          {"timestamp_since", MinutesSince(comment.created, now)}});
  }
  return Record{{"tweet", Record{{"user_id", author}, {"comments", std::move(list)}}}};
}

// `data` is taken by value and moved on, so a caller passing a temporary pays for no deep copy of
// the payload.
Record Envelope(int code, const std::string& msg, Record data) {
  return Record{{"code", code}, {"msg", msg}, {"data", std::move(data)}};
}

}  // namespace hemline::server
