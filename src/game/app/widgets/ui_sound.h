#pragma once
// The short interface sounds that widgets and effects ask for, by the name of the sound in the
// game's sound list (the click "通用点击按钮", the coin chime "GoldDiamond"). The audio screen
// installs the player when it starts; until then, and in tests that install none, asking plays
// nothing.

#include <functional>
#include <string_view>

namespace hemline::game {

class UiSound {
 public:
  using Player = std::function<void(std::string_view sound)>;

  static constexpr std::string_view kClick = "通用点击按钮";  // every button press
  static constexpr std::string_view kCoins = "GoldDiamond";   // a reward lands on its counter

  static void SetPlayer(Player player) { player_ = std::move(player); }
  static void Play(std::string_view sound) {
    if (player_) player_(sound);
  }

 private:
  static inline Player player_;
};

}  // namespace hemline::game
