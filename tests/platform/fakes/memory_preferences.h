#pragma once
// Preferences held in memory, for tests of the game. Commit() copies what changed into a second
// map that stands for the disk, so a test can see what a frame saved; commits can be made to fail
// as on a full disk.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace hemline::platform::fakes {

class MemoryPreferences final : public Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  bool HasKey(std::string_view key) const override { return live_.contains(key); }
  void DeleteKey(std::string_view key) override { live_.erase(std::string(key)); }
  void DeleteAll() override { live_.clear(); }

  int GetInt(std::string_view key, int fallback = 0) const override { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0.0f) const override {
    return Get(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = "") const override {
    return Get(key, std::string(fallback));
  }

  void SetInt(std::string_view key, int value) override {
    live_.insert_or_assign(std::string(key), value);
  }
  void SetFloat(std::string_view key, float value) override {
    live_.insert_or_assign(std::string(key), value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    live_.insert_or_assign(std::string(key), std::string(value));
  }

  bool Commit() override {
    ++commits_;
    if (fail_commits_) return false;
    saved_ = live_;
    return true;
  }

  // From now on every Commit fails and leaves Saved() as it was.
  void FailCommits(bool fail) { fail_commits_ = fail; }
  // What the last successful commit wrote.
  const Values& Saved() const { return saved_; }
  int commits() const { return commits_; }
  // Back to the last commit, as a new launch after a crash would find it.
  void Relaunch() { live_ = saved_; }

 private:
  template <typename T>
  T Get(std::string_view key, T fallback) const {
    const auto it = live_.find(key);
    if (it == live_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }

  Values live_;
  Values saved_;
  bool fail_commits_ = false;
  int commits_ = 0;
};

}  // namespace hemline::platform::fakes
