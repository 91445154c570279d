#include "platform/desktop/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <map>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/desktop/folder_lock.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;

using Value = SqlitePreferences::AnyValue;

// The stored kind of each row; the numbers are part of the file format.
enum class Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr int kBusyWaitMs = 2000;

// Reads every row, after checking that the file is a sound database. Throws on damage.
std::map<std::string, Value, std::less<>> LoadAll(SQLite::Database& db) {
  const std::string check = db.execAndGet("PRAGMA quick_check(1)").getString();
  if (check != "ok") throw SQLite::Exception("integrity check failed: " + check, SQLITE_CORRUPT);
  db.exec(kSchema);
  std::map<std::string, Value, std::less<>> values;
  SQLite::Statement rows(db, "SELECT key, kind, value FROM prefs");
  while (rows.executeStep()) {
    std::string key = rows.getColumn(0).getString();
    const SQLite::Column value = rows.getColumn(2);
    switch (static_cast<Kind>(rows.getColumn(1).getInt())) {
      case Kind::kInt:
        values.emplace(std::move(key), value.getInt());
        break;
      case Kind::kFloat:
        values.emplace(std::move(key), static_cast<float>(value.getDouble()));
        break;
      case Kind::kText:
        // Texts are stored as blobs so that every byte comes back exactly as it was set.
        values.emplace(std::move(key), std::string(static_cast<const char*>(value.getBlob()),
                                                   static_cast<size_t>(value.getBytes())));
        break;
      default:
        spdlog::warn("preferences: key {} has an unknown kind and is ignored", key);
    }
  }
  return values;
}

// How the file is opened. Shared, the write-ahead log keeps its index in a file beside the
// database, which lets other processes read the saves while the game runs. On a full disk that
// file cannot be made, so the saves are then opened for this process alone, with the index held
// in memory: the last good save is still read, and saving resumes once there is room.
enum class Sharing { kShared, kThisProcessOnly };

// Whether an open failed for want of room (or of a file beside the database), not for damage.
bool IsWantOfRoom(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
}

std::unique_ptr<SQLite::Database> OpenDatabase(const fs::path& file, Sharing sharing) {
  auto db = std::make_unique<SQLite::Database>(file.string(),
                                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db->setBusyTimeout(kBusyWaitMs);
  if (sharing == Sharing::kThisProcessOnly) db->exec("PRAGMA locking_mode = EXCLUSIVE");
  // The write-ahead log keeps every committed transaction across a killed process; NORMAL sync
  // leaves only a power cut able to lose the last few frames, and spares a flush every frame.
  db->exec("PRAGMA journal_mode = WAL");
  db->exec("PRAGMA synchronous = NORMAL");
  return db;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the database and its journal files to a free "damaged" name. Returns the new name of the
// main file, or nothing when it could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const std::string stem = file.string() + ".damaged-" + Timestamp();
  fs::path target = stem;
  for (int n = 2; fs::exists(target); ++n) target = stem + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(file, target, error);
  if (error) return std::nullopt;
  for (const char* side : {"-wal", "-shm"}) {
    const fs::path from = file.string() + side;
    if (fs::exists(from)) fs::rename(from, target.string() + side, error);
  }
  return target;
}

}  // namespace

struct SqlitePreferences::State {
  FolderLock lock;
  std::unique_ptr<SQLite::Database> db;
  std::map<std::string, Value, std::less<>> values;
  // What changed since the last commit: a value to write, or nothing for a key to delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool pending_clear = false;
  bool failing = false;  // the last commit failed; logged once, not every frame

  template <typename T>
  const T* Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  void Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), std::move(value));
  }

  void Write() {
    SQLite::Transaction transaction(*db);
    if (pending_clear) db->exec("DELETE FROM prefs");
    SQLite::Statement upsert(*db, kUpsert);
    SQLite::Statement erase(*db, kDelete);
    for (const auto& [key, change] : pending) {
      if (!change) {
        erase.bind(1, key);
        erase.exec();
        erase.reset();
        continue;
      }
      upsert.bind(1, key);
      if (const int* i = std::get_if<int>(&*change)) {
        upsert.bind(2, static_cast<int>(Kind::kInt));
        upsert.bind(3, *i);
      } else if (const float* f = std::get_if<float>(&*change)) {
        upsert.bind(2, static_cast<int>(Kind::kFloat));
        upsert.bind(3, static_cast<double>(*f));
      } else {
        const std::string& text = std::get<std::string>(*change);
        upsert.bind(2, static_cast<int>(Kind::kText));
        upsert.bindNoCopy(3, static_cast<const void*>(text.data()), static_cast<int>(text.size()));
      }
      upsert.exec();
      upsert.reset();
    }
    transaction.commit();
  }
};

PreferencesOpening SqlitePreferences::Open(const fs::path& folder) {
  FolderLock::Taking taking = FolderLock::Take(folder / kLockName);
  if (!taking.lock) return {nullptr, taking.error, std::nullopt};

  auto state =
      std::make_unique<State>(State{std::move(*taking.lock), nullptr, {}, {}, false, false});
  const fs::path file = folder / kFileName;
  std::optional<fs::path> moved;
  Sharing sharing = Sharing::kShared;
  // At most one retry for want of room and one after moving a damaged file aside.
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      state->db = OpenDatabase(file, sharing);
      state->values = LoadAll(*state->db);
      if (moved)
        spdlog::error("preferences: damaged file moved to {}; started afresh", moved->string());
      return {
          std::unique_ptr<SqlitePreferences>(new SqlitePreferences(std::move(state))), {}, moved};
    } catch (const SQLite::Exception& e) {
      state->db.reset();
      const int code = e.getErrorCode();
      if (sharing == Sharing::kShared && IsWantOfRoom(code)) {
        spdlog::warn(
            "preferences: {} cannot be opened for sharing ({}); opened for this game alone",
            file.string(), e.what());
        sharing = Sharing::kThisProcessOnly;
        continue;
      }
      const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
      if (!damaged || moved) {
        return {nullptr, "cannot read the saves in " + file.string() + ": " + e.what(), moved};
      }
      spdlog::error("preferences: {} is damaged ({})", file.string(), e.what());
      moved = MoveAside(file);
      if (!moved)
        return {nullptr, "the saves in " + file.string() + " are damaged and cannot be moved aside",
                std::nullopt};
    }
  }
  return {nullptr, "cannot open the saves in " + file.string(), moved};
}

SqlitePreferences::SqlitePreferences(std::unique_ptr<State> state) : state_(std::move(state)) {}

SqlitePreferences::~SqlitePreferences() = default;

bool SqlitePreferences::HasKey(std::string_view key) const {
  return state_->values.find(key) != state_->values.end();
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  const auto it = state_->values.find(key);
  if (it == state_->values.end()) return;
  state_->values.erase(it);
  state_->pending.insert_or_assign(std::string(key), std::nullopt);
}

void SqlitePreferences::DeleteAll() {
  state_->values.clear();
  state_->pending.clear();
  state_->pending_clear = true;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
  const int* value = state_->Find<int>(key);
  return value ? *value : fallback;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = state_->Find<float>(key);
  return value ? *value : fallback;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = state_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SqlitePreferences::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void SqlitePreferences::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  state_->Set(key, std::string(value));
}

bool SqlitePreferences::Commit() {
  if (!HasPending()) return true;
  try {
    state_->Write();
  } catch (const SQLite::Exception& e) {
    // The transaction rolled back, so the file still holds the last frame that was written whole.
    if (!state_->failing) {
      spdlog::error("preferences: could not save ({}); the last saved state is kept", e.what());
    }
    state_->failing = true;
    return false;
  }
  if (state_->failing) spdlog::info("preferences: saving works again");
  state_->failing = false;
  state_->pending.clear();
  state_->pending_clear = false;
  return true;
}

std::optional<SqlitePreferences::AnyValue> SqlitePreferences::Read(std::string_view key) const {
  const auto it = state_->values.find(key);
  if (it == state_->values.end()) return std::nullopt;
  return it->second;
}

bool SqlitePreferences::HasPending() const {
  return state_->pending_clear || !state_->pending.empty();
}

}  // namespace hemline::platform::desktop
