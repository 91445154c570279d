/*
 * Implements the preferences interface over one ordered map whose entries keep the type they were
 * written with. The typed getters share a single lookup, which answers the fallback both for an
 * absent key and for an entry of another type.
 */
#pragma once
// Preferences held in memory, for tests that must never touch a player's saves.

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace hemline::game::testing {

class MemoryPreferences : public platform::Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }
  int GetInt(std::string_view key, int fallback) const override { return Get<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return Get<float>(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return Get<std::string>(key, std::string(fallback));
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  // Writes land in the map at once, so there is nothing to flush and nothing that can fail.
  bool Commit() override { return true; }

  const std::map<std::string, Value>& values() const { return values_; }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    // Nothing is converted: after SetInt("k", 2), GetFloat("k", 0) finds the entry, get_if gives
    // null for it, and the answer is 0.
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }

  std::map<std::string, Value> values_;
};

}  // namespace hemline::game::testing
