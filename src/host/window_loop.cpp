#include "host/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/game_host.h"
#include "platform/desktop/input_pump.h"

namespace hemline::host {

namespace {

// Frames never come faster than this, so a display without vertical sync (or a driver that
// ignores it) does not spin the processor.
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 60);

}  // namespace

void RunWindowLoop(GameHost& host, const std::function<bool()>& keep_going) {
  platform::desktop::InputPump pump(host.window());
  auto next_frame = std::chrono::steady_clock::now();
  while (!pump.quit_requested() && (!keep_going || keep_going())) {
    for (const platform::desktop::InputEvent& event : pump.Poll()) host.Deliver(event);
    if (pump.quit_requested()) break;
    host.Frame();
    // A minimised window draws nothing; the pump sleeps until it is back.
    if (pump.minimised()) {
      next_frame = std::chrono::steady_clock::now();
      continue;
    }
    host.Present();
    next_frame = std::max(next_frame + kShortestFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace hemline::host
