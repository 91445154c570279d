#pragma once
// Every sound of the game. A member's name is the address of its clip among the built sounds, so
// the names are exact. BG and BGM换装 are music; all others are effects.

#include <boost/describe/enum.hpp>
#include <string_view>

namespace hemline::game {

enum class Audio : int {
  BG = 0,                // the map and menus' music
  通用点击按钮 = 1,      // every button's click
  BGM换装 = 2,           // the dress-up screen's music
  解锁物品奖励音效 = 3,  // an item unlocked as a reward
  快门声 = 4,            // camera shutter
  胜利 = 5,              // victory
  失败 = 6,              // defeat
  睫毛眉毛眼线 = 7,      // lashes, brows, eyeliner put on
  口红 = 8,              // lipstick
  美瞳 = 9,              // coloured lenses
  腮红眼影 = 10,         // blusher, eye shadow
  Revoke = 11,
  Select = 12,
  Switch = 13,
  del = 14,
  Dress = 15,
  Hair = 16,
  Jewelry = 17,
  Light = 18,
  Socks = 19,
  TopIn = 20,
  TopOut = 21,
  Eyelash = 22,
  ShowPhoto = 23,
  FlyPhoto = 24,
  GoldDiamond = 25,
  Turntable = 26,
  弹出新手引导 = 27,      // a tutorial step pops up
  购买音效 = 28,          // a purchase
  新手引导女声 = 29,      // the tutorial's voice
  插旗子 = 30,            // a flag planted on the map
  到达新关卡 = 31,        // a new level reached
  飞机飞行 = 32,          // the plane flying
  计分音效 = 33,          // scores counting up
  新模特登场 = 34,        // a new model walks on
  转盘宝箱跳出音效 = 35,  // the wheel's chest jumps out
  主题匹配音效 = 36,      // theme matching
  主题确认后音效 = 37,    // theme confirmed
  pk胜利音效 = 38,        // a contest won
  VS = 39,
  新金币音效 = 40,  // coins gained
};
BOOST_DESCRIBE_ENUM(Audio, BG, 通用点击按钮, BGM换装, 解锁物品奖励音效, 快门声, 胜利, 失败,
                    睫毛眉毛眼线, 口红, 美瞳, 腮红眼影, Revoke, Select, Switch, del, Dress, Hair,
                    Jewelry, Light, Socks, TopIn, TopOut, Eyelash, ShowPhoto, FlyPhoto, GoldDiamond,
                    Turntable, 弹出新手引导, 购买音效, 新手引导女声, 插旗子, 到达新关卡, 飞机飞行,
                    计分音效, 新模特登场, 转盘宝箱跳出音效, 主题匹配音效, 主题确认后音效,
                    pk胜利音效, VS, 新金币音效)

// The clip address of a sound: its member name.
std::string_view AudioAddress(Audio name);

}  // namespace hemline::game
