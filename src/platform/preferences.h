#pragma once
// The key-value store that holds every saved value of the game. Reads come from memory; writes are
// kept until Commit(), which the frame loop calls once a frame so that all a frame wrote lands
// together or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace hemline::platform {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // A missing key, or one holding another kind of value, reads as the fallback.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  // A missing text key reads as the empty text.
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // Writes everything set since the last commit in one transaction. False, with the last good state
  // kept on disk, when the write failed (a full disk, say); the values stay pending for a retry.
  virtual bool Commit() = 0;
};

}  // namespace hemline::platform
