#pragma once
// The game's frame loop in a real window: the window's input, one frame, the picture, at most 60
// frames a second. While the window is minimised nothing is drawn and the loop sleeps on the
// window's events, so a hidden game costs next to no processor time.

#include <functional>

namespace hemline::host {

class GameHost;

// Runs until the window is closed, or until `keep_going` (when given) says no before a frame.
void RunWindowLoop(GameHost& host, const std::function<bool()>& keep_going = {});

}  // namespace hemline::host
