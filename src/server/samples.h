#pragma once
// Sample content, so a first visit to the feed is not an empty page. The seed is a JSON file:
//
//   { "stylists": [ {"user_id": "91000001", "name": "...", "avatar": "head_1003", "level": 7} ],
//     "follows":  [ {"follower": "91000001", "followee": "91000002"} ],
//     "posts":    [ {"user_id": "91000001", "text": "...", "minutes_ago": 90,
//                    "img": { a look record, as the game posts it },
//                    "liked_by": ["91000002"],
//                    "comments": [ {"user_id": "...", "text": "...", "reply_name": "",
//                                   "minutes_ago": 30} ] } ] }
//
// Every post and comment is checked as if a player had sent it. Times are counted back from the
// moment of seeding, so the samples look recent on a new server.

#include <filesystem>

namespace hemline::server {

class Store;

// Seeds `store` from `seed_file` unless it was seeded before; returns whether it seeded.
// Throws std::runtime_error, naming the problem, when the file is missing or malformed.
bool SeedSamples(Store& store, const std::filesystem::path& seed_file);

}  // namespace hemline::server
