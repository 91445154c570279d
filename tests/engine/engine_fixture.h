#pragma once
// A fresh engine on a manual clock for each test, moved on by whole frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/time/time_source.h"

namespace hemline::engine::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// Records what happened, in order, for tests of hook and callback order.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    auto source = std::make_unique<ManualTimeSource>();
    clock_ = source.get();
    EngineOptions options;
    options.time_source = std::move(source);
    engine_ = std::make_unique<Engine>(std::move(options));
  }

  // Runs frames of kFrame seconds until at least this much time has passed.
  void RunFor(double seconds) {
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }
  void Frame(double seconds = kFrame) {
    clock_->Advance(seconds);
    engine_->Tick();
  }

  Journal journal_;  // outlives the engine, whose teardown hooks may still write to it
  ManualTimeSource* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace hemline::engine::testing
