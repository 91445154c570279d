#pragma once
// Preferences kept in one SQLite file in the saves folder. Values are held in memory; Commit()
// writes what changed since the last commit as one transaction, so a frame's writes land together
// or not at all, even when the process is killed mid-write.
//
// Only one process may use a saves folder at a time: a second one is refused with a message that
// says so. A file that SQLite cannot read is moved aside (never deleted) and a fresh one begun.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/preferences.h"

namespace hemline::platform::desktop {

class SqlitePreferences;

struct PreferencesOpening {
  std::unique_ptr<SqlitePreferences> preferences;  // empty when the folder could not be used
  std::string error;                               // why not, in words a player can act on
  // Where a damaged file was moved to; the game tells the player that the saves were reset.
  std::optional<std::filesystem::path> moved_aside;
};

class SqlitePreferences final : public Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.db";
  static constexpr std::string_view kLockName = "preferences.lock";

  // Opens (or creates) the preferences in `folder`, which must exist.
  static PreferencesOpening Open(const std::filesystem::path& folder);

  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool Commit() override;

  // Whether anything set since the last successful commit is still waiting to be written.
  bool HasPending() const;

  // The value under `key` in whichever kind it was set, for tools that read a key without knowing
  // its kind; nothing when it is absent.
  using AnyValue = std::variant<int, float, std::string>;
  std::optional<AnyValue> Read(std::string_view key) const;

 private:
  struct State;
  explicit SqlitePreferences(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace hemline::platform::desktop
