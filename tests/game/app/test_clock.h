#pragma once
// An engine whose wall clock is set by hand. The process runs in UTC while it lives, so a local
// date and time equals the clock's own.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/engine.h"
#include "engine/time/random.h"
#include "engine/time/time_source.h"
#include "game/app/utils.h"

namespace hemline::game::testing {

class SettableClock final : public engine::TimeSource {
 public:
  double RealSeconds() override { return 0; }
  engine::WallClock Now() override { return now; }
  engine::WallClock now;
};

class ClockedEngine {
 public:
  explicit ClockedEngine(std::uint64_t seed = 7) {
    setenv("TZ", "UTC", 1);
    tzset();
    auto clock = std::make_unique<SettableClock>();
    clock_ = clock.get();
    engine::EngineOptions options;
    options.seed = seed;
    options.time_source = std::move(clock);
    engine_ = std::make_unique<engine::Engine>(std::move(options));
  }

  void SetLocal(DateTime local) { clock_->now = engine::WallClock{local.time_since_epoch()}; }
  void SetUtc(std::chrono::sys_seconds utc) { clock_->now = utc; }

 private:
  SettableClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace hemline::game::testing
