/*
 * Runs the server's SQL on one SQLite connection and turns rows into the plain structs it hands
 * out. A public call first opens an Impl::Scope, which takes the mutex and begins or joins a
 * transaction, then works through Impl's helpers or its own statements. Writing calls end with
 * Commit; reading calls, and calls that throw, leave without it, and the outermost Scope then
 * rolls back. The helpers take no lock and rely on the caller's Scope. Column lists, Read
 * functions and parameter numbers depend on each other's order and must change together.
 */
#include "server/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "server/request_error.h"
#include "server/secrets.h"

namespace hemline::server {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;
// Counts posts, not players: an author with several posts among these is still one candidate.
constexpr int kRecentPostsForRecommend = 1000;
// Recommend uses this twice, as the number of newest accounts it considers and as the size of the
// pool it picks from.
constexpr int kRecommendPool = 50;

// Posts are read by id (latest), by author then id (following, profiles) and by likes then id
// (recommended), so each feed reads one page of an index, however many posts there are.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  level INTEGER NOT NULL,
  created INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS users_by_created ON users(created);
CREATE TABLE IF NOT EXISTS tokens (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  hash TEXT NOT NULL UNIQUE,
  user_id TEXT NOT NULL,
  created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id, id);
CREATE TABLE IF NOT EXISTS follows (
  follower TEXT NOT NULL,
  followee TEXT NOT NULL,
  created INTEGER NOT NULL,
  PRIMARY KEY (follower, followee)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS follows_by_followee ON follows(followee, follower);
CREATE TABLE IF NOT EXISTS posts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL,
  text TEXT NOT NULL,
  look TEXT NOT NULL,
  like_num INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS posts_by_author ON posts(user_id, id);
CREATE INDEX IF NOT EXISTS posts_by_likes ON posts(like_num, id);
CREATE TABLE IF NOT EXISTS likes (
  post_id INTEGER NOT NULL,
  user_id TEXT NOT NULL,
  PRIMARY KEY (post_id, user_id)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS comments (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  post_id INTEGER NOT NULL,
  user_id TEXT NOT NULL,
  text TEXT NOT NULL,
  reply_name TEXT NOT NULL,
  created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS comments_by_post ON comments(post_id, id);
CREATE TABLE IF NOT EXISTS reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  post_id INTEGER NOT NULL,
  reporter TEXT NOT NULL,
  reason TEXT NOT NULL,
  description TEXT NOT NULL,
  created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS marks (key TEXT PRIMARY KEY) WITHOUT ROWID;
)sql";

// The columns that make a Post; ?1 is the asking player.
constexpr const char* kPostColumns = R"sql(
  SELECT p.id, p.user_id, u.name, u.avatar, u.level, p.text, p.look, p.like_num, p.created,
    EXISTS(SELECT 1 FROM likes l WHERE l.post_id = p.id AND l.user_id = ?1),
    EXISTS(SELECT 1 FROM follows f WHERE f.follower = ?1 AND f.followee = p.user_id)
  FROM posts p JOIN users u ON u.id = p.user_id
)sql";

// ?1 is the viewer here too. ReadPeople reads these five columns by position, and callers append a
// JOIN or WHERE that names the table as u.
constexpr const char* kPersonColumns = R"sql(
  SELECT u.id, u.name, u.avatar, u.level,
    EXISTS(SELECT 1 FROM follows f WHERE f.follower = ?1 AND f.followee = u.id)
  FROM users u
)sql";

// Expects id, name, avatar and level side by side from column `first`: 0 in person queries, 1 in
// post and comment queries, where the record's own id comes before them.
Account ReadAccount(SQLite::Statement& row, int first) {
  return Account{row.getColumn(first).getString(), row.getColumn(first + 1).getString(),
                 row.getColumn(first + 2).getString(), row.getColumn(first + 3).getInt()};
}

// Follows the column order of kPostColumns; the author takes columns 1 to 4, so the text is column
// 5. The comments stay empty for the caller to fill in.
Post ReadPost(SQLite::Statement& row) {
  Post post;
  post.id = row.getColumn(0).getInt64();
  post.author = ReadAccount(row, 1);
  post.text = row.getColumn(5).getString();
  post.look = row.getColumn(6).getString();
  post.like_num = row.getColumn(7).getInt();
  post.created = row.getColumn(8).getInt64();
  post.is_like = row.getColumn(9).getInt() != 0;
  post.is_followed = row.getColumn(10).getInt() != 0;
  return post;
}

std::vector<Person> ReadPeople(SQLite::Statement& query) {
  std::vector<Person> people;
  while (query.executeStep())
    people.push_back(Person{ReadAccount(query, 0), query.getColumn(4).getInt() != 0});
  return people;
}

// A LIKE pattern that matches `text` literally anywhere.
std::string ContainsPattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    // The escape character has to be escaped as well. The text 50%_a becomes %50\%\_a%, which
    // needs ESCAPE '\' in the query that uses it.
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// Opens the database with its write-ahead log. Shared, the log's index is a file beside the
// database, which cannot be made on a full disk; the server then keeps it in memory and holds the
// file for itself, so that it still starts and answers, and writes again once there is room.
SQLite::Database OpenDatabase(const std::filesystem::path& path, bool this_process_only) {
  SQLite::Database db(path.string(),
                      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX,
                      kBusyTimeoutMs);
  // Must come before the switch to WAL, because the first use of the log decides whether its index
  // is a shared file or private memory.
  if (this_process_only) db.exec("PRAGMA locking_mode = EXCLUSIVE");
  db.exec("PRAGMA journal_mode = WAL");
  // In WAL mode this skips the sync at each commit: a power cut may lose the last commits but does
  // not corrupt the database.
  db.exec("PRAGMA synchronous = NORMAL");
  // Each statement says IF NOT EXISTS, so this creates what is absent and leaves existing tables
  // as they are. A changed column in kSchema therefore does not reach a database that already has
  // the table.
  db.exec(kSchema);
  return db;
}

// Tries the shared mode first and falls back once. If the second attempt also fails, its exception
// reaches the constructor of Store.
SQLite::Database OpenDatabase(const std::filesystem::path& path) {
  try {
    return OpenDatabase(path, false);
  } catch (const SQLite::Exception& e) {
    // Extended result codes keep the primary code in the low byte: 4874, an I/O error on the
    // shared index, gives 10, which is SQLITE_IOERR. Other failures, such as a file that is not a
    // database, are rethrown.
    const int primary = e.getErrorCode() & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL && primary != SQLITE_CANTOPEN) throw;
    spdlog::warn("store: {} cannot be opened for sharing ({}); opened for this server alone",
                 path.string(), e.what());
  }
  return OpenDatabase(path, true);
}

}  // namespace

std::int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The connection with its lock, and the helpers shared by the public methods. Call the helpers
// only while a Scope is open, since they use db without locking.
struct Store::Impl {
  explicit Impl(const std::filesystem::path& path) : db(OpenDatabase(path)) {}

  // Holds the lock and one transaction for the outermost caller; nested scopes join it.
  class Scope {
   public:
    // IMMEDIATE takes the write lock at the start, so a method that reads and then writes cannot
    // be refused the lock halfway. If BEGIN throws, depth is still unchanged and lock_ is
    // released, so the next call starts afresh.
    explicit Scope(Impl& impl) : impl_(impl), lock_(impl.mutex) {
      if (impl_.depth == 0) impl_.db.exec("BEGIN IMMEDIATE");
      ++impl_.depth;
    }
    ~Scope() {
      // A nested scope undoes nothing by itself; its writes stand or fall with the outermost one.
      // An exception must therefore travel out of the outermost scope for the whole work to be
      // undone.
      if (--impl_.depth > 0 || committed_) return;
      try {
        impl_.db.exec("ROLLBACK");
      } catch (const SQLite::Exception&) {
        // SQLite has already rolled back after the error that brought us here.
      }
    }
    void Commit() {
      // When InTransaction runs Publish, depth is 2 at Publish's Commit, which does nothing; back
      // at depth 1, InTransaction's own Commit writes it all. committed_ is set only after COMMIT
      // succeeds, so a failed one still leads to a rollback.
      if (impl_.depth == 1) {
        impl_.db.exec("COMMIT");
        committed_ = true;
      }
    }

   private:
    Impl& impl_;
    // Members are destroyed after the destructor's body, so the rollback and the change of depth
    // still happen under the lock.
    std::unique_lock<std::recursive_mutex> lock_;
    bool committed_ = false;
  };

  Account RequireAccount(const std::string& user_id) {
    SQLite::Statement query(db, "SELECT id, name, avatar, level FROM users WHERE id = ?");
    query.bind(1, user_id);
    if (!query.executeStep()) throw RequestError(kNotFound, "no such player");
    return ReadAccount(query, 0);
  }

  // Also serves as the existence check before a like, report or comment. The tables declare no
  // foreign keys, so this call is what refuses a record for an unknown post.
  std::string PostAuthor(std::int64_t post_id) {
    SQLite::Statement query(db, "SELECT user_id FROM posts WHERE id = ?");
    query.bind(1, post_id);
    if (!query.executeStep()) throw RequestError(kNotFound, "no such post");
    return query.getColumn(0).getString();
  }

  // Takes the newest `limit` comments and then turns them round to oldest first. With 250 comments
  // and a limit of 200, the result is the 51st to the 250th.
  std::vector<Comment> CommentsOf(std::int64_t post_id, int limit) {
    SQLite::Statement query(db, R"sql(
      SELECT c.id, c.user_id, u.name, u.avatar, u.level, c.text, c.reply_name, c.created
      FROM comments c JOIN users u ON u.id = c.user_id
      WHERE c.post_id = ? ORDER BY c.id DESC LIMIT ?)sql");
    query.bind(1, post_id);
    query.bind(2, limit);
    std::vector<Comment> comments;
    while (query.executeStep()) {
      comments.push_back(Comment{query.getColumn(0).getInt64(), ReadAccount(query, 1),
                                 query.getColumn(5).getString(), query.getColumn(6).getString(),
                                 query.getColumn(7).getInt64()});
    }
    std::reverse(comments.begin(), comments.end());
    return comments;
  }

  // The query must be bound already and select kPostColumns. It is read to its end before the
  // comments are fetched, with one further query for each post.
  std::vector<Post> Posts(SQLite::Statement& query, int comments_each) {
    std::vector<Post> posts;
    while (query.executeStep()) posts.push_back(ReadPost(query));
    for (auto& post : posts) post.comments = CommentsOf(post.id, comments_each);
    return posts;
  }

  // The SQL must have the page limit as its only parameter.
  std::vector<std::int64_t> Ids(const char* sql) {
    SQLite::Statement query(db, sql);
    query.bind(1, kFeedPageSize);
    std::vector<std::int64_t> ids;
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
    return ids;
  }

  // The newest page among the players `viewer` follows: a page from each of them, merged, so
  // the cost follows the number of players followed, not the number of posts stored.
  std::vector<std::int64_t> FollowingPage(const std::string& viewer) {
    SQLite::Statement followees(db, "SELECT followee FROM follows WHERE follower = ?");
    followees.bind(1, viewer);
    SQLite::Statement newest(db, "SELECT id FROM posts WHERE user_id = ? ORDER BY id DESC LIMIT ?");
    // Bound once: reset() keeps bindings, so the loop changes only the author.
    newest.bind(2, kFeedPageSize);
    std::vector<std::int64_t> ids;
    while (followees.executeStep()) {
      newest.bind(1, followees.getColumn(0).getString());
      while (newest.executeStep()) ids.push_back(newest.getColumn(0).getInt64());
      // A statement that has been stepped must be reset before it can be bound again.
      newest.reset();
    }
    // One page per author is enough, since a post outside it has 20 newer ones by the same author.
    // If three followed players give 20, 20 and 5 ids, only the greatest 20 of the 45 are sorted
    // and kept; with none followed, the page is empty.
    const auto page = std::min<std::size_t>(ids.size(), kFeedPageSize);
    std::partial_sort(ids.begin(), ids.begin() + page, ids.end(), std::greater<>());
    ids.resize(page);
    return ids;
  }

  // For aggregate queries, which yield one row even when nothing matches, so the result of the
  // step needs no check.
  int Count(const char* sql, const std::string& user_id) {
    SQLite::Statement query(db, sql);
    query.bind(1, user_id);
    query.executeStep();
    return query.getColumn(0).getInt();
  }

  bool Follows(const std::string& follower, const std::string& followee) {
    SQLite::Statement query(db, "SELECT 1 FROM follows WHERE follower = ? AND followee = ?");
    query.bind(1, follower);
    query.bind(2, followee);
    return query.executeStep();
  }

  // `where` continues kPersonColumns and must use ?2 for the player whose list it is and ?3 for
  // the limit.
  std::vector<Person> People(const std::string& viewer, const std::string& user_id,
                             const char* where) {
    // Makes an unknown player a kNotFound refusal instead of an empty list.
    RequireAccount(user_id);
    SQLite::Statement query(db, std::string(kPersonColumns) + where);
    query.bind(1, viewer);
    query.bind(2, user_id);
    query.bind(3, kPeopleListSize);
    return ReadPeople(query);
  }

  SQLite::Database db;
  // Recursive because work passed to InTransaction calls Store methods, which lock again on the
  // same thread.
  std::recursive_mutex mutex;
  // The number of open scopes, guarded by mutex; a transaction is open while it is above 0.
  int depth = 0;
};

Store::Store(const std::filesystem::path& database) : impl_(std::make_unique<Impl>(database)) {}
// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
Store::~Store() = default;

std::optional<Account> Store::FindAccount(const std::string& user_id) {
  Impl::Scope scope(*impl_);
  // Only the refusal becomes an empty result; database errors still reach the caller.
  try {
    return impl_->RequireAccount(user_id);
  } catch (const RequestError&) {
    return std::nullopt;
  }
}

// An id already taken breaks the primary key, so the insert throws an SQLite::Exception and the
// existing account is unchanged.
Account Store::CreateAccount(const std::string& user_id, const std::string& name) {
  Impl::Scope scope(*impl_);
  SQLite::Statement insert(impl_->db,
                           "INSERT INTO users (id, name, avatar, level, created) VALUES (?, ?, ?, "
                           "1, ?)");
  insert.bind(1, user_id);
  insert.bind(2, name);
  insert.bind(3, kNoAvatar);
  insert.bind(4, NowSeconds());
  insert.exec();
  scope.Commit();
  return Account{user_id, name, kNoAvatar, 1};
}

std::string Store::IssueToken(const std::string& user_id) {
  Impl::Scope scope(*impl_);
  auto token = NewToken();
  SQLite::Statement insert(impl_->db,
                           "INSERT INTO tokens (hash, user_id, created) VALUES (?, ?, ?)");
  insert.bind(1, HashToken(token));
  insert.bind(2, user_id);
  insert.bind(3, NowSeconds());
  insert.exec();
  // The new token has the highest id, so it is among those kept. With kTokensKept at 16, the 17th
  // login removes the oldest token, in the same transaction as the insert.
  SQLite::Statement prune(impl_->db, R"sql(
    DELETE FROM tokens WHERE user_id = ?1 AND id NOT IN
      (SELECT id FROM tokens WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2))sql");
  prune.bind(1, user_id);
  prune.bind(2, kTokensKept);
  prune.exec();
  scope.Commit();
  return token;
}

std::optional<std::string> Store::UserForToken(const std::string& token) {
  Impl::Scope scope(*impl_);
  SQLite::Statement query(impl_->db, "SELECT user_id FROM tokens WHERE hash = ?");
  // Stored hashes are plain digests of the token, so hashing the given one again finds its row
  // through the unique index.
  query.bind(1, HashToken(token));
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

Account Store::ChangeAccount(const std::string& user_id, const std::string& name, int level,
                             const std::string& avatar) {
  Impl::Scope scope(*impl_);
  SQLite::Statement update(impl_->db,
                           "UPDATE users SET name = ?, level = ?, avatar = ? WHERE id = ?");
  update.bind(1, name);
  update.bind(2, level);
  update.bind(3, avatar);
  update.bind(4, user_id);
  update.exec();
  // The update of an unknown id changes no rows without an error; this read turns that into a
  // kNotFound refusal, and otherwise returns the row as stored.
  auto account = impl_->RequireAccount(user_id);
  scope.Commit();
  return account;
}

Profile Store::GetProfile(const std::string& viewer, const std::string& user_id) {
  Impl::Scope scope(*impl_);
  Profile profile;
  profile.account = impl_->RequireAccount(user_id);
  profile.followers_num = impl_->Count("SELECT COUNT(*) FROM follows WHERE followee = ?", user_id);
  profile.following_num = impl_->Count("SELECT COUNT(*) FROM follows WHERE follower = ?", user_id);
  // SUM over no posts is NULL, which COALESCE turns into 0.
  profile.likes_num =
      impl_->Count("SELECT COALESCE(SUM(like_num), 0) FROM posts WHERE user_id = ?", user_id);
  profile.is_followed = impl_->Follows(viewer, user_id);
  SQLite::Statement query(
      impl_->db, std::string(kPostColumns) + " WHERE p.user_id = ?2 ORDER BY p.id DESC LIMIT ?3");
  query.bind(1, viewer);
  query.bind(2, user_id);
  query.bind(3, kProfilePosts);
  profile.posts = impl_->Posts(query, kCommentsPerFeedPost);
  // The query runs newest first so that LIMIT keeps the latest posts; the profile lists them
  // oldest first.
  std::reverse(profile.posts.begin(), profile.posts.end());
  return profile;
}

bool Store::ToggleFollow(const std::string& viewer, const std::string& user_id) {
  Impl::Scope scope(*impl_);
  if (viewer == user_id) throw RequestError(kBadRequest, "players cannot follow themselves");
  impl_->RequireAccount(user_id);
  // The check and the change share one transaction, so two calls at once cannot both see the same
  // state; the second undoes the first.
  const bool followed = impl_->Follows(viewer, user_id);
  SQLite::Statement change(impl_->db,
                           followed ? "DELETE FROM follows WHERE follower = ?1 AND followee = ?2"
                                    : "INSERT INTO follows (follower, followee, created) VALUES "
                                      "(?1, ?2, ?3)");
  change.bind(1, viewer);
  change.bind(2, user_id);
  // The DELETE has no ?3, and binding a parameter that does not exist throws.
  if (!followed) change.bind(3, NowSeconds());
  change.exec();
  scope.Commit();
  return !followed;
}

std::vector<Person> Store::Following(const std::string& viewer, const std::string& user_id) {
  Impl::Scope scope(*impl_);
  // Latest follows first; the id settles the order of follows made within the same second.
  return impl_->People(viewer, user_id, R"sql(
    JOIN follows g ON g.followee = u.id WHERE g.follower = ?2
    ORDER BY g.created DESC, u.id LIMIT ?3)sql");
}

std::vector<Person> Store::Followers(const std::string& viewer, const std::string& user_id) {
  Impl::Scope scope(*impl_);
  return impl_->People(viewer, user_id, R"sql(
    JOIN follows g ON g.follower = u.id WHERE g.followee = ?2
    ORDER BY g.created DESC, u.id LIMIT ?3)sql");
}

std::vector<Person> Store::Recommend(const std::string& viewer) {
  Impl::Scope scope(*impl_);
  // Recent posters first, then recent arrivals, leaving out the viewer and whom they follow.
  SQLite::Statement query(impl_->db, std::string(kPersonColumns) + R"sql(
    WHERE u.id IN (SELECT user_id FROM (SELECT user_id FROM posts ORDER BY id DESC LIMIT ?2)
                   UNION SELECT id FROM (SELECT id FROM users ORDER BY created DESC LIMIT ?3))
    AND u.id != ?1 AND NOT EXISTS
      (SELECT 1 FROM follows f WHERE f.follower = ?1 AND f.followee = u.id)
    LIMIT ?3)sql");
  query.bind(1, viewer);
  query.bind(2, kRecentPostsForRecommend);
  query.bind(3, kRecommendPool);
  auto pool = ReadPeople(query);
  // A fresh pick each time, so the refresh button shows someone new.
  for (std::size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[RandomNumber() % i]);
  if (pool.size() > kRecommendedPeople) pool.resize(kRecommendedPeople);
  return pool;
}

std::vector<Person> Store::Find(const std::string& viewer, const std::string& query_text) {
  Impl::Scope scope(*impl_);
  // An empty text would give the pattern %%, which matches everyone.
  if (query_text.empty()) return {};
  // A comparison yields 1 or 0 in SQLite, so sorting it descending puts an exact id first, then
  // exact names, then the other matches by name.
  SQLite::Statement query(impl_->db, std::string(kPersonColumns) + R"sql(
    WHERE u.id = ?2 OR u.name LIKE ?3 ESCAPE '\'
    ORDER BY u.id = ?2 DESC, u.name = ?2 DESC, u.name LIMIT ?4)sql");
  query.bind(1, viewer);
  query.bind(2, query_text);
  query.bind(3, ContainsPattern(query_text));
  query.bind(4, kSearchResults);
  return ReadPeople(query);
}

std::vector<Post> Store::GetFeed(const std::string& viewer, Feed feed) {
  Impl::Scope scope(*impl_);
  std::vector<std::int64_t> ids;
  switch (feed) {
    case Feed::kFollowing:
      ids = impl_->FollowingPage(viewer);
      break;
    case Feed::kRecommended:
      // Among posts with equal likes, the newer one comes first.
      ids = impl_->Ids("SELECT id FROM posts ORDER BY like_num DESC, id DESC LIMIT ?");
      break;
    case Feed::kLatest:
      ids = impl_->Ids("SELECT id FROM posts ORDER BY id DESC LIMIT ?");
      break;
  }
  SQLite::Statement query(impl_->db, std::string(kPostColumns) + " WHERE p.id = ?2");
  query.bind(1, viewer);
  std::vector<Post> posts;
  // Looking posts up one at a time keeps the order of `ids`, which a single query with IN would
  // not promise.
  for (auto id : ids) {
    query.bind(2, id);
    if (query.executeStep()) posts.push_back(ReadPost(query));
    query.reset();
  }
  for (auto& post : posts) post.comments = impl_->CommentsOf(post.id, kCommentsPerFeedPost);
  return posts;
}

// The caller gives the time, so samples can be dated back. Feeds sort by id, however, so a post
// published now with an old time still counts as the newest.
std::int64_t Store::Publish(const std::string& user_id, const std::string& text,
                            const std::string& look, std::int64_t created) {
  Impl::Scope scope(*impl_);
  SQLite::Statement insert(impl_->db,
                           "INSERT INTO posts (user_id, text, look, created) VALUES (?, ?, ?, ?)");
  insert.bind(1, user_id);
  insert.bind(2, text);
  insert.bind(3, look);
  insert.bind(4, created);
  insert.exec();
  // Must be read before another insert on this connection; the lock keeps other threads from
  // making one in between.
  auto id = impl_->db.getLastInsertRowid();
  scope.Commit();
  return id;
}

void Store::Like(const std::string& viewer, std::int64_t post_id) {
  Impl::Scope scope(*impl_);
  impl_->PostAuthor(post_id);
  SQLite::Statement insert(impl_->db,
                           "INSERT OR IGNORE INTO likes (post_id, user_id) VALUES (?, ?)");
  insert.bind(1, post_id);
  insert.bind(2, viewer);
  // exec() returns the number of rows added. A repeated like is ignored and gives 0, so like_num
  // goes up once per player and matches the rows in likes.
  if (insert.exec() > 0) {
    SQLite::Statement count(impl_->db, "UPDATE posts SET like_num = like_num + 1 WHERE id = ?");
    count.bind(1, post_id);
    count.exec();
  }
  scope.Commit();
}

void Store::Delete(const std::string& viewer, std::int64_t post_id) {
  Impl::Scope scope(*impl_);
  if (impl_->PostAuthor(post_id) != viewer)
    throw RequestError(kForbidden, "only the author can delete a post");
  // One transaction removes all three, so no likes or comments are left without their post.
  // Reports stay, and as AUTOINCREMENT never reuses an id, they cannot come to point at a later
  // post.
  for (const char* sql :
       {"DELETE FROM likes WHERE post_id = ?", "DELETE FROM comments WHERE post_id = ?",
        "DELETE FROM posts WHERE id = ?"}) {
    SQLite::Statement remove(impl_->db, sql);
    remove.bind(1, post_id);
    remove.exec();
  }
  scope.Commit();
}

// Repeated reports by one player are each stored as a new row.
void Store::Report(const std::string& viewer, std::int64_t post_id, const std::string& reason,
                   const std::string& desc) {
  Impl::Scope scope(*impl_);
  impl_->PostAuthor(post_id);
  SQLite::Statement insert(impl_->db,
                           "INSERT INTO reports (post_id, reporter, reason, description, created) "
                           "VALUES (?, ?, ?, ?, ?)");
  insert.bind(1, post_id);
  insert.bind(2, viewer);
  insert.bind(3, reason);
  insert.bind(4, desc);
  insert.bind(5, NowSeconds());
  insert.exec();
  scope.Commit();
}

// An unknown post is refused, while a post without comments gives its author and an empty list.
std::pair<std::string, std::vector<Comment>> Store::GetComments(std::int64_t post_id) {
  Impl::Scope scope(*impl_);
  auto author = impl_->PostAuthor(post_id);
  return {author, impl_->CommentsOf(post_id, kCommentsShown)};
}

void Store::AddComment(std::int64_t post_id, const NewComment& comment) {
  Impl::Scope scope(*impl_);
  impl_->PostAuthor(post_id);
  SQLite::Statement insert(impl_->db,
                           "INSERT INTO comments (post_id, user_id, text, reply_name, created) "
                           "VALUES (?, ?, ?, ?, ?)");
  insert.bind(1, post_id);
  insert.bind(2, comment.user_id);
  insert.bind(3, comment.text);
  insert.bind(4, comment.reply_name);
  insert.bind(5, comment.created);
  insert.exec();
  scope.Commit();
}

bool Store::HasMark(const std::string& key) {
  Impl::Scope scope(*impl_);
  SQLite::Statement query(impl_->db, "SELECT 1 FROM marks WHERE key = ?");
  query.bind(1, key);
  return query.executeStep();
}

// Setting a mark again changes nothing. Set inside InTransaction, it is stored together with the
// work it stands for, or not at all.
void Store::SetMark(const std::string& key) {
  Impl::Scope scope(*impl_);
  SQLite::Statement insert(impl_->db, "INSERT OR IGNORE INTO marks (key) VALUES (?)");
  insert.bind(1, key);
  insert.exec();
  scope.Commit();
}

// Store methods called by `work` on this thread join the transaction. If `work` throws, Commit is
// skipped and everything they wrote is rolled back. Other threads' calls wait until it ends.
void Store::InTransaction(const std::function<void()>& work) {
  Impl::Scope scope(*impl_);
  work();
  scope.Commit();
}

}  // namespace hemline::server
