#pragma once
// The short interface sounds that widgets and effects ask for, by the name of the sound in the
// game's sound list (the click "通用点击按钮", the coin chime "GoldDiamond"). They play through
// the audio screen (Global::A) when it is there; a test may install its own player instead.

#include <functional>
#include <string_view>

namespace hemline::game {

class UiSound {
 public:
  using Player = std::function<void(std::string_view sound)>;

  static constexpr std::string_view kClick = "通用点击按钮";  // every button press
  static constexpr std::string_view kCoins = "GoldDiamond";   // a reward lands on its counter

  // Replaces the audio screen as the player; an empty player puts it back.
  static void SetPlayer(Player player) { player_ = std::move(player); }
  static void Play(std::string_view sound);

 private:
  static inline Player player_;
};

}  // namespace hemline::game
