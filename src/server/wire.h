#pragma once
// The reply records of the game's protocol, member for member and in the game's field order.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/store.h"

namespace hemline::server {

using Record = nlohmann::ordered_json;

// `tweets` is sent empty: the game does not read it.
Record LoginRecord(const Account& account, const std::string& token);
Record ChangeRecord(const Account& account);
Record ProfileRecord(const Profile& profile, std::int64_t now);
Record FollowRecord(bool follow_success);
Record PeopleRecord(const char* member, const std::vector<Person>& people);
Record FoundPeopleRecord(const std::vector<Person>& people);  // "user_infos", for the search
Record FeedRecord(const std::vector<Post>& posts, std::int64_t now);
Record CommentsRecord(const std::string& author, const std::vector<Comment>& comments,
                      std::int64_t now);

// The envelope every reply has: code, msg, then the payload, which the game takes by position.
Record Envelope(int code, const std::string& msg, Record data);

int MinutesSince(std::int64_t created, std::int64_t now);

}  // namespace hemline::server
