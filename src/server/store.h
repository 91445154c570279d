#pragma once
// Everything the server remembers, in one SQLite file: accounts, login token hashes, follows,
// posts, likes, comments and reports. Every method is one transaction and may be called from
// any thread. Refusals (an unknown id, a post of someone else) throw a RequestError.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hemline::server {

// How many records one reply carries at most.
inline constexpr int kFeedPageSize = 20;
inline constexpr int kProfilePosts = 50;
inline constexpr int kPeopleListSize = 200;
inline constexpr int kRecommendedPeople = 10;
inline constexpr int kSearchResults = 20;
inline constexpr int kCommentsShown = 200;        // on the comments screen
inline constexpr int kCommentsPerFeedPost = 100;  // carried along with each post
inline constexpr int kTokensKept = 16;            // per account; older ones stop working

inline constexpr int kMaxLevel = 100000;
inline constexpr char kNoAvatar[] = "0";

struct Account {
  std::string user_id;
  std::string name;
  std::string avatar;  // "head_" and a number, or "0" for none yet
  int level = 1;
};

struct Person {
  Account account;
  bool is_followed = false;  // the asking player follows them
};

struct Comment {
  std::int64_t id = 0;
  Account author;
  std::string text;
  std::string reply_name;
  std::int64_t created = 0;  // Unix seconds
};

struct Post {
  std::int64_t id = 0;
  Account author;
  std::string text;
  std::string look;  // canonical look record, as JSON text
  int like_num = 0;
  bool is_like = false;      // the asking player liked it
  bool is_followed = false;  // the asking player follows its author
  std::int64_t created = 0;
  std::vector<Comment> comments;  // oldest first
};

struct Profile {
  Account account;
  int followers_num = 0;
  int following_num = 0;
  int likes_num = 0;  // likes received on all their posts
  bool is_followed = false;
  std::vector<Post> posts;  // oldest first, the newest kProfilePosts
};

struct NewComment {
  std::string user_id;
  std::string text;
  std::string reply_name;
  std::int64_t created = 0;
};

enum class Feed { kFollowing, kRecommended, kLatest };

class Store {
 public:
  explicit Store(const std::filesystem::path& database);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Logins. A login makes a token, keeps the account's earlier ones and returns it in the clear;
  // only its hash is stored.
  std::optional<Account> FindAccount(const std::string& user_id);
  Account CreateAccount(const std::string& user_id, const std::string& name);
  std::string IssueToken(const std::string& user_id);
  std::optional<std::string> UserForToken(const std::string& token);  // the token's owner

  Account ChangeAccount(const std::string& user_id, const std::string& name, int level,
                        const std::string& avatar);
  Profile GetProfile(const std::string& viewer, const std::string& user_id);
  bool ToggleFollow(const std::string& viewer, const std::string& user_id);  // true: now follows
  std::vector<Person> Following(const std::string& viewer, const std::string& user_id);
  std::vector<Person> Followers(const std::string& viewer, const std::string& user_id);
  std::vector<Person> Recommend(const std::string& viewer);
  std::vector<Person> Find(const std::string& viewer, const std::string& query);

  std::vector<Post> GetFeed(const std::string& viewer, Feed feed);
  std::int64_t Publish(const std::string& user_id, const std::string& text, const std::string& look,
                       std::int64_t created);
  void Like(const std::string& viewer, std::int64_t post_id);
  void Delete(const std::string& viewer, std::int64_t post_id);
  void Report(const std::string& viewer, std::int64_t post_id, const std::string& reason,
              const std::string& desc);
  // The post's author and its newest kCommentsShown comments, oldest first.
  std::pair<std::string, std::vector<Comment>> GetComments(std::int64_t post_id);
  void AddComment(std::int64_t post_id, const NewComment& comment);

  // One-off flags such as whether the samples were seeded.
  bool HasMark(const std::string& key);
  void SetMark(const std::string& key);

  // Runs `work` as one transaction; used to seed many records at once.
  void InTransaction(const std::function<void()>& work);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::int64_t NowSeconds();

}  // namespace hemline::server
