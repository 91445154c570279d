#pragma once
// The logical screen that every screen is laid out on, whatever the window: interface units are
// these pixels, y up from the bottom-left corner. The world camera shows kWorldViewHeight units
// from the bottom of the screen to the top.

namespace hemline::engine {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;
inline constexpr float kWorldViewHeight = 2;

}  // namespace hemline::engine
